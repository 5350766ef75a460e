#pragma once
// Windows' private profile strings (ini files) over the machine's disk, with Windows' rules:
// - a file name that is not a full path lies in the machine's Windows folder;
// - sections and keys are found without regard to case; blanks around keys and values are dropped;
//   a value in matching quotes comes without them; ";" lines are comments;
// - reading a missing key gives the default without its trailing blanks (and the last error 2 when
//   the file is missing);
// - a null section lists the section names, a null key the section's key names, each ended by NUL
//   and the list by a second NUL;
// - a result longer than the buffer is cut: a value to size - 1 characters plus NUL (returning
//   size - 1), a list to size - 2 characters plus two NULs (returning size - 2);
// - writing: a null key deletes the section, a null value deletes the key; other lines stay as they
//   are; the file is written in Windows-1252 with CR LF.
// The buffer arguments behave like the caller's character buffer: the result is written over its
// first characters (the buffer grows to `size` when shorter) and the rest stays as it was.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::win {

using OptionalText = std::optional<std::string_view>;  // nullopt: the null string

std::uint32_t GetPrivateProfileStringA(OptionalText section, OptionalText key,
                                       OptionalText defaultText, std::string& buffer,
                                       std::uint32_t size, std::string_view fileName);
std::uint32_t GetPrivateProfileIntA(std::string_view section, std::string_view key,
                                    std::int32_t defaultValue, std::string_view fileName);
// "key=value<NUL>...<NUL>" of the section.
std::uint32_t GetPrivateProfileSectionA(std::string_view section, std::string& buffer,
                                        std::uint32_t size, std::string_view fileName);
std::uint32_t GetPrivateProfileSectionNamesA(std::string& buffer, std::uint32_t size,
                                             std::string_view fileName);
// Non-zero on success; 0 with the last error set (3 missing folder, 5 read-only, 32 locked).
std::int32_t WritePrivateProfileStringA(OptionalText section, OptionalText key, OptionalText value,
                                        std::string_view fileName);

}  // namespace platform::win
