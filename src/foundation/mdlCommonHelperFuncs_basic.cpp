// The basic helpers that the log writer and the error handler rely on.
#include "foundation/Err.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Clock.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Format.h"
#include "platform/automation/Locale.h"
#include "platform/automation/Unicode.h"
#include "platform/win/FileStatements.h"
#include "platform/win/NumberedFiles.h"
#include "platform/win/WinFileApi.h"

namespace nrvsw {

using platform::automation::Variant;
using platform::automation::VarType;

namespace {
constexpr char kModule[] = "mdlCommonHelperFuncs";

// Every call stands in a catch block, as the reported error is the one being handled there.
void Report(const std::string& procName) { ReportCaughtError(kModule, procName); }

// A value equal to Empty under the automation comparison: "", numeric 0, False, the date 0. An
// error value (a missing argument) does not compare at all and counts as empty.
bool EqualsEmpty(const Variant& value) {
  switch (value.Kind()) {
    case VarType::String: return value.AsString().empty();
    case VarType::Boolean: return !value.AsBool();
    case VarType::Integer: return value.AsInteger() == 0;
    case VarType::Long: return value.AsLong() == 0;
    case VarType::Single: return value.AsSingle() == 0.0f;
    case VarType::Double: return value.AsDouble() == 0.0;
    case VarType::Currency: return value.AsCurrency().scaled == 0;
    // The mantissa alone decides, since a zero is zero at whatever scale: 0.00 counts as empty
    // too.
    case VarType::Decimal: return value.AsDecimal().mantissa == 0;
    case VarType::Date: return value.AsDate() == 0.0;
    case VarType::Byte: return value.AsByte() == 0;
    case VarType::Error: return true;
    default: return false;
  }
}
}  // namespace

bool IsEmptyOrUnDim(const Variant& value, const std::string& callerName) {
  try {
    // The order of the tests matters: Empty and Null are settled first, then objects, and only
    // then does the number separate scalars, below VarType::Array, from arrays, above it. AsArray
    // is reached only for the latter.
    const int type = value.VarTypeNumber();
    if (type == static_cast<int>(VarType::Empty)) return true;
    if (type == static_cast<int>(VarType::Null)) return false;
    if (value.IsObject()) return value.IsNothing();
    if (type < static_cast<int>(VarType::Array)) return EqualsEmpty(value);
    if (type == static_cast<int>(VarType::Array)) return false;
    const auto& array = value.AsArray();
    // An array without elements has the bounds 0 to -1. Whether it is dimensioned is asked first,
    // because an undimensioned array has no upper bound to read.
    return !array.IsDimensioned() || array.UBound(1) == -1;
  } catch (...) {
    Report(callerName.empty() ? "IsEmptyOrUnDim" : "IsEmptyOrUnDim ( <- " + callerName + ")");
    // After an error the value counts as empty, so callers that test before reading elements do
    // not go on to read them.
    return true;
  }
}

std::string GetFileName(const std::string& path) {
  // Positions count characters; the last backslash is sought in the text trimmed of blanks (and
  // its position taken in the untrimmed text). An ASCII path's bytes are its characters.
  if (platform::automation::AsciiRunLength(path, 0) == path.size()) {
    const std::string_view bytes(path);
    const std::size_t first = bytes.find_first_not_of(' ');
    const std::string_view trimmed =
        first == std::string_view::npos
            ? std::string_view()
            : bytes.substr(first, bytes.find_last_not_of(' ') - first + 1);
    const auto slash = trimmed.rfind('\\');
    // One past the last backslash, or 0 without one, which returns the whole path. In "C:\a\b.txt"
    // the last backslash is at 4, so the name starts at 5.
    const std::size_t p = slash == std::string_view::npos ? 0 : slash + 1;
    // A path that ends in its backslash has no file name and gives an empty text.
    if (p >= path.size()) return {};
    return path.substr(p);
  }
  // The same steps for a path with other characters, on decoded text, so that positions count
  // characters and not UTF-8 bytes.
  const std::u32string text = platform::automation::DecodeUtf8(path);
  std::u32string trimmed = text;
  trimmed.erase(0, trimmed.find_first_not_of(U' '));
  trimmed.erase(trimmed.find_last_not_of(U' ') + 1);
  const auto slash = trimmed.rfind(U'\\');
  const std::size_t p = slash == std::u32string::npos ? 0 : slash + 1;
  if (p >= text.size()) return {};
  return platform::automation::EncodeUtf8(text.substr(p));
}

std::string GetFileBaseName(const std::string& path) {
  const std::string name = GetFileName(path);
  // The folder is cut off first, so a point in a folder name does no harm: "C:\v1.2\readme" gives
  // "readme". Only the last extension goes, "a.tar.gz" giving "a.tar", and ".cfg" gives an empty
  // text.
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

namespace detail {
// Kept while the locale's decimal separator stays: every log line with milliseconds asks for it.
const std::string& LocaleDecimalMark() {
  static std::string separator;
  static std::string mark;
  static bool known = false;
  const std::string& current = platform::automation::CurrentLocale().decimalSeparator;
  if (!known || current != separator) {
    // Zero in the format "#.0" has no digit before the sign, as in ".0" or ",0", so the first
    // character is the mark.
    mark = platform::automation::Format(Variant(0), "#.0").substr(0, 1);
    // Stored after Format has succeeded; if Format raises, the next call tries again instead of
    // using an old mark.
    separator = current;
    known = true;
  }
  return mark;
}
}  // namespace detail

std::string GetTime(bool localTime, bool withMilliseconds, const Variant& hourSeparator,
                    const Variant& minuteSeparator, const Variant& millisecondSeparator) {
  using platform::automation::Format;
  std::string result;
  // Stays 0 when the clock fails, so the text then shows midnight.
  std::int64_t micros = 0;
  std::string hourSep = ":";
  std::string minuteSep = ":";
  std::string msSep;
  // Each step goes on after a reported error, with what it reached.
  try {
    auto& clock = platform::automation::CurrentClock();
    micros = localTime ? platform::automation::LocalMicros() : clock.UtcMicros();
  } catch (...) {
    Report("GetTime");
  }
  try {
    // An empty text counts as missing here, so a caller cannot ask for no separator with "". If
    // one conversion raises, the separators after it keep their starting values.
    if (!IsEmptyOrUnDim(hourSeparator)) hourSep = platform::automation::CStr(hourSeparator);
    if (!IsEmptyOrUnDim(minuteSeparator)) minuteSep = platform::automation::CStr(minuteSeparator);
    msSep = IsEmptyOrUnDim(millisecondSeparator) ? detail::LocaleDecimalMark()
                                                 : platform::automation::CStr(millisecondSeparator);
  } catch (...) {
    Report("GetTime");
  }
  try {
    constexpr std::int64_t kMillisPerDay = INT64_C(86400000);
    std::int64_t millisOfDay = (micros / 1000) % kMillisPerDay;
    // The remainder is negative for times before the clock's zero point. One millisecond before
    // it, -1 becomes 86399999, shown as 23:59:59 and 999 milliseconds.
    if (millisOfDay < 0) millisOfDay += kMillisPerDay;
    // The value 45296789 gives hour 12, minute 34, second 56 and millisecond 789. The hour needs
    // no remainder because the value is already within one day.
    const int hour = static_cast<int>(millisOfDay / 3600000);
    const int minute = static_cast<int>(millisOfDay / 60000 % 60);
    const int second = static_cast<int>(millisOfDay / 1000 % 60);
    const int millisecond = static_cast<int>(millisOfDay % 1000);
    using platform::automation::ZeroPadded;
    result =
        ZeroPadded(hour, 2) + hourSep + ZeroPadded(minute, 2) + minuteSep + ZeroPadded(second, 2);
    if (withMilliseconds) result += msSep + ZeroPadded(millisecond, 3);
  } catch (...) {
    Report("GetTime");
  }
  return result;
}

bool FileMove(const std::string& source, const std::string& target, bool force,
              bool& deleteFailed) {
  deleteFailed = false;
  // The size test lies outside the trap: a missing source reaches the caller.
  const bool copy = force || platform::win::FileLen(source) > 0;
  bool copyFailed = false;
  if (copy) {
    try {
      platform::win::FileCopy(source, target);
    } catch (...) {
      // Not reported here; the caller learns of it only from the result.
      copyFailed = true;
    }
  }
  // The source is deleted only if no copy failed, since it would then be the only one left. An
  // empty source that was not forced is deleted as well: nothing was copied, the target stays
  // untouched and the result is true.
  if (!copyFailed) {
    try {
      platform::win::Kill(source);
    } catch (...) {
      // The result stays true, because it speaks of the copy; only this flag and the report tell
      // that the source is still there.
      deleteFailed = true;
      Report("FileMove");
    }
  }
  return !copyFailed;
}

void FileAppend(const std::string& source, std::int16_t fileNo) {
  // 0 means that no file number was obtained yet, which the handler below uses to decide whether
  // there is anything to close.
  std::int16_t input = 0;
  try {
    input = platform::win::FreeFile();
    platform::win::Open(source, platform::win::OpenMode::Input, input);
    while (!platform::win::Eof(input)) {
      platform::win::PrintLine(fileNo, platform::win::LineInput(input));
    }
    // Must come before the Kill below, as Windows does not normally delete a file that is still
    // open.
    platform::win::Close(input);
  } catch (...) {
    Report("FileAppend");
    if (input != 0) ResumeNext([&] { platform::win::Close(input); });
    // Returns without deleting the source, so no line is lost; lines already appended stay in the
    // target, and a second attempt would append them again.
    return;
  }
  ResumeNext([&] { platform::win::Kill(source); });  // a source that stays is no error
}

bool FileExists(const std::string& name) { return GetWinFileAttributes(name) != -1; }

std::int32_t GetWinFileAttributes(const std::string& name) {
  ProcScope scope(kModule, "GetWinFileAttributes", {{"lpFileName", name}});
  std::int32_t attributes = 0;
  try {
    attributes = platform::win::GetFileAttributesA(name);
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    attributes = 0;
  }
  scope.Var("FileAttributes", attributes);
  scope.Var("lpFileName", name);
  return attributes;
}

Variant TrimNullChars(const std::string& text) {
  std::u32string s = platform::automation::DecodeUtf8(text);
  // For a text of blanks only, find_first_not_of gives npos and this erases everything; the test
  // of last below then handles the empty text.
  s.erase(0, s.find_first_not_of(U' '));
  const auto last = s.find_last_not_of(U' ');
  s.erase(last == std::u32string::npos ? 0 : last + 1);
  std::size_t from = 0;  // 0-based search start
  // Removes NULs from both ends and steps over those inside. For "ab" and two NULs, the one at 2
  // is passed, the one at 3 removed, and the search resumes at 2, where the other is now last.
  // Blanks uncovered by a removed NUL stay.
  while (!s.empty()) {
    const auto nul = s.find(U'\0', from);
    if (nul == std::u32string::npos) break;
    if (nul == s.size() - 1) {
      s.pop_back();
      if (s.empty()) break;
      from = s.size() - 1;  // go on from the new last character
    } else if (nul == 0) {
      s.erase(0, 1);
      from = 0;
    } else {
      from = nul + 1;
    }
  }
  return Variant(platform::automation::EncodeUtf8(s));
}

}  // namespace nrvsw
