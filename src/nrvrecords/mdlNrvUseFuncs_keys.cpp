// Record keys of document files, library-part files and configurations (main version 5).
#include "foundation/ProcScope.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvUseFuncs.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using detail::CurrentNrvMainVersion;
using detail::kNrvUseFuncsModule;
using platform::automation::ArrayBound;
using platform::automation::SafeArray;
using platform::automation::VarType;

// A path takes precedence over the context: IsInContext matters only when the trimmed path is
// empty. An error is reported and reads as an empty key.
std::string NrvGetORXKEY(std::string& FullFileName, bool IsInContext) {
  ProcScope scope(kNrvUseFuncsModule, "NrvGetORXKEY", {}, ScopeLines::None, NrvLogChannel());
  try {
    // Trimming comes before the version test, so the caller's variable changes even when no lookup
    // follows.
    FullFileName = platform::automation::Trim(FullFileName);
    if (CurrentNrvMainVersion() != 5) {
      detail::TraceKeyNeedsMainVersion5("NrvGetORXKEY");
      return {};
    }
    if (!FullFileName.empty()) {
      return NrvPrep("(ORXKEYfromPATH \"" + FullFileName + "\")", "#", NrvEngDoc, false);
    }
    if (!IsInContext) return {};
    return NrvPrep("ORXKEY", "#", NrvRecord, true);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    return {};
  }
}

// Finds the part by its FILE_LINKNAME with a where clause, not by path expression. A double quote
// in the name makes NrvGetRecordField raise an error, which is reported here and gives an empty
// key.
std::string NrvGetLibPartORXKEY(const std::string& FullFileName) {
  ProcScope scope(kNrvUseFuncsModule, "NrvGetLibPartORXKEY", {}, ScopeLines::None, NrvLogChannel());
  try {
    if (CurrentNrvMainVersion() != 5) {
      detail::TraceKeyNeedsMainVersion5("NrvGetLibPartORXKEY");
      return {};
    }
    if (FullFileName.empty()) return {};
    // Doubling single quotes keeps the name inside its SQL literal: o'ring.prt becomes
    // O''RING.PRT. Upper case matches the UPPER() on the field, so letter case does not count.
    const std::string name =
        platform::automation::UCase(platform::automation::Replace(FullFileName, "'", "''"));
    // Only file types that begin with STD and do not end in CONFIG qualify, which keeps
    // configuration records out of the result.
    const std::string where = "UPPER(FILE_LINKNAME)=N'" + name +
                              "' AND FILE_TYPE LIKE 'STD%' AND FILE_TYPE NOT LIKE '%CONFIG'";
    return platform::automation::CStr(
        NrvGetRecordField("ORXKEY", where, NrvFolderName(NrvFolderAllDoc)));
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    return {};
  }
}

std::string NrvGetConfigORXKEY(const std::string& ORXKEY, const std::string& Config,
                               bool IsInContext) {
  ProcScope scope(kNrvUseFuncsModule, "NrvGetConfigORXKEY", {}, ScopeLines::None, NrvLogChannel());
  try {
    if (CurrentNrvMainVersion() != 5) {
      detail::TraceKeyNeedsMainVersion5("NrvGetConfigORXKEY");
      return {};
    }
    if (Config.empty()) return {};
    // Outside the context the key is the only link to the family, so it must be given.
    if (!IsInContext && ORXKEY.empty()) return {};
    SafeArray args(VarType::Variant, {ArrayBound{0, 2}});
    // In context Norvane receives the placeholder for the current record's key, otherwise the key
    // itself.
    args.Set(0, Variant(IsInContext ? std::string("#(ORXKEY)") : ORXKEY));
    args.Set(1, Variant("'" + Config + "'"));
    // The call takes a non-const pointer, and ORXKEY is const, hence the copy.
    std::string key = ORXKEY;
    return NrvPrepFunc("GetConfigORXKEY", Variant(std::move(args)), "ConfigORXKEY", NrvRecord,
                       IsInContext, {}, &key);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    return {};
  }
}

}  // namespace nrvsw
