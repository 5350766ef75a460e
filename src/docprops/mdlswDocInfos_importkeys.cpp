// SW_GetImportDocInfosBySetKeys: the [target, value] pairs of one target type that the transfer
// definitions send from a document (or one of its configurations) to Norvane.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "callstring/mdlswDocInfos_callstrings.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "docprops/mdlswDocInfos.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::UCase;
using platform::automation::Variant;

namespace {

// Builds the pairs by running the definition entries of each info type over one document.
// SW_GetImportDocInfosBySetKeys makes sure of a document, then asks for the entries type by type
// and passes them to AddEntryPairs, which gets a value from a call string or from the properties
// just read. PutPair merges the results into one list shared by all types, so the default pairs go
// in first and a later entry replaces an earlier one for the same target.
constexpr const char* kUniqueValueFunc = "GetUniqueValueByAddNumber";
constexpr std::int32_t kOptionTypes = 4;

std::string Word(const Variant& table, std::int32_t index) {
  return CStr(table.AsArray().At(index));
}

// The option word of a target item: its first element, or that element's first element.
std::string OptionWord(const Variant& item) {
  Variant word = detail::Nth(item, 0);
  if (word.IsArray()) {
    if (detail::Count(word) == 0) return "";
    word = detail::Nth(word, 0);
  }
  // Only one level is unwrapped: a first element X or (X, Y) gives X, while ((X)) gives an empty
  // word.
  return word.IsArray() ? "" : CStr(word);
}

// The target name of a target item of the wanted option; "" for any other item.
std::string TargetName(const Variant& item, const std::string& optionWord) {
  if (detail::Count(item) < 2) return "";
  if (UCase(OptionWord(item)) != UCase(optionWord)) return "";
  const Variant& name = detail::Nth(item, 1);
  if (name.IsArray()) return "";
  return CStr(name);
}

// The last element, as text, of the first read property whose name is `name` (case ignored).
std::string ReadValue(const Variant& infos, const std::string& name) {
  for (std::size_t i = 0; i < detail::Count(infos); ++i) {
    const Variant& info = detail::Nth(infos, static_cast<std::int32_t>(i));
    const std::size_t n = detail::Count(info);
    if (n == 0 || UCase(CStr(detail::Nth(info, 0))) != UCase(name)) continue;
    // Taking the last element serves both readings: the value is second in a summary pair and
    // third in a custom triple (name, type, value).
    return CStr(detail::Nth(info, static_cast<std::int32_t>(n - 1)));
  }
  return "";
}

// Puts [target, value] in the pairs: replaces a pair of the same name (case ignored) at its place,
// else appends.
void PutPair(Variant& pairs, const std::string& target, const std::string& value) {
  const Variant pair(platform::automation::SafeArray::Of({Variant(target), Variant(value)}));
  for (std::size_t i = 0; i < detail::Count(pairs); ++i) {
    const Variant& old = detail::Nth(pairs, static_cast<std::int32_t>(i));
    // With pairs (A, 1), (B, 2), putting (a, 5) gives (a, 5), (B, 2): the order stays and the new
    // spelling of the name wins.
    if (detail::Count(old) >= 1 && UCase(CStr(detail::Nth(old, 0))) == UCase(target)) {
      pairs.AsArray().Set(pairs.AsArray().LBound() + static_cast<std::int32_t>(i), pair);
      return;
    }
  }
  AddItemToArray(pairs, pair);
}

// What stays the same for all entries of one call. doc refers to the caller's variable, so a
// PassInput must not outlive that call.
struct PassInput {
  ObjectRef& doc;
  std::int32_t objectType;
  std::int32_t optionType;
  std::string optionWord;
};

// The pairs of one definition entry of the info type.
void AddEntryPairs(const Variant& entry, std::int32_t infoType, const std::string& typeWord,
                   const Variant& readInfos, const PassInput& in, Variant& pairs) {
  // An entry is a head (type word, source) followed by target items; one without an item, or with
  // a shorter head, adds nothing.
  if (detail::Count(entry) < 2) return;
  const Variant& head = detail::Nth(entry, 0);
  if (!head.IsArray() || detail::Count(head) < 2) return;
  if (UCase(CStr(detail::Nth(head, 0))) != UCase(typeWord)) return;
  const std::string source = CStr(detail::Nth(head, 1));
  const bool byCallString = infoType == DefsTypeValueByName || infoType == DefsTypeArrayValue;
  // A source that contains this function name is evaluated anew for each matching target, with
  // that target as an argument; any other is evaluated once and its value shared. With two
  // matching targets that makes two calls instead of one.
  const bool unique = byCallString && source.find(kUniqueValueFunc) != std::string::npos;
  bool computed = false;
  std::string value;
  for (std::size_t t = 1; t < detail::Count(entry); ++t) {
    const Variant& item = detail::Nth(entry, static_cast<std::int32_t>(t));
    if (!item.IsArray()) continue;
    const std::string target = TargetName(item, in.optionWord);
    if (target.empty()) continue;
    if (!computed || unique) {
      // An empty source still gives a pair, with an empty value for the target.
      if (source.empty()) {
        value.clear();
      } else if (byCallString) {
        value = CStr(SW_GetObjectValueByCallString(Variant(in.doc), source, Variant::Missing(), 0,
                                                   in.objectType, in.optionType, target));
      } else {
        value = ReadValue(readInfos, source);
      }
      computed = true;
    }
    PutPair(pairs, target, value);
  }
}

}  // namespace

// Returns the pairs gathered so far when an error ends the work, since the list lives outside the
// try block. The document, its name and the two state flags are the caller's variables and may be
// filled in here.
Variant SW_GetImportDocInfosBySetKeys(ObjectRef& ModelDoc, std::string& DocFullName,
                                      const std::string& Config, std::int32_t ImportActionType,
                                      std::int32_t ImportObjectType, std::int32_t ImportOptionType,
                                      const Variant& DefaultImportInfos, bool& DocWasOpenBefore,
                                      bool& DocWasVisibleBefore, bool Silent) {
  const detail::DefsVocabulary& words = detail::Vocabulary();
  const bool optionKnown = ImportOptionType >= 0 && ImportOptionType < kOptionTypes;
  // The word is needed for the entry line, so the range is checked before the table is read; the
  // error itself is raised later, inside the try block, where it is reported.
  const std::string optionWord = optionKnown ? Word(words.TargetKeys, ImportOptionType) : "";
  ProcScope scope(detail::kDocInfosModule, "SW_GetImportDocInfosBySetKeys",
                  {{"DocFullName", DocFullName},
                   {"Config", Config},
                   {"Silent", Silent},
                   {"DocIsNothing", ModelDoc == nullptr},
                   {"ImportActionType", ImportActionType},
                   {"ImportObjectType", ImportObjectType},
                   {"ImportOptionType", ImportOptionType},
                   {"ImportOptionName", optionWord}},
                  optionKnown ? ScopeLines::EntryAndExit : ScopeLines::ExitOnly);
  std::int32_t infoCount = 0;
  const auto exitVars = [&] {
    scope.Var("DocFullName", DocFullName);
    scope.Var("Config", Config);
    scope.Var("Silent", Silent);
    scope.Var("InfoCount", infoCount);
    scope.Var("DocIsNothing", ModelDoc == nullptr);
    scope.Var("DocWasOpenBefore", DocWasOpenBefore);
    scope.Var("DocWasVisibleBefore", DocWasVisibleBefore);
  };
  // Runs here and again after the work, because the document, its name, the flags and the count
  // can change in between.
  exitVars();
  Variant pairs;
  try {
    if (!optionKnown) platform::automation::Raise(platform::automation::err::kSubscriptOutOfRange);
    if (!DefaultImportInfos.IsMissing() && !DefaultImportInfos.IsEmpty())
      pairs = DefaultImportInfos;
    if (DocFullName.empty() && ModelDoc) DocFullName = detail::PathOrTitle(ModelDoc);
    if (!ModelDoc) {
      ModelDoc = detail::TakeOpenDocument(DocFullName, Config, Silent ? 1 : 0, DocWasOpenBefore,
                                          DocWasVisibleBefore);
      if (!ModelDoc) {
        scope.SkipExitLine();
        // Empty even when defaults were given, so that RunTargets sends nothing for a document
        // that is not open.
        return Variant();
      }
    }
    std::int32_t docType = CLng(CallMethod(ModelDoc, "GetType"));
    const PassInput in{ModelDoc, ImportObjectType, ImportOptionType, optionWord};
    clsApp& app = Existing(ThisApp);
    // The types run in ascending order, so for a target named under two types the higher one
    // decides the value.
    for (std::int32_t type = DefsTypeValueByName; type <= DefsTypeCustomInfo; ++type) {
      Variant readInfos;
      if (type == DefsTypeSummaryInfo) readInfos = ReadSummaryInfos(ModelDoc);
      if (type == DefsTypeCustomInfo) {
        readInfos = ReadCustomInfos(ModelDoc, Config, true);
        infoCount = static_cast<std::int32_t>(detail::Count(readInfos));
      }
      // Fresh copies for each type: a change that Defs makes to them reaches neither the next type
      // nor the caller.
      std::int32_t action = ImportActionType;
      std::int32_t infoType = type;
      std::int32_t objectType = ImportObjectType;
      std::string tempDefsFile;
      bool reload = false;
      const Variant entries = app.Defs(docType, action, infoType, objectType, tempDefsFile, reload);
      if (detail::Count(entries) == 0) continue;
      // The type numbers are one ahead of the table's indexes.
      const std::string typeWord = Word(words.TypeNames, type - 1);
      for (std::size_t e = 0; e < detail::Count(entries); ++e) {
        const Variant& entry = detail::Nth(entries, static_cast<std::int32_t>(e));
        if (entry.IsArray()) AddEntryPairs(entry, type, typeWord, readInfos, in, pairs);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  exitVars();
  return pairs;
}

}  // namespace nrvsw
