// Date-time texts, a window's class name and the warning for a failed shell execution.
#include <map>

#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "foundation/mdlCommonHelperFuncs_report.h"
#include "platform/automation/Convert.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/Format.h"
#include "platform/automation/Strings.h"
#include "platform/win/WindowTable.h"

namespace nrvsw {

using detail::ReportHelperError;
using platform::automation::Variant;

// The whole text is tried first, so a comma in a text that IsDate accepts does not cut it. Only a
// text it refuses loses the part up to the first comma. When the rest does not convert either, the
// error is reported and the caller gets an empty text.
std::string GetVbGeneralDateFromLongDateTime(const std::string& dateTimeText) {
  namespace a = platform::automation;
  std::string result;
  try {
    const Variant text(dateTimeText);
    if (a::IsDate(text)) {
      result = a::GeneralDateText(a::CDate(text));
    } else {
      // weekday, comma, date and time: the part after the first comma
      const std::int32_t comma = a::InStr(dateTimeText, ",");
      // "Montag, 5. Januar 2026 09:00" has its comma at 7, so Mid starts at 8 and Trim drops the
      // blank behind the comma. Without a comma the whole text goes to CDate, which then raises
      // the error for the catch block.
      const std::string rest = comma == 0 ? dateTimeText : a::Mid(dateTimeText, comma + 1);
      result = a::GeneralDateText(a::CDate(Variant(a::Trim(rest))));
    }
  } catch (...) {
    ReportHelperError("GetVbGeneralDateFromLongDateTime");
  }
  return result;
}

// The parts are joined in the order of the list: 5 January 2026 09:07:03 gives "05012026090703".
// Since the day comes first, these texts do not sort by time.
std::string GetNumberFromDateTime(double dateTime) {
  namespace a = platform::automation;
  std::string result;
  try {
    const Variant date = Variant::Date(dateTime);
    for (const int part : {a::Day(date), a::Month(date), a::Year(date), a::Hour(date),
                           a::Minute(date), a::Second(date)}) {
      // "00" is a minimum width: it pads 5 to "05" but leaves all four digits of 2026, so one
      // format serves the year as well.
      result += a::Format(Variant(part), "00");
    }
  } catch (...) {
    ReportHelperError("GetNumberFromDateTime");
  }
  return result;
}

std::string GetWindowClassName(std::int32_t windowHandle) {
  // The class name as GetClassNameA copies it into a buffer of 255 characters.
  constexpr std::int32_t kBufferSize = 255;
  const std::string name = platform::win::ClassNameOf(windowHandle);
  // One of the 255 places belongs to the closing NUL, so at most 254 characters of the name
  // remain.
  return platform::automation::Left(name, kBufferSize - 1);
}

// The table is built once, at the first call, and kept for later ones. The user's answer to the
// message is not passed on.
void ShellExecuteErrorHandler(std::int32_t errorCode, const std::string& callerText) {
  static const std::map<std::int32_t, const char*> kTexts = {
      {0, "System was out of memory, executable file was corrupt, or relocations were invalid."},
      {2, "File was not found."},
      {3, "Path was not found."},
      {5,
       "Attempt was made to dynamically link to a task, or there was a sharing or "
       "network-protection error."},
      {6, "Library required separate data segments for each task."},
      {8, "There was insufficient memory to start the application."},
      {10, "Windows version was incorrect."},
      {11,
       "Executable file was invalid. Either it was not a Windows application or there was an "
       "error in the .EXE image."},
      {12, "Application was designed for a different operating system."},
      {13, "Application was designed for MS-DOS 4.0."},
      {14, "Type of executable file was unknown."},
      {15,
       "Attempt was made to load a real-mode application (developed for an earlier version of "
       "Windows)."},
      {16,
       "Attempt was made to load a second instance of an executable file containing multiple "
       "data segments that were not marked read-only."},
      {19,
       "Attempt was made to load a compressed executable file. The file must be decompressed "
       "before it can be loaded."},
      {20,
       "Dynamic-link library (DLL) file was invalid. One of the DLLs required to run this "
       "application was corrupt."},
      {21, "Application requires Microsoft Windows 32-bit extensions."},
      {31,
       "There is no association for the specified file type or if there is no association for "
       "the specified action within the file type."},
  };
  const auto found = kTexts.find(errorCode);
  // A code that is not in the table adds no text: the message is then the caller's text and a line
  // break.
  const std::string message = callerText + "\r\n" + (found == kTexts.end() ? "" : found->second);
  detail::HelperMsgToUser(message, "ShellExecuteErrorHandler", vbExclamation);
}

}  // namespace nrvsw
