#pragma once
// The central error handler (every error branch reports here: one error line, the file-error box,
// the reaction to a lost CAD server) and the log file: its interim name, opening and closing, and
// its move into the folder that the document-management system names.
#include <cstdint>
#include <string>

#include "foundation/ErrorKinds.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// Turns the pending error of Err() into one error line (and a box where its number asks for
// one), then clears it. Never raises.
void CentralErrorHandler(
    const std::string& Module, const std::string& ProcName,
    const platform::automation::Variant& ProcArgs = platform::automation::Variant::Missing(),
    const platform::automation::Variant& ProcVars = platform::automation::Variant::Missing());
// Inside a catch block: Err takes the error in flight and the central error handler reports it
// under the module and procedure, without argument or variable lists.
void ReportCaughtError(const std::string& Module, const std::string& ProcName);

// Takes the handler's nine texts from TextArray(FirstIndex .. FirstIndex + 8); returns whether a
// complete set was ever taken.
bool SetErrText(const platform::automation::Variant& TextArray, std::int32_t FirstIndex);

// Remembers folder, base name and extension and returns the interim log name:
// Folder & BaseName & "_" & computer & "_" & user & Extension.
std::string GetInterimLogFileName(const std::string& Folder, const std::string& BaseName,
                                  const std::string& Extension);
// Opens FileName for appending under a free file number; does not set ErrLogOpen.
bool EnableErrLogging(const std::string& FileName);
// Moves the log into NewFolder (ending with a backslash), with the older logs of the old folder.
bool EnableNrvErrLogging(const std::string& NewFolder);
// Closes the log when one is open (and marks writing disabled); returns the log's name.
std::string DisableErrLogging();

// The log file's state, shared with the log writer and the application core.
bool ErrLogOpen();
void SetErrLogOpen(bool open);
bool LogPrintDisabled();
void SetLogPrintDisabled(bool disabled);
std::int16_t ErrLogFileNo();
void SetErrLogFileNo(std::int16_t fileNo);
std::string ErrLogFileName();
std::string ErrLogFolder();

namespace detail {
// Writes one record (the line and CR LF) into the open log file.
void WriteLogRecord(const std::string& line);
}  // namespace detail

}  // namespace nrvsw
