// SW_UpdateDocument: the entry, the run-or-forward decision, the passes in their order and the end
// that every way out takes. The passes live in the mdlswDocMainFuncs_update_* files.
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "docops/mdlswDocMainFuncs_update.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/win/NumberedFiles.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr auto kFnName = "UpdateDocument";
// Bits, not counts. The first two belong to the open options and the third to the save options, so
// 4 must not be tested in FileOpenOptions under this name.
constexpr std::int32_t kSilentOption = 1;
constexpr std::int32_t kReadOnlyOption = 2;
constexpr std::int32_t kSaveReferencedOption = 4;

// Flags travel to the other library as the text that CStr gives for a Boolean, like the numbers,
// which go as decimal text.
Variant BooleanText(bool value) { return Variant(CStr(Variant(value))); }

// The other library runs the update with the same fourteen values, the log file included.
bool Forward(const detail::UpdateRun& r) {
  // The receiver can tell the values apart by position only, so their order is part of the call.
  // Nothing is read back from the array, so the caller's FileSaveOptions stays unchanged on this
  // path.
  Variant FnArgs(SafeArray::Of(
      {Variant(r.FullFileName), Variant(std::to_string(r.FileOpenOptions)),
       Variant(std::to_string(r.FileSaveOptions)), BooleanText(r.UpdateReferencedFiles),
       BooleanText(r.UpdateCustomInfos), BooleanText(r.UpdateConfigInfos),
       BooleanText(r.UpdateComponentNames), BooleanText(r.UpdateActiveConfigOnly),
       BooleanText(r.UpdateDocCompNameInAllOpenDocs), BooleanText(r.UpdateOpenWriteableDocsOnly),
       BooleanText(r.RebuildUpdateDocs), BooleanText(r.SaveUpdateDocs),
       BooleanText(r.ForceVisibilityOnUpDate), Variant(r.LogFile)}));
  return Existing(gSldWorks4EDM).CallFunc(kFnName, FnArgs, nullptr, NrvEngDoc, false, "", "", 0) ==
         0;
}

// Turns the arguments into the run's working state. It must come before the passes, which use
// InfoOpenOptions, Silent and the log number.
void Prepare(detail::UpdateRun& r) {
  if (!r.LogFile.empty()) {
    const std::int16_t number = platform::win::FreeFile();
    platform::win::Open(r.LogFile, platform::win::OpenMode::Append, number);
    // Stored only once Open has succeeded: after a failed open the number stays 0 and the end of
    // the run does not try to close it.
    r.logFileNr = number;
  }
  // Starts with an empty list, so that entries left from earlier do not end up in this run's
  // table.
  ClearEnum(detail::kReferencedFilesList, 0);
  r.Silent = (r.FileOpenOptions & kSilentOption) != 0;
  // The information pass opens files read-only whatever the caller asked: open options 1 give 1 |
  // 2 = 3. FileOpenOptions itself stays as passed, since the update pass derives its own options
  // from it.
  r.InfoOpenOptions = r.FileOpenOptions | kReadOnlyOption;
  // The added bit also reaches the caller, because SW_UpdateDocument copies FileSaveOptions back:
  // 1 becomes 1 | 4 = 5.
  if (r.UpdateReferencedFiles) r.FileSaveOptions |= kSaveReferencedOption;
}

void RunHere(detail::UpdateRun& r) {
  // The attributes are set back and the list is cleared on every way out of the run, also after
  // a run-time error, so that no file stays writable and no stale entry stays listed.
  const CleanUpOnExit clearList(CleanUpError::IntoErr,
                                [] { ClearEnum(detail::kReferencedFilesList, 0); });
  // Guards run in reverse order of declaration, so the attributes are set back before the list is
  // cleared. Both stand before Prepare, so that they also cover an error raised there.
  const CleanUpOnExit restoreProtection(CleanUpError::IntoErr,
                                        [&r] { detail::RestoreWriteProtection(r); });
  Prepare(r);
  // The order matters: this pass fills the table and the open states, the next one closes
  // documents by them, and write access is tested only after protection has been lifted.
  detail::CollectFileInfo(r);
  detail::CloseReadOnlyDocuments(r);
  detail::LiftWriteProtection(r);
  // Without write access a saving run skips the update and UpdateSuccess keeps its initial false;
  // protection and reopening are still dealt with below.
  if (!r.SaveUpdateDocs || r.WriteAccess) {
    detail::UpdateDocuments(r);
    if (r.SaveUpdateDocs) detail::SaveUpdatedDocuments(r);
    // A failed save turns a good update into a failure. Without saving, SaveSuccess stays false
    // but does not count.
    r.UpdateSuccess = r.UpdateSuccess && (!r.SaveUpdateDocs || r.SaveSuccess);
  }
  // Called here and not left to the guard, because the documents are to be reopened with their
  // attributes already set back. The guard calls it again; protectionRestored is there to make
  // that harmless.
  detail::RestoreWriteProtection(r);
  // With UpdateOpenWriteableDocsOnly, LiftsProtection is false and CloseReadOnlyDocuments has
  // closed nothing, so there is nothing to bring back.
  if (!r.UpdateOpenWriteableDocsOnly) detail::ReopenDocuments(r);
}

NameValues EntryLines(const detail::UpdateRun& r) {
  return {{"FullFileName", detail::QuotedName(r.FullFileName)},
          {"FileOpenOptions", r.FileOpenOptions},
          {"FileSaveOptions", r.FileSaveOptions},
          {"UpdateReferencedFiles", r.UpdateReferencedFiles},
          {"UpdateCustomInfos", r.UpdateCustomInfos},
          {"UpdateConfigInfos", r.UpdateConfigInfos},
          {"UpDateComponentNames", r.UpdateComponentNames},
          {"UpdateActiveConfigOnly", r.UpdateActiveConfigOnly},
          {"UpdateDocCompNameInAllOpenDocs", r.UpdateDocCompNameInAllOpenDocs},
          {"UpdateOpenWriteableDocsOnly", r.UpdateOpenWriteableDocsOnly},
          {"RebuildUpdateDocs", r.RebuildUpdateDocs},
          {"SaveUpdateDocs", r.SaveUpdateDocs},
          {"UpDateLogFile", detail::QuotedName(r.LogFile)}};
}

void ExitLines(ProcScope& scope, const detail::UpdateRun& r) {
  scope.Var("FullFileName", detail::QuotedName(r.FullFileName));
  scope.Var("ReadOnlyFile", r.ReadOnlyFile);
  scope.Var("UpdateSuccess", r.UpdateSuccess);
  scope.Var("SaveSuccess", r.SaveSuccess);
  scope.Var("OpenSuccess", r.OpenSuccess);
  scope.Var("UpDateLogFile", detail::QuotedName(r.LogFile));
}

}  // namespace

// An empty FullFileName runs no pass and returns false. FileSaveOptions is also an output: after a
// run in this library it holds the options as the run changed them.
bool SW_UpdateDocument(const std::string& FullFileName, std::int32_t FileOpenOptions,
                       std::int32_t& FileSaveOptions, bool UpdateReferencedFiles,
                       bool UpdateCustomInfos, bool UpdateConfigInfos, bool UpdateComponentNames,
                       bool UpdateActiveConfigOnly, bool UpdateDocCompNameInAllOpenDocs,
                       bool UpdateOpenWriteableDocsOnly, bool RebuildUpdateDocs,
                       bool SaveUpdateDocs, bool ForceVisibilityOnUpDate,
                       const std::string& LogFile) {
  detail::UpdateRun r;
  r.FullFileName = FullFileName;
  r.FileOpenOptions = FileOpenOptions;
  r.FileSaveOptions = FileSaveOptions;
  r.UpdateReferencedFiles = UpdateReferencedFiles;
  r.UpdateCustomInfos = UpdateCustomInfos;
  r.UpdateConfigInfos = UpdateConfigInfos;
  r.UpdateComponentNames = UpdateComponentNames;
  r.UpdateActiveConfigOnly = UpdateActiveConfigOnly;
  r.UpdateDocCompNameInAllOpenDocs = UpdateDocCompNameInAllOpenDocs;
  r.UpdateOpenWriteableDocsOnly = UpdateOpenWriteableDocsOnly;
  r.RebuildUpdateDocs = RebuildUpdateDocs;
  r.SaveUpdateDocs = SaveUpdateDocs;
  r.ForceVisibilityOnUpDate = ForceVisibilityOnUpDate;
  r.LogFile = LogFile;

  // Built after the arguments are copied, since the entry lines are read from r.
  ProcScope scope(detail::kDocMainFuncsModule, detail::kUpdateDocumentProc, EntryLines(r),
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  try {
    if (!r.FullFileName.empty()) {
      if (RunsInOtherLibrary(kFnName)) {
        r.UpdateSuccess = Forward(r);
      } else {
        RunHere(r);
        FileSaveOptions = r.FileSaveOptions;
      }
    }
  } catch (...) {
    scope.ReportError();
    // Whatever succeeded before the error, the run did not finish: nothing after it was saved.
    r.UpdateSuccess = false;
    FileSaveOptions = r.FileSaveOptions;
  }
  // The guards of RunHere have finished by now, also after an error, so the log stays open
  // throughout their work. The number is 0 when the run was forwarded or has no log.
  if (r.logFileNr > 0) ResumeNext([&r] { platform::win::Close(r.logFileNr); });
  ExitLines(scope, r);
  r.doc = nullptr;
  return r.UpdateSuccess;
}

}  // namespace nrvsw
