// The log file: interim name, opening and closing, and the move into the final folder.
#include <optional>

#include "foundation/Err.h"
#include "foundation/FoundationSeams.h"
#include "foundation/OlderLogFiles.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppErrorHandler_state.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/win/MachineNames.h"
#include "platform/win/NumberedFiles.h"
#include "platform/win/FileStatements.h"

namespace nrvsw {

using detail::ErrorHandler;
using detail::kErrorHandlerModule;
using platform::automation::EqualsNoCase;
using platform::automation::RuntimeError;

namespace {
void Report(const char* procName) { ReportCaughtError(kErrorHandlerModule, procName); }

// Opens the log for appending under the current file number; the error when that fails.
std::optional<RuntimeError> OpenForAppend(const std::string& fileName, std::int16_t fileNo) {
  try {
    platform::win::Open(fileName, platform::win::OpenMode::Append, fileNo);
    return std::nullopt;
  } catch (...) {
    return platform::automation::CurrentError();
  }
}

std::string WindowsUserName() {
  std::uint32_t size = 0;
  std::string probe;
  platform::win::GetUserNameA(probe, size);  // asks for the size
  if (size == 0) return {};
  std::string buffer(size, ' ');
  if (!platform::win::GetUserNameA(buffer, size)) return {};
  return platform::automation::CStr(TrimNullChars(buffer));
}
}  // namespace

namespace detail {
void WriteLogRecord(const std::string& line) {
  platform::win::PrintLine(ErrorHandler().ErrLogFileNo, line);
}
}  // namespace detail

std::string GetInterimLogFileName(const std::string& Folder, const std::string& BaseName,
                                  const std::string& Extension) {
  auto& state = ErrorHandler();
  try {
    state.ErrLogFolder = Folder;
    state.ErrLogBaseName = BaseName;
    state.ErrLogExtension = Extension;
    state.computerName = CurrentComputerName();
    state.userName = WindowsUserName();
    state.ErrLogFileName =
        Folder + BaseName + "_" + state.computerName + "_" + state.userName + Extension;
  } catch (...) {
    Report("GetInterimLogFileName");
  }
  return state.ErrLogFileName;
}

bool EnableErrLogging(const std::string& FileName) {
  auto& state = ErrorHandler();
  try {
    state.ErrLogFileNo = platform::win::FreeFile();
    platform::win::Open(FileName, platform::win::OpenMode::Append, state.ErrLogFileNo);
    return true;
  } catch (...) {
    Report("EnableErrLogging");
    return false;
  }
}

std::string DisableErrLogging() {
  auto& state = ErrorHandler();
  if (state.ErrLogOpen) {
    // Lines kept while no file was open are written before the file closes.
    App_PrintMsgFromBuffer();
    state.LogPrintDisabled = true;
    try {
      platform::win::Close(state.ErrLogFileNo);
    } catch (...) {
      Report("DisableErrLogging");
    }
    state.ErrLogOpen = false;
  }
  return state.ErrLogFileName;
}

bool EnableNrvErrLogging(const std::string& NewFolder) {
  auto& state = ErrorHandler();
  // Windows paths: one folder or file whatever the letter case.
  if (EqualsNoCase(NewFolder, state.ErrLogFolder)) return false;

  const std::string oldFolder = state.ErrLogFolder;
  const std::string oldFile = state.ErrLogFileName;
  const bool wasOpen = state.ErrLogOpen;
  bool result = false;
  try {
    if (state.ErrLogFileNo != 0) platform::win::Close(state.ErrLogFileNo);
    state.ErrLogOpen = false;
    state.ErrLogFolder = NewFolder;
    state.ErrLogFileName = NewFolder + state.ErrLogBaseName + state.ErrLogExtension;
    state.ErrLogFileNo = platform::win::FreeFile();
  } catch (...) {
    Report("EnableNrvErrLogging");
    return false;
  }

  std::optional<RuntimeError> failure = OpenForAppend(state.ErrLogFileName, state.ErrLogFileNo);
  if (failure) {
    // The work folder failed as well: go back to the old log and keep writing there.
    std::string workPath;
    const bool workFolderFailed =
        ConnectionWorkPath(workPath) &&
        EqualsNoCase(state.ErrLogFileName, workPath + state.ErrLogBaseName + state.ErrLogExtension);
    state.ErrLogFolder = oldFolder;
    state.ErrLogFileName = oldFile;
    if (workFolderFailed) {
      failure = OpenForAppend(oldFile, state.ErrLogFileNo);
    } else if (wasOpen && !OpenForAppend(oldFile, state.ErrLogFileNo)) {
      // A failed move keeps the log that was open: reopened, it goes on taking lines.
      state.ErrLogOpen = true;
    }
    if (failure) {
      Err().Set(*failure);
      CentralErrorHandler(kErrorHandlerModule, "EnableNrvErrLogging");
      return false;
    }
  }
  if (EqualsNoCase(state.ErrLogFileName, oldFile)) {
    state.ErrLogOpen = true;
    return false;
  }

  result = true;
  // Lines logged while the old logs move wait with this run's kept lines, which the caller
  // writes after the interim file of an earlier run has been appended.
  struct OpenOnExit {
    ~OpenOnExit() { ErrorHandler().ErrLogOpen = true; }
  } openOnExit;
  try {
    MoveOlderLogs(oldFolder, NewFolder, state.ErrLogBaseName, state.ErrLogExtension);
    if (FileExists(oldFile)) FileAppend(oldFile, state.ErrLogFileNo);
  } catch (...) {
    Report("EnableNrvErrLogging");
  }
  return result;
}

}  // namespace nrvsw
