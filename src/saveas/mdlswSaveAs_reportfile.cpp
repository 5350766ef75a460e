/*
 * Opens and closes the numbered text files in the work path, reads dependency lists and hands
 * steps to the other library. A caller sets its file number to 0, puts a ReportFileCloser on it
 * and then stores the number from OpenWorkPathReport in the same variable. The closer works
 * through a reference, so it closes whatever number stands there at the end.
 */
#include "saveas/mdlswSaveAs_reportfile.h"

#include "app/mdlAppGlobals.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/OleDate.h"
#include "platform/automation/Format.h"
#include "platform/automation/Members.h"
#include "platform/win/NumberedFiles.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::Variant;

std::int16_t OpenWorkPathReport(const std::string& name, bool append) {
  // No separator is added, so the work path must already end with one.
  const std::string path = Existing(gNRV4CAD3D).WorkPath() + name + ".txt";
  // FreeFile does not reserve the number; only Open takes it, so nothing may open a file in
  // between.
  const std::int16_t fileNo = platform::win::FreeFile();
  platform::win::Open(
      path, append ? platform::win::OpenMode::Append : platform::win::OpenMode::Output, fileNo);
  return fileNo;
}

ReportFileCloser::~ReportFileCloser() {
  if (fileNo_ == 0) return;
  // The caller's variable is reset before the close, so the lambda needs its own copy of the
  // number.
  const std::int16_t fileNo = fileNo_;
  fileNo_ = 0;
  RunCleanUp(CleanUpError::IntoErr, [fileNo] { platform::win::Close(fileNo); });
}

std::string ReportTimeStamp() {
  // Date and time are formatted from one reading, so they cannot fall on two sides of midnight.
  const Variant now = Variant::Date(platform::automation::NowOleDate());
  return platform::automation::Format(now, "dd.mm.yyyy") + " " +
         platform::automation::Format(now, "hh:mm:ss");
}

std::vector<std::string> DependencyPaths(const Variant& dependencies) {
  std::vector<std::string> paths;
  if (!dependencies.IsArray()) return paths;
  const auto& elements = dependencies.AsArray().Elements();
  // Takes the second element of each pair: of four elements, those at 1 and 3. A last element
  // without a partner is ignored.
  for (std::size_t i = 1; i < elements.size(); i += 2) paths.push_back(CStr(elements[i]));
  return paths;
}

Variant FileDependencies(const std::string& fullFileName) {
  return platform::automation::CallMethod(gSwApp, "GetDocumentDependencies2", fullFileName, false,
                                          false, false);
}

bool HandToOtherLibrary(const char* fnName, Variant FnArgs,
                        const platform::automation::ObjectRef& document) {
  return Existing(gSldWorks4EDM).CallFunc(fnName, FnArgs, document, NrvEngDoc, false, "", "", 0) ==
         0;
}

Variant ModeAndAppendArgs(bool SaveAsCopy, bool AppendData) {
  return Variant(platform::automation::SafeArray::Of(
      {Variant(CStr(Variant(SaveAsCopy))), Variant(CStr(Variant(AppendData)))}));
}

}  // namespace nrvsw::detail
