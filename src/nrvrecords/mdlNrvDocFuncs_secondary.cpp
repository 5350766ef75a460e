// Further (secondary) documents of a main document and the parent document of a child, both
// started as Norvane document operations in the record's context.
#include "foundation/ProcScope.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvLogHandler.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvDocFuncs_newmodal.h"
#include "nrvrecords/mdlNrvUseFuncs_detail.h"

namespace nrvsw {

using detail::kNrvDocFuncsModule;
using platform::automation::Variant;

namespace {

// Runs the operation in the document's record (found when the caller gave no key, and written
// back); nothing before extended version 522 or without a record.
void InDocumentRecord(const char* procName, const std::string& NrvFunc, const Variant& FuncArgs,
                      const std::string& fullName, const std::string& config, std::string& ORXKEY,
                      bool IsLibraryPart, const std::string& DefBasedFullName) {
  ProcScope scope(kNrvDocFuncsModule, procName, {}, ScopeLines::None, NrvLogChannel());
  try {
    if (detail::NrvState().globals.NrvXVersion <= 521) return;
    if (ORXKEY.empty() && !fullName.empty()) {
      ORXKEY = detail::DocumentRecordKey(fullName, config, IsLibraryPart, DefBasedFullName, true);
    }
    if (ORXKEY.empty()) return;
    std::string key = ORXKEY;
    NrvCallFunc(NrvFunc, FuncArgs, NrvRecord, false, fullName, &key, NrvCbCallReturn,
                IsLibraryPart ? NrvFolderStdPart : NrvFolderEngDoc);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
}

}  // namespace

void NrvSaveAsDocSec(const std::string& MainDocFullName, const std::string& MainDocConfig,
                     std::string& MainDocORXKEY, bool IsLibraryPart, bool CreateDataSheet,
                     const std::string& DefBasedFullName) {
  InDocumentRecord("NrvSaveAsDocSec", CreateDataSheet ? "SaveAsDocSec" : "SaveAsFileSec",
                   Variant::Missing(), MainDocFullName, MainDocConfig, MainDocORXKEY, IsLibraryPart,
                   DefBasedFullName);
}

void NrvOpenDocParent(const std::string& ChildDocFullName, const std::string& ChildDocConfig,
                      std::string& ChildDocORXKEY, bool ChildIsLibraryPart,
                      const std::string& ParentDocExtension, const std::string& DefBasedFullName) {
  InDocumentRecord("NrvOpenDocParent", "OpenDocParent", Variant(ParentDocExtension),
                   ChildDocFullName, ChildDocConfig, ChildDocORXKEY, ChildIsLibraryPart,
                   DefBasedFullName);
}

}  // namespace nrvsw
