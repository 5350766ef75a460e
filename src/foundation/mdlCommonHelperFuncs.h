#pragma once
// General helpers of both libraries: emptiness of variants, file names, the time of day as text,
// file existence, attributes, moving and appending files, and NUL characters around texts that
// Windows returns.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// True for Empty, Nothing, a value equal to Empty (the empty string, 0, False, the date 0), a
// missing argument and an array without elements; false for Null and everything else.
bool IsEmptyOrUnDim(const platform::automation::Variant& value, const std::string& callerName = {});

// The part of a Windows path after its last backslash.
std::string GetFileName(const std::string& path);
// The file name without its extension (up to its last point).
std::string GetFileBaseName(const std::string& path);

// The local (or UTC) time of day as hh:mm:ss, with milliseconds as hh:mm:ss,mmm; missing
// separators are ":" and the locale's decimal sign.
std::string GetTime(
    bool localTime, bool withMilliseconds,
    const platform::automation::Variant& hourSeparator = platform::automation::Variant::Missing(),
    const platform::automation::Variant& minuteSeparator = platform::automation::Variant::Missing(),
    const platform::automation::Variant& millisecondSeparator =
        platform::automation::Variant::Missing());

namespace detail {
// The locale's decimal sign as Format shows it: GetTime's separator of the milliseconds.
const std::string& LocaleDecimalMark();
}  // namespace detail

// Copies source to target (skipped for an empty source unless forced) and deletes the source;
// returns whether the copy succeeded. Without force, a missing source raises 53.
bool FileMove(const std::string& source, const std::string& target, bool force, bool& deleteFailed);
// Appends the lines of a text file to the open file fileNo, then deletes the source.
void FileAppend(const std::string& source, std::int16_t fileNo);
// True when a file or folder of that name exists.
bool FileExists(const std::string& name);
// The file's attributes, -1 when it does not exist.
std::int32_t GetWinFileAttributes(const std::string& name);
// The text trimmed of blanks, then of NUL characters at its ends.
platform::automation::Variant TrimNullChars(const std::string& text);

}  // namespace nrvsw
