#pragma once
// Windows services of both libraries: the computer's name and the language ids of message texts.
#include <cstdint>
#include <string>

namespace nrvsw {

// The computer's name, read once per library; empty when the query failed.
std::string CurrentComputerName();
// A Windows language id: subLanguage * 1024 or'ed with the primary language; raises 6 when the
// product leaves the 16-bit range.
std::int16_t MakeLangId(std::int16_t primaryLanguage, std::int16_t subLanguage);

}  // namespace nrvsw
