// The manager's log file: opening it, writing its lines, moving it and closing it.
#include <vector>

#include "foundation/Err.h"
#include "foundation/LibraryModule.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/NRV4CAD3D.h"
#include "nrvaddin/mdlNrvAddInMgr.h"
#include "nrvaddin/mdlORX_ErrorHandler.h"
#include "nrvaddin/mdlORX_LogHandler.h"
#include "nrvaddin/mdlORX_LogHandler_state.h"
#include "foundation/OlderLogFiles.h"
#include "platform/automation/Convert.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/Format.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/win/MachineNames.h"
#include "platform/win/NumberedFiles.h"

namespace nrvsw {

using detail::kOrxLogModule;
using detail::OrxLog;
using platform::automation::Replace;

namespace {

// Call it from a catch block only: it reads the exception in flight.
void Report(const char* procName) {
  Err().SetFromCurrentException();
  ORX_ErrorHandler(kOrxLogModule, procName);
}

// A name Windows hands out; a failed call leaves `stored` as it was.
void TakeWindowsName(std::int32_t (*ask)(std::string&, std::uint32_t&), std::string& stored) {
  // The first call goes out with size 0 to learn the length needed, the second fills a buffer of
  // that length. If no length comes back there is nothing to fetch.
  std::uint32_t size = 0;
  std::string probe;
  ask(probe, size);
  if (size == 0) return;
  std::string buffer(size, ' ');
  if (ask(buffer, size)) stored = platform::automation::CStr(TrimNullChars(buffer));
}

// The library's own lines show just its file's base name P; a line from another source X shows "[P
// ->] X".
std::string SourcePart(const std::string& sourceApp) {
  const std::string program = GetFileBaseName(LibraryFileName());
  if (sourceApp.empty() || sourceApp == program) return program;
  return "[" + program + " ->] " + sourceApp;
}

std::string LogLine(const std::string& msg, const std::string& module, const std::string& proc,
                    const std::string& sourceApp) {
  const auto now = platform::automation::Now();
  const std::string date = platform::automation::Format(now, "dd.mm.yyyy");
  const std::string time = platform::automation::Format(now, "hh:mm:ss");
  const std::string where = "[" + SourcePart(sourceApp) + "] " + module + "." + proc;
  // Layout 1 puts time, place and message on separate lines. Layout 2 keeps line breaks and
  // indents the following lines by the width of the head. The default flattens the message to one
  // line, so "a\r\nb" is written as "a b".
  switch (OrxLog().lineLayout) {
    case 1: return "#" + date + " " + time + "#\r\n" + where + ":\r\n" + msg;
    case 2: {
      const std::string head = date + " " + time + " " + where + " :";
      const std::string indent(platform::automation::Len(head), ' ');
      return head + Replace(msg, "\r\n", "\r\n" + indent);
    }
    default: return date + " " + time + " " + where + " :" + Replace(msg, "\r\n", " ");
  }
}

bool OpenForAppend(const std::string& path) {
  auto& state = OrxLog();
  // The number is stored before the file is opened. When Open raises, fileNo therefore names a
  // file that is not open, which is why ORX_DisableErrLogging checks before closing. A failure
  // leaves here as an exception, not as false.
  state.fileNo = platform::win::FreeFile();
  platform::win::Open(path, platform::win::OpenMode::Append, state.fileNo);
  return true;
}

}  // namespace

bool ORX_LogEnabled() { return OrxLog().logEnabled; }
void ORX_SetLogEnabled(bool enabled) { OrxLog().logEnabled = enabled; }
std::string ORX_LogFilePath() { return OrxLog().logFilePath; }

bool ORX__PrintLogMsg(const std::string& Msg, const std::string& Module,
                      const std::string& ProcName, const std::string& SourceApp) {
  auto& state = OrxLog();
  try {
    if (!state.logEnabled) return false;
    platform::win::PrintLine(state.fileNo, LogLine(Msg, Module, ProcName, SourceApp));
    return true;
  } catch (...) {
    // The report is logged through this writer: with the file switched off first, its line is
    // handled as any line while the log is closed, instead of failing here again without end.
    state.logEnabled = false;
    Report("ORX__PrintLogMsg");
    return false;
  }
}

bool ORX_EnableErrLogging(const std::string& Folder, const std::string& BaseName,
                          const std::string& Extension) {
  auto& state = OrxLog();
  try {
    TakeWindowsName(&platform::win::GetComputerNameA, state.computerName);
    TakeWindowsName(&platform::win::GetUserNameA, state.userName);
    // Folder, base name and extension are kept because ORX_EnableNrvErrLogging builds the new path
    // from them and looks for older logs with them. Folder is joined as it is, so it must end with
    // a backslash.
    state.folder = Folder;
    state.baseName = BaseName;
    state.extension = Extension;
    state.logFilePath =
        Folder + BaseName + "_" + state.computerName + "_" + state.userName + Extension;
  } catch (...) {
    Report("ORX_EnableErrLogging");
    return false;
  }
  try {
    // The path stays stored even when opening fails, so the error handler can still name the file
    // in its box.
    return OpenForAppend(state.logFilePath);
  } catch (...) {
    return false;  // the caller keeps the log disabled; errors then show in boxes
  }
}

void ORX_DisableErrLogging() {
  auto& state = OrxLog();
  try {
    // fileNo keeps its value after closing, so a second call depends on the check for an open
    // file; 0 means that no file has been opened yet.
    if (state.fileNo != 0 && platform::win::IsFileNumberOpen(state.fileNo)) {
      platform::win::Close(state.fileNo);
    }
  } catch (...) {
    // Switched off before the report, so its line is not written to the file whose closing has
    // just failed.
    state.logEnabled = false;
    Report("ORX_DisableErrLogging");
  }
  state.logEnabled = false;
}

bool ORX_EnableNrvErrLogging(const std::string& NewFolder) {
  auto& state = OrxLog();
  if (NewFolder == state.folder) return false;
  const std::string oldFolder = state.folder;
  const std::string oldPath = state.logFilePath;
  try {
    // The state holds a single file number, which OpenForAppend overwrites, so the old file must
    // be closed first. Being closed, it can also be appended to the new log further down.
    ORX_DisableErrLogging();
    state.folder = NewFolder;
    // Unlike the first path, this one carries neither computer nor user name.
    state.logFilePath = NewFolder + state.baseName + state.extension;
    try {
      OpenForAppend(state.logFilePath);
    } catch (...) {
      auto connection = ORX_Connection();
      // Only a failure in the connection's own work path falls back to the old file. For any other
      // folder the error goes on to the outer catch, which reports it with the log switched off.
      const bool workPathFailed =
          connection &&
          state.logFilePath == connection->WorkPath() + state.baseName + state.extension;
      if (!workPathFailed) throw;
      state.folder = oldFolder;
      state.logFilePath = oldPath;
      OpenForAppend(oldPath);
    }
    state.logEnabled = true;
    // True after the fallback: logging goes on in the old file, and the false result tells
    // ORX_ConnectToNRV that the move is still to be done.
    if (state.logFilePath == oldPath) return false;
    MoveOlderLogs(oldFolder, NewFolder, state.baseName, state.extension);
    // The log that was in use until now goes into the new file through its open number, so the
    // lines written before the connection are kept.
    if (FileExists(oldPath)) FileAppend(oldPath, state.fileNo);
    return true;
  } catch (...) {
    Report("ORX_EnableNrvErrLogging");
    return false;
  }
}

}  // namespace nrvsw
