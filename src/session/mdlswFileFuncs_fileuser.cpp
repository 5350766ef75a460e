// Who holds a document open: the first line of the lock file that the CAD system writes beside it.
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/win/NumberedFiles.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswFileFuncs_state.h"

namespace nrvsw {

using platform::automation::Variant;

Variant GetFileUser(const std::string& DocFile) {
  ProcScope scope(detail::kFileFuncsModule, "GetFileUser", {{"DocFile", DocFile}});
  const std::string checkFile = GetFilePath(DocFile, true) + "~$" + GetFileName(DocFile);
  std::string fileUser;
  std::int16_t fileNo = 0;
  scope.Var("DocFile", DocFile);
  scope.Var("CheckFile", checkFile);
  scope.Var("CheckFileExists", false);
  try {
    if (FileExists(checkFile)) {
      scope.Var("CheckFileExists", true);
      fileNo = platform::win::FreeFile();
      // Other readers may look at the same time; a writer may not change it under us.
      platform::win::Open(checkFile, platform::win::OpenMode::Input, fileNo,
                          platform::win::OpenLock::LockWrite);
      if (!platform::win::Eof(fileNo)) fileUser = platform::win::LineInput(fileNo);
      platform::win::Close(fileNo);
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    if (fileNo != 0) platform::win::Close(fileNo);
  }
  scope.Var("FileUser", fileUser);
  return Variant(fileUser);
}

}  // namespace nrvsw
