// SW_SetUpDateDocInfosBySetKeys: Norvane's update definitions of one record applied to an open
// document for one update key.
#include <optional>

#include "app/clsApp.h"
#include "callstring/mdlswDocInfos_callstrings.h"
#include "definitions/mdlAppDefs.h"
#include "definitions/mdlAppDefs_state.h"
#include "docprops/mdlswDocInfos.h"
#include "docprops/mdlswDocInfos_props.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::UCase;
using platform::automation::Variant;

namespace {

// Fetches the definition lists of a record type by type and routes each to its writer: call-string
// lists to ApplyCallStrings, summary and custom property lists to the property writers. The key's
// name, looked up by number in the vocabulary, steers both ways: it selects the rows within the
// call-string lists and decides whether the property writers run. The result is true as soon as
// one type has reported a write. An exception is reported and gives false, even when earlier types
// have already changed the document.
constexpr std::int32_t kKeyValue = 1;

std::string NameIn(const Variant& table, std::int32_t index) {
  return CStr(table.AsArray().At(index));
}

// Where a call-string definition writes, and for which key.
struct CallStringTarget {
  // The document and its name are held by reference, so a target must not outlive the arguments of
  // the call it was built in.
  const ObjectRef& doc;
  const std::string& docFullName;
  std::int32_t objectType;
  std::int32_t key;
  std::string keyName;
  std::int16_t logFileNr;
};

// The value of a key row of the wanted key; nothing for a row of another key or of no value.
std::optional<std::string> RowValue(const Variant& row, const std::string& keyName) {
  // A row holds the key first and the value second; the key is plain or an array whose first
  // element counts. For the key name "Value", the rows {"VALUE", "12"} and {{"value", "x"}, "12"}
  // both give "12", since case is ignored.
  if (detail::Count(row) < 2) return std::nullopt;
  Variant key = detail::Nth(row, 0);
  if (key.IsArray()) {
    if (detail::Count(key) == 0) return std::nullopt;
    key = detail::Nth(key, 0);
  }
  if (UCase(CStr(key)) != UCase(keyName)) return std::nullopt;
  const Variant& value = detail::Nth(row, 1);
  // An array value is passed over like a row of another key, so the caller skips it instead of
  // failing on the text conversion.
  if (value.IsArray()) return std::nullopt;
  return CStr(value);
}

// The call-string rows of the key, each handed to the call-string writer with Norvane's value put
// in at "$(Args)". True once a row has been handed on; a value that would change what the call
// string calls is refused there, and its row writes nothing.
bool ApplyCallStrings(const Variant& list, const std::string& typeName,
                      const CallStringTarget& to) {
  bool written = false;
  for (std::size_t i = 0; i < detail::Count(list); ++i) {
    const Variant& entry = detail::Nth(list, static_cast<std::int32_t>(i));
    // Element 0 of an entry is its head, made of type name and call string; the key rows follow
    // from element 1. Entries with no key row or a shorter head are skipped, which keeps the reads
    // below within bounds.
    if (detail::Count(entry) < 2 || detail::Count(detail::Nth(entry, 0)) < 2) continue;
    const Variant& head = detail::Nth(entry, 0);
    if (UCase(CStr(detail::Nth(head, 0))) != UCase(typeName)) continue;
    std::string callString = CStr(detail::Nth(head, 1));
    for (std::size_t r = 1; r < detail::Count(entry); ++r) {
      const std::optional<std::string> value =
          RowValue(detail::Nth(entry, static_cast<std::int32_t>(r)), to.keyName);
      if (!value) continue;
      std::string spliced;
      if (!SpliceUpdateValue(callString, *value, spliced)) continue;
      callString = spliced;
      SW_SetObjectValueByCallString(Variant(to.doc), callString, *value, Variant::Missing(), 0,
                                    to.objectType, to.key, to.keyName, to.docFullName,
                                    to.logFileNr);
      written = true;
    }
  }
  return written;
}

}  // namespace

bool SW_SetUpDateDocInfosBySetKeys(const ObjectRef& ModelDoc, const std::string& DocFullName,
                                   const std::string& Config, std::int32_t UpDateActionType,
                                   std::int32_t UpDateObjectType, std::int32_t UpDateOptionType,
                                   bool DocWasOpenBefore, bool DocWasVisibleBefore, bool Silent,
                                   bool RebuildDocOnUpDates, const std::string& DocORXKEY,
                                   std::int16_t LogFileNr) {
  const detail::DefsVocabulary& words = detail::Vocabulary();
  std::string keyName;
  // The name is needed for the scope's arguments, so it is looked up before the try block.
  // ResumeNext lets a failing lookup leave the name empty instead of throwing out of the function.
  ResumeNext([&] { keyName = NameIn(words.AttributeKeys, UpDateOptionType); });
  ProcScope scope(detail::kDocInfosModule, "SW_SetUpDateDocInfosBySetKeys",
                  {{"DocFullName", DocFullName},
                   {"Config", Config},
                   {"Silent", Silent},
                   {"DocIsNothing", ModelDoc == nullptr},
                   {"UpDateActionType", UpDateActionType},
                   {"UpDateObjectType", UpDateObjectType},
                   {"UpDateOptionType", UpDateOptionType},
                   {"UpDateOptionName", keyName},
                   {"RebuildDocOnUpDates", RebuildDocOnUpDates},
                   {"LogFileNr", LogFileNr}});
  // Overwritten only after the last type has been handled, so an exception on the way leaves it
  // false.
  scope.Var("Success", false);
  scope.Var("DocFullName", DocFullName);
  scope.Var("Config", Config);
  scope.Var("Silent", Silent);
  scope.Var("DocIsNothing", ModelDoc == nullptr);
  scope.Var("DocWasOpenBefore", DocWasOpenBefore);
  scope.Var("DocWasVisibleBefore", DocWasVisibleBefore);
  scope.Var("RebuildDocOnUpDates", RebuildDocOnUpDates);
  scope.Var("LogFileNr", LogFileNr);
  try {
    clsApp& app = Existing(ThisApp);
    const std::int32_t docType = CLng(CallMethod(ModelDoc, "GetType"));
    // Compares names and not numbers: option type 1 reads the same table entry on both sides and
    // is the value pass, and a type whose name differs from it only in case would count as well.
    const bool valuePass = UCase(keyName) == UCase(NameIn(words.AttributeKeys, kKeyValue));
    const CallStringTarget target{ModelDoc,         DocFullName, UpDateObjectType,
                                  UpDateOptionType, keyName,     LogFileNr};
    bool anyInfoWritten = false;
    // Relies on the type constants being consecutive; a new type between the two ends would be
    // visited too and, in a value pass, fall to the custom property writer unless it gets a branch
    // of its own.
    for (std::int32_t type = DefsTypeValueByName; type <= DefsTypeCustomInfo; ++type) {
      const Variant list = app.GetInfos(docType, UpDateActionType, type, UpDateObjectType, false,
                                        DocFullName, DocORXKEY, Variant::Missing(), false);
      bool written = false;
      if (type == DefsTypeValueByName || type == DefsTypeArrayValue) {
        // The name of type n stands at index n - 1 of TypeNames, so type 2 is looked up at index
        // 1. ApplyCallStrings skips the entries whose head names another type.
        written = ApplyCallStrings(list, NameIn(words.TypeNames, type - 1), target);
      } else if (valuePass && type == DefsTypeSummaryInfo) {
        written = WriteSummaryInfos(ModelDoc, list, Silent, LogFileNr);
      } else if (valuePass) {
        // For a key other than the value key neither property branch is taken, and the list just
        // fetched is left unused.
        written = WriteCustomInfos(ModelDoc, list, Config, Silent, LogFileNr);
      }
      // The writer has already run at this point, so an earlier success never keeps a later type
      // from being written.
      anyInfoWritten = anyInfoWritten || written;
    }
    scope.Var("Success", anyInfoWritten);
    return anyInfoWritten;
  } catch (...) {
    scope.ReportError();
  }
  return false;
}

}  // namespace nrvsw
