/*
 * Keeps the error handler's state in one object and gives callers outside the detail namespace
 * plain get and set functions for the log file's part of it.
 */
#include "foundation/mdlAppErrorHandler_state.h"

#include "foundation/mdlAppErrorHandler.h"

namespace nrvsw {

namespace detail {
ErrorHandlerState& ErrorHandler() {
  // Created on first use and never deleted, so the reference stays valid even for code that runs
  // during static destruction.
  static auto* state = new ErrorHandlerState();
  return *state;
}
}  // namespace detail

using detail::ErrorHandler;

bool ErrLogOpen() { return ErrorHandler().ErrLogOpen; }
void SetErrLogOpen(bool open) { ErrorHandler().ErrLogOpen = open; }
bool LogPrintDisabled() { return ErrorHandler().LogPrintDisabled; }
void SetLogPrintDisabled(bool disabled) { ErrorHandler().LogPrintDisabled = disabled; }
std::int16_t ErrLogFileNo() { return ErrorHandler().ErrLogFileNo; }
void SetErrLogFileNo(std::int16_t fileNo) { ErrorHandler().ErrLogFileNo = fileNo; }
std::string ErrLogFileName() { return ErrorHandler().ErrLogFileName; }
std::string ErrLogFolder() { return ErrorHandler().ErrLogFolder; }

}  // namespace nrvsw
