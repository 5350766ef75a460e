// A test routine for record copies: every field of a document's record, but for a fixed few,
// receives a fixed test value by its field class.
#include <algorithm>
#include <iterator>
#include <optional>

#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs_texts.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvDocFuncs_newmodal.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"

namespace nrvsw {

using detail::kNrvDocFuncsModule;
using platform::automation::Variant;

namespace {

constexpr const char* kTestUserName = "Erika Mustermann";

// N is deduced from the array, so a list can grow without a count to keep in step; each entry is
// compared by its text, not by its pointer.
template <std::size_t N>
bool IsOneOf(const std::string& name, const char* const (&names)[N]) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The test value of a field by its class (names compare case-sensitively); none for the fields
// that are never written.
std::optional<std::string> TestValueOf(const std::string& field) {
  static constexpr const char* kNeverWritten[] = {"ORXKEY",   "ENTITY_TYPE", "IDENT",
                                                  "REVISION", "FILE_NAME",   "FILE_EXT",
                                                  "FKORXKEY", "OWNER_GROUP"};
  static constexpr const char* kUsers[] = {"STATUS_CHG_USER", "CREATE_USER",  "CHANGE_USER",
                                           "CHECKED_1_BY",    "CHECKED_2_BY", "DELETE_INITIATOR",
                                           "USERNAME",        "IMPORT_USER"};
  static constexpr const char* kDates[] = {
      "STATUS_CHG_DATE", "CREATE_DATE", "CHANGE_DATE", "CHECKED_1_DATE", "CHECKED_2_DATE",
      "S_DATE",          "DELETE_DATE", "FILE_UTC",    "IMPORT_DATE",    "USERDATE"};
  static constexpr const char* kNumbers[] = {
      "STATUSKEY", "RIGHTS", "FILE_SIZE", "WEIGHT", "CUSTOM_1_NUM", "CUSTOM_2_NUM", "CUSTOM_3_NUM"};
  static constexpr const char* kCopiedKeys[] = {"COPY_OF_ORXKEY", "OLD_DOC_ORXKEY"};
  // The lists share no name, so the order of these tests does not affect the result.
  if (IsOneOf(field, kNeverWritten)) return std::nullopt;
  if (IsOneOf(field, kUsers)) return kTestUserName;
  if (IsOneOf(field, kDates)) return "11.11.1980";
  if (IsOneOf(field, kNumbers)) return "9";
  if (IsOneOf(field, kCopiedKeys)) return "9999,9999";
  // A name found in no list counts as text, so a new number or date field must join its list above
  // or it is sent "TEST".
  return "TEST";
}

}  // namespace

// Looks up the record key by path, then asks for the field names by number from 0 and writes each
// value with its own call. An exception ends the walk, and the fields changed before it keep their
// test values.
void NrvSetSysCopyTestFields(const std::string& FullFileName) {
  ProcScope scope(kNrvDocFuncsModule, "NrvSetSysCopyTestFields", {}, ScopeLines::None,
                  NrvLogChannel());
  try {
    // NrvGetORXKEY trims its argument in place, so it works on a copy.
    std::string name = FullFileName;
    // Only a "FALSE" answer ends the routine. An empty key, as for a main version other than 5,
    // goes on with the path alone as context.
    std::string key = NrvGetORXKEY(name, false);
    // A lookup that answers "no record" leaves nothing to fill.
    if (!key.empty() && detail::IsNoRecordKey(key)) return;
    for (std::int32_t n = 0;; ++n) {
      // The calls take the key by non-const pointer; a fresh copy before each one keeps the
      // looked-up key unchanged for the next.
      std::string contextKey = key;
      const std::string field = NrvPrep("(=field(" + std::to_string(n) + "))", "@", NrvRecord,
                                        false, FullFileName, &contextKey, NrvFolderAllDoc);
      // An empty name marks the end of the fields and is the loop's only regular end.
      if (field.empty()) return;
      const std::optional<std::string> value = TestValueOf(field);
      if (!value) continue;
      contextKey = key;
      // For the field WEIGHT the text to enclose in double quotes is WEIGHT=9.
      NrvCallFunc("___ChangeField", Variant(EncloseString(field + "=" + *value, "\"", "\"", true)),
                  NrvRecord, false, FullFileName, &contextKey, NrvCbCallReturn, NrvFolderAllDoc);
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

}  // namespace nrvsw
