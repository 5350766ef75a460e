// The primitives of the Document Manager property writers: one change each, and per kind of change
// a walk over its list. They write no lines of their own (the wrappers log every read and write);
// an error is reported under the primitive's own name.
#include <array>

#include "docmgr/ISwDMConfiguration.h"
#include "docmgr/ISwDMConfigurationMgr.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"

namespace nrvsw::mdlswDocMgrDocInfos {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

const std::string kModule(detail::kDocMgrDocInfosModule);

// The summary fields that are written, by index, through the document's own members.
struct SummaryMembers {
  // Each row pairs the getter with the setter of the same field, so one routine can read, write
  // and read back whichever field the index picks.
  std::string (ISwDMDocument::*get)();
  void (ISwDMDocument::*let)(const std::string&);
};
// A row's position is the field index, so the order must agree with what detail::SummaryFieldIndex
// answers: index 3 reaches Keywords. A row out of place would write another field without raising
// an error.
constexpr std::array<SummaryMembers, 5> kWritableSummary = {{
    {&ISwDMDocument::Title, &ISwDMDocument::SetTitle},
    {&ISwDMDocument::Subject, &ISwDMDocument::SetSubject},
    {&ISwDMDocument::Author, &ISwDMDocument::SetAuthor},
    {&ISwDMDocument::Keywords, &ISwDMDocument::SetKeywords},
    {&ISwDMDocument::Comments, &ISwDMDocument::SetComments},
}};

// Runs the change on the owner of the custom properties: the document for an empty Config, else
// that configuration. False without a name or an owner.
template <typename Change>
bool OnOwner(const DmDocumentRef& Document, const std::string& Name, const std::string& Config,
             Change change) {
  // Change is generic because the document and a configuration are different classes; it is called
  // at most once, with a reference to whichever owner was found.
  if (!Document || Name.empty()) return false;
  if (Config.empty()) return change(*Document);
  const auto manager = Document->ConfigurationManager();
  if (!manager) return false;
  // A configuration that is not found ends in false and never falls back to the document, whose
  // own properties would otherwise be changed instead.
  const auto configuration = manager->GetConfigurationByName(Config);
  if (!configuration) return false;
  return change(*configuration);
}

// The walk of every list primitive: each element that `takes` accepts goes to `apply`; the answer
// is the or of their answers, after an error the or of the elements done so far.
template <typename Takes, typename Apply>
bool Walk(const char* proc, const DmDocumentRef& Document, const Variant& list, Takes takes,
          Apply apply) {
  ProcScope scope(kModule, proc, {}, ScopeLines::None);
  // Declared outside the try so that changes made before an error still count in the answer.
  bool changed = false;
  try {
    if (!Document || !list.IsArray()) return false;
    const SafeArray& elements = list.AsArray();
    // The list's own bounds are used, so it need not start at 0.
    for (std::int32_t i = elements.LBound(); i <= elements.UBound(); ++i) {
      const Variant& element = elements.At(i);
      if (!takes(element)) continue;
      // apply stands first because || stops at a true left side: with the operands swapped, the
      // first success would keep all later elements from being written.
      changed = apply(element) || changed;
    }
  } catch (...) {
    // An error that gets here, such as one from converting an element's parts, ends the walk. An
    // error within a single-change primitive is caught there and counts as false, so the walk goes
    // on.
    scope.ReportError(ReportLists::Without);
  }
  return changed;
}

// The count must match exactly: a list of four is skipped where three are wanted.
bool HasParts(const Variant& element, std::size_t parts) { return detail::Count(element) == parts; }
std::string PartText(const Variant& element, std::int32_t n) {
  return CStr(detail::Nth(element, n));
}

}  // namespace

// Success is judged by reading the field back: true only when its text differs from the text
// before the write. Writing "A" over "A" gives false.
bool OverWriteSummaryInfo(const DmDocumentRef& Document, const Variant& Field,
                          const std::string& Value) {
  ProcScope scope(kModule, "OverWriteSummaryInfo", {}, ScopeLines::None);
  try {
    if (!Document) return false;
    const std::int32_t index = detail::SummaryFieldIndex(Field);
    // This check must come before the table access: the cast would turn a negative index into a
    // huge one.
    if (!detail::IsWritableSummaryField(index, kModule)) return false;
    const SummaryMembers& field = kWritableSummary[static_cast<std::size_t>(index)];
    ISwDMDocument& doc = *Document;
    const std::string before = (doc.*field.get)();
    (doc.*field.let)(Value);
    return (doc.*field.get)() != before;
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

// Compares the value before and after, as for the summary fields. The type that GetCustomProperty
// hands back is not compared.
bool OverWriteCustomInfo(const DmDocumentRef& Document, const std::string& Name,
                         const std::string& Value, const std::string& Config) {
  ProcScope scope(kModule, "OverWriteCustomInfo", {}, ScopeLines::None);
  try {
    return OnOwner(Document, Name, Config, [&](auto& owner) {
      std::int32_t type = 0;
      const std::string before = owner.GetCustomProperty(Name, type);
      owner.SetCustomProperty(Name, Value);
      return owner.GetCustomProperty(Name, type) != before;
    });
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

// Nothing is read back here: the answer is the owner's own from AddCustomProperty.
bool AddNewCustomInfo(const DmDocumentRef& Document, const std::string& Name, std::int32_t Type,
                      const std::string& Value, const std::string& Config) {
  ProcScope scope(kModule, "AddNewCustomInfo", {}, ScopeLines::None);
  try {
    return OnOwner(Document, Name, Config,
                   [&](auto& owner) { return owner.AddCustomProperty(Name, Type, Value); });
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

// The answer is what DeleteCustomProperty returns, for the document or the named configuration.
bool RemoveCustomInfo(const DmDocumentRef& Document, const std::string& Name,
                      const std::string& Config) {
  ProcScope scope(kModule, "RemoveCustomInfo", {}, ScopeLines::None);
  try {
    return OnOwner(Document, Name, Config,
                   [&](auto& owner) { return owner.DeleteCustomProperty(Name); });
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  return false;
}

// Elements are (field, value). The field is passed on unconverted, since OverWriteSummaryInfo
// resolves it to an index itself.
bool OverWriteSummaryInfos(const DmDocumentRef& Document, const Variant& Pairs) {
  return Walk(
      "OverWriteSummaryInfos", Document, Pairs, [](const Variant& e) { return HasParts(e, 2); },
      [&](const Variant& e) {
        return OverWriteSummaryInfo(Document, detail::Nth(e, 0), PartText(e, 1));
      });
}

// Elements are (name, type, value), the shape AddNewCustomInfos takes too, but the type in the
// middle is not used: an overwrite passes on only name and value.
bool OverWriteCustomInfos(const DmDocumentRef& Document, const Variant& Triples,
                          const std::string& Config) {
  return Walk(
      "OverWriteCustomInfos", Document, Triples,
      [](const Variant& e) { return HasParts(e, 3) && !PartText(e, 0).empty(); },
      [&](const Variant& e) {
        return OverWriteCustomInfo(Document, PartText(e, 0), PartText(e, 2), Config);
      });
}

// An element with an empty name gets past the filter here, but OnOwner refuses it and it counts as
// no change.
bool AddNewCustomInfos(const DmDocumentRef& Document, const Variant& Triples,
                       const std::string& Config) {
  return Walk(
      "AddNewCustomInfos", Document, Triples, [](const Variant& e) { return HasParts(e, 3); },
      [&](const Variant& e) {
        // The type is converted before AddNewCustomInfo is entered, so a failing conversion is
        // reported under the list primitive's name and the elements after it are not added.
        return AddNewCustomInfo(Document, PartText(e, 0), CLng(detail::Nth(e, 1)), PartText(e, 2),
                                Config);
      });
}

// Each name comes wrapped in a list, of which only the first part is read; a bare text element is
// skipped.
bool RemoveCustomInfos(const DmDocumentRef& Document, const Variant& Names,
                       const std::string& Config) {
  return Walk(
      "RemoveCustomInfos", Document, Names, [](const Variant& e) { return e.IsArray(); },
      [&](const Variant& e) { return RemoveCustomInfo(Document, PartText(e, 0), Config); });
}

}  // namespace nrvsw::mdlswDocMgrDocInfos
