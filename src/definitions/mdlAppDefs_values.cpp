// Single values and infos of the definitions, evaluated through Norvane or on a CAD object.
#include <vector>

#include "definitions/DefinitionsSeams.h"
#include "definitions/DefsShapes.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::Left;
using platform::automation::Len;
using platform::automation::Mid;
using platform::automation::Replace;
using platform::automation::Right;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

// Looks up definition values and, for the UpDate action, replaces their texts by evaluated
// results. AppGetInfo answers a single value: it settles the definition type, lets AppGetValueDef
// search the list from AppGetDefs and passes the text found to Evaluate. AppGetInfos takes the
// whole list and lets TraverseDefForValueSubst substitute the texts inside each item. Both paths
// end in Evaluate, where the context decides between Norvane's Prep and a call string on the CAD
// object; the -1 here is the context that selects the call string. Both also depend on the shared
// pointer gNRV4CAD3D and hand back unevaluated texts while it is null.
constexpr std::int32_t kCallStringContext = -1;
constexpr const char* kRequestChar = "?";

bool IsFilledArray(const Variant& value) { return value.IsArray() && !IsEmptyOrUnDim(value); }

// A scalar element that equals the key ignoring case.
bool NamesKey(const Variant& element, const std::string& key) {
  // The array test has to come first: a key element may itself be an array, such as a name with
  // its qualifier, and must not reach CStr. Such an element does not match, whatever name it
  // holds.
  return !element.IsArray() && platform::automation::EqualsNoCase(CStr(element), key);
}

// Gate that both public queries pass before definitions are read. For example type 5, which
// AppGetInfo sets for "Component", is accepted for DefsActionUpDate but refused for the two import
// actions, whose range ends at 4; types 6 to 8 are refused for every action.
bool IsAnsweredCombination(std::int32_t action, std::int32_t type) {
  if (action == DefsActionImport || action == DefsActionImportProperties) {
    return type >= 1 && type <= 4;
  }
  if (action == DefsActionUpDate) return (type >= 0 && type <= 5) || (type >= 9 && type <= 11);
  return false;
}

// With kCallStringContext only text and swObject count and the other arguments are ignored. With
// any other context gNRV4CAD3D is dereferenced without a test, so it must be set: AppGetInfo and
// AppGetInfos return earlier when it is null, and a direct caller of TraverseDefForValueSubst has
// to check it too.
std::string Evaluate(const std::string& text, std::int32_t context, const std::string& requestChar,
                     bool inContext, const std::string& fileName, const std::string& orxKey,
                     const Variant& swObject) {
  if (context == kCallStringContext) {
    Variant callObject = swObject;  // the value is what counts here, not the object left behind
    return CStr(EvaluateObjectValueByCallString(callObject, text, Variant::Missing(), 0, 0, 0, ""));
  }
  return gNRV4CAD3D->Prep(text, requestChar, context, inContext, fileName, orxKey, NrvFolderAllDoc,
                          "", "");
}

// The GUI kind named by a key such as "PD-Menu(3)", or 0.
bool KindFromKey(const std::string& mainKey, std::int32_t& DefsType) {
  const std::pair<const char*, std::int32_t> kinds[] = {
      {"PD-Menu", DefsTypePDMenu}, {"PU-Menu", DefsTypePUMenu}, {"ToolBar", DefsTypeToolBar}};
  for (const auto& [prefix, kind] : kinds) {
    if (!platform::automation::EqualsNoCase(Left(mainKey, Len(prefix)), prefix) ||
        Len(mainKey) < Len(prefix)) {
      continue;
    }
    // Mid counts from 1, so for "PD-Menu(3)" the prefix has 7 characters and the rest from
    // position 8 is "(3)", which sets DefsType. When the rest is not in parentheses the key still
    // counts as a GUI key and the result is true, but DefsType keeps the caller's value.
    const std::string rest = Trim(Mid(mainKey, Len(prefix) + 1));
    if (!rest.empty() && Left(rest, 1) == "(" && Right(rest, 1) == ")") DefsType = kind;
    return true;
  }
  return false;
}

}  // namespace

Variant AppGetValueDef(const std::string& MainKey, std::string SubKey, const std::string&,
                       std::int32_t DefsAction, std::int32_t& DefsType, std::int32_t DefsObjectType,
                       std::int32_t CADDocType, bool ReloadIniDefs) {
  // Either the type supplies a default SubKey, or a given SubKey lets MainKey set the type;
  // MainKey is not consulted for the type when SubKey is empty. These comparisons respect case,
  // unlike NamesKey. DefsType is the caller's variable, and AppGetInfo chooses its evaluation by
  // the value left here.
  if (SubKey.empty()) {
    if (DefsType == DefsTypeSummaryInfo || DefsType == DefsTypeCustomInfo) SubKey = "Value";
    if (DefsType == DefsTypeComponent) SubKey = "Name";
  } else if (MainKey == "SummaryInfo") {
    DefsType = DefsTypeSummaryInfo;
  } else if (MainKey == "CustomInfo") {
    DefsType = DefsTypeCustomInfo;
  } else if (MainKey == "Component") {
    DefsType = DefsTypeComponent;
  }
  std::int32_t doc = CADDocType;
  std::int32_t action = DefsAction;
  std::int32_t type = DefsType;
  std::int32_t object = DefsObjectType;
  std::string noTempFile;
  bool reload = ReloadIniDefs;
  const Variant defs = AppGetDefs(doc, action, type, object, noTempFile, reload);
  if (IsEmptyOrUnDim(defs) || !defs.IsArray()) return Variant();
  for (std::int32_t i = detail::Lower(defs); i <= detail::Upper(defs); ++i) {
    const Variant& element = detail::At(defs, i);
    if (!IsFilledArray(element)) continue;
    const std::int32_t upper = detail::Upper(element);
    if (DefsType == DefsTypeSimple) {
      // A simple definition must be exactly (name, scalar value); longer items are passed over
      // even when the name fits. The first match wins.
      if (upper == 1 && NamesKey(detail::At(element, 0), MainKey) &&
          !detail::At(element, 1).IsArray()) {
        return detail::At(element, 1);
      }
    } else if (DefsType >= DefsTypeSummaryInfo && DefsType <= DefsTypeComponent) {
      // Here the values sit one level deeper, in one or two (sub key, value) pairs after the name.
      // With DefsTypeSummaryInfo and an empty SubKey, the item ("Title", ("Value", "X")) is found
      // by MainKey "title" and yields "X", because SubKey was filled with "Value" above.
      if ((upper != 1 && upper != 2) || !NamesKey(detail::At(element, 0), MainKey)) continue;
      for (std::int32_t k = 1; k <= upper; ++k) {
        const Variant& child = detail::At(element, k);
        if (IsFilledArray(child) && detail::Lower(child) == 0 && detail::Upper(child) == 1 &&
            NamesKey(detail::At(child, 0), SubKey) && !detail::At(child, 1).IsArray()) {
          return detail::At(child, 1);
        }
      }
    }
  }
  return Variant();
}

Variant AppGetInfo(const std::string& MainKey, const std::string& SubKey,
                   const std::string& SubSubKey, std::int32_t DefsAction, std::int32_t& DefsType,
                   std::int32_t DefsObjectType, std::int32_t CADDocType, bool NrvIsInContext,
                   const std::string& DocFullName, const std::string& DocORXKEY,
                   const Variant& swObject, bool ReloadIniDefs) {
  std::string text;
  Variant evaluated;
  try {
    if (!MainKey.empty() && !KindFromKey(MainKey, DefsType)) {
      const bool isAction = platform::automation::EqualsNoCase(MainKey, "UpDate") ||
                            platform::automation::EqualsNoCase(MainKey, "Import") ||
                            platform::automation::EqualsNoCase(MainKey, "ImportProperties");
      // MainKey only opens this lookup and does not change DefsAction. The position in the table
      // gives the type, so the order of the names must stay: "CustomInfo" is at index 3 and sets
      // DefsType to 4. An unknown SubKey leaves DefsType as it was.
      if (isAction && !SubKey.empty()) {
        const char* types[] = {"ValueByName", "ArrayValue", "SummaryInfo", "CustomInfo",
                               "Component"};
        for (std::int32_t t = 0; t < 5; ++t) {
          if (platform::automation::EqualsNoCase(SubKey, types[t])) DefsType = t + 1;
        }
      }
    }
    if (!IsAnsweredCombination(DefsAction, DefsType)) return Variant();
    const Variant value = AppGetValueDef(MainKey, SubKey, SubSubKey, DefsAction, DefsType,
                                         DefsObjectType, CADDocType, ReloadIniDefs);
    text = value.IsEmpty() ? std::string() : CStr(value);
    if (text.empty()) return Variant();
    // Import actions want the definition's text itself, so only DefsActionUpDate goes on to
    // evaluation.
    if (DefsAction != DefsActionUpDate || !gNRV4CAD3D) return Variant(text);
    if (DefsType == DefsTypeSimple) {
      evaluated = Variant(Evaluate(text, NrvGlobal, kRequestChar, false, "", "", swObject));
    } else if (DefsType == DefsTypeSummaryInfo || DefsType == DefsTypeCustomInfo) {
      evaluated = Variant(Evaluate(text, NrvRecord, kRequestChar, NrvIsInContext, DocFullName,
                                   DocORXKEY, swObject));
    } else if (DefsType == DefsTypeComponent) {
      evaluated =
          Variant(Evaluate(text, kCallStringContext, kRequestChar, false, "", "", swObject));
    }
    return evaluated;
  } catch (...) {
    detail::ReportDefsError(detail::kDefsModule, "AppGetInfo");
    // Evaluated is assigned only after Evaluate has returned, so a failing evaluation gives Empty
    // and not the raw text.
    return text.empty() ? Variant() : evaluated;
  }
}

Variant AppGetInfos(std::int32_t CADDocType, std::int32_t DefsAction, std::int32_t DefsType,
                    std::int32_t DefsObjectType, bool IsInContext, const std::string& DocFullName,
                    const std::string& DocORXKEY, const Variant& swObject, bool ReloadIniDefs) {
  Variant answer;
  try {
    if (!IsAnsweredCombination(DefsAction, DefsType)) return Variant();
    std::int32_t doc = CADDocType;
    std::int32_t action = DefsAction;
    std::int32_t type = DefsType;
    std::int32_t object = DefsObjectType;
    std::string noTempFile;
    bool reload = ReloadIniDefs;
    const Variant defs = AppGetDefs(doc, action, type, object, noTempFile, reload);
    if (DefsAction != DefsActionUpDate) return defs;
    std::int32_t context = NrvGlobal;
    std::int32_t depthFilter = 0;
    std::int32_t requiredUBound = 0;
    if (DefsType == DefsTypeSimple) {
      // Only (name, value) pairs take part: the item ("A", "B", "x") has the upper bound 2 and is
      // left out of the answer.
      depthFilter = 1;
      requiredUBound = 1;
    } else if (DefsType == DefsTypeSummaryInfo || DefsType == DefsTypeCustomInfo) {
      if (CADDocType < DefsDocPart || CADDocType > DefsDocDrawing) return Variant();
      context = NrvRecord;
    } else if (DefsType == DefsTypeComponent) {
      context = kCallStringContext;
    } else if (DefsType == DefsTypeValueByName || DefsType == DefsTypeArrayValue) {
      context = NrvUnknown;
    }
    if (IsEmptyOrUnDim(defs) || !defs.IsArray()) return Variant();
    if (!gNRV4CAD3D) return defs;
    // A document's value that Norvane could not answer came back empty: its element is left out
    // as one without a value, so that no empty value is written in place of the document's own.
    const bool documentValues = context == NrvRecord || context == NrvUnknown;
    for (std::int32_t i = detail::Lower(defs); i <= detail::Upper(defs); ++i) {
      Variant copy = detail::At(defs, i);
      const FailedNorvaneRequests failed;
      // The count is taken first and the failures are asked for afterwards; && keeps that order,
      // and failed has to exist before the traversal starts. An item in which nothing was
      // substituted counts 0 and is dropped. Failures do not exclude items in the global and call
      // string contexts.
      if (TraverseDefForValueSubst(copy, IsInContext, context, kRequestChar, DocFullName, DocORXKEY,
                                   1, depthFilter, requiredUBound, false, swObject) > 0 &&
          !(documentValues && failed.Any())) {
        AddItemToArray(answer, copy);
      }
    }
    if (IsEmptyOrUnDim(answer)) return Variant();
    return answer;
  } catch (...) {
    detail::ReportDefsError(detail::kDefsModule, "AppGetInfos");
    // Drops the items collected before the failure, so that no partial list is returned.
    UnInit(answer);
    return answer;
  }
}

// Substitutes in place and returns the number of texts replaced. Index 0 is the key and is
// skipped, nested arrays are descended into, and a scalar is evaluated only in the last position.
// So ("A", "B", "x") changes "x" alone, while ("Title", ("Value", "x")) reaches "x" at depth 2;
// both return 1.
std::int32_t TraverseDefForValueSubst(Variant& Item, bool IsInContext, std::int32_t Context,
                                      const std::string& RequestChar,
                                      const std::string& DocFullName, const std::string& DocORXKEY,
                                      std::int32_t Depth, std::int32_t DepthFilter,
                                      std::int32_t RequiredUBound, bool AlreadyChecked,
                                      const Variant& swObject) {
  std::int32_t count = 0;
  try {
    if (!AlreadyChecked && !IsFilledArray(Item)) return 0;
    if (!Item.IsArray()) return 0;
    // Zero switches off this filter and the next. The recursion passes 0 for both, so they bind
    // the outermost call only.
    if (DepthFilter != 0 && DepthFilter != Depth) return 0;
    const std::int32_t upper = detail::Upper(Item);
    if (RequiredUBound != 0 && RequiredUBound != upper) return 0;
    auto& elements = Item.AsArray();
    for (std::int32_t i = 1; i <= upper; ++i) {
      Variant& element = elements.Ref(i);
      if (element.IsArray()) {
        if (!IsEmptyOrUnDim(element)) {
          count += TraverseDefForValueSubst(element, IsInContext, Context, RequestChar, DocFullName,
                                            DocORXKEY, Depth + 1, 0, 0, true, swObject);
        }
        continue;
      }
      // A scalar before the last position is a key level and must stay as it is.
      if (i != upper) continue;
      const std::string text = element.IsEmpty() ? std::string() : CStr(element);
      if (text.empty()) continue;
      std::string result =
          Evaluate(text, Context, RequestChar, IsInContext, DocFullName, DocORXKEY, swObject);
      // The markers are replaced after the evaluation, so those contained in the answer become
      // line breaks and tabs as well.
      result = Replace(result, "[vbCrLf]", "\r\n");
      result = Replace(result, "[vbTab]", "\t");
      element = Variant(result);
      // An empty result counts too, which is why AppGetInfos checks for failed requests in
      // addition to the count.
      ++count;
    }
    return count;
  } catch (...) {
    detail::ReportDefsError(detail::kDefsModule, "TraverseDefForValueSubst");
    // Texts replaced before the failure remain in Item, and the count still reports them to the
    // caller.
    return count;
  }
}

Variant AppSelectSimpleDefsByDLL(const Variant&) { return Variant(); }

}  // namespace nrvsw
