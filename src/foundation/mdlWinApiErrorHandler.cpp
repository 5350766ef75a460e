/*
 * Turns the codes of failed Windows and network calls into error lines in the application log.
 * WinApiErrorHandler finds the code itself, while the network functions receive it as an argument.
 * Both take their text from GetApiErrorText, except for code 1208, where the network provider is
 * asked for its own description. The handlers belong directly after the failed call, since a later
 * call can replace the last error.
 */
#include "foundation/mdlWinApiErrorHandler.h"

#include "foundation/Err.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "platform/win/SystemMessages.h"
#include "platform/win/WinError.h"

namespace nrvsw {

namespace {
constexpr char kModule[] = "mdlWinApiErrorHandler";
constexpr std::int32_t kErrorExtendedError = 1208;

void LogErrorLine(const std::string& msg, const std::string& proc,
                  const platform::automation::Variant& args) {
  App_LogMsg(NrvLogErrMsg, msg, kModule, proc, args);
}
}  // namespace

void WinApiErrorHandler(const std::string& CallModuleName, const std::string& CallProcName) {
  try {
    std::int32_t code = Err().LastDllError();
    // Used when the pending error carries no DLL code; if this is 0 too, nothing is logged.
    if (code == 0) code = platform::win::GetLastError();
    if (code != 0) {
      LogErrorLine(
          "WinApiError " + std::to_string(code) + ": " + GetApiErrorText(code),
          "WinApiErrorHandler",
          NameValueList({{"CallModuleName", CallModuleName}, {"CallProcName", CallProcName}}));
    }
  } catch (...) {
    // Reporting its own error must not disturb the caller's pending one.
    const auto pending = Err().ToError();
    ReportCaughtError(kModule, "WinApiErrorHandler");
    Err().Set(pending);
  }
}

bool IsWNetSuccess(std::int32_t ReturnCode) {
  if (ReturnCode == 0) return true;
  WNetErrorHandler(ReturnCode);
  return false;
}

void WNetErrorHandler(std::int32_t ReturnCode) {
  const std::string text =
      ReturnCode == kErrorExtendedError ? GetWNetExtendedError() : GetApiErrorText(ReturnCode);
  LogErrorLine("WNetErrorReturn " + std::to_string(ReturnCode) + ": " + text, "WNetErrorHandler",
               platform::automation::Variant::Missing());
}

std::string GetApiErrorText(std::int32_t Code) {
  const auto id = static_cast<std::uint32_t>(Code);
  const std::uint16_t language = MakeLangId(0, 1);  // neutral language, default sub-language
  platform::win::MessageModule module = 0;
  // Texts for 2100 to 2999 are in the network message module: 2250 loads it, while 53 is looked up
  // in the system's own table. If loading fails, module stays 0.
  if (Code >= 2100 && Code <= 2999) module = platform::win::LoadMessageModule("netmsg.dll");
  std::string text = platform::win::FormatMessageText(id, language, module, true);
  // Released only after the text has been formatted from it.
  if (module != 0) platform::win::FreeMessageModule(module);
  // FormatMessage fills at most the 256 characters of its buffer.
  if (text.size() > 256) text.resize(256);
  return text;
}

std::string GetWNetExtendedError() {
  std::int32_t code = 0;
  std::string description(256, ' ');
  std::string provider(30, ' ');
  // A result other than 0 means that the query itself failed, so code and both buffers are not
  // used.
  if (platform::win::WNetGetLastErrorA(code, description, provider) != 0) {
    return "Unable To Process Extended Error!";
  }
  // The buffers go in whole, as the call filled them.
  return "Extended Error Information\r\n\r\nError Code: " + std::to_string(code) +
         "\r\nError Description: " + description + "\r\nNetwork Provider: " + provider;
}

}  // namespace nrvsw
