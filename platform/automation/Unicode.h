#pragma once
// Text is UTF-8 in std::string. These helpers count and walk characters, convert at the
// Windows-1252 boundary of files and 8-bit entry points, and fold case the way the system's
// comparisons "without regard to case" do (ASCII and Latin-1 letters; ß stays ß).
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::automation {

// Code points of a UTF-8 text; a malformed byte decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
// The code point of the character that starts at byte `at`, as DecodeUtf8 reads it; `length`
// receives its bytes.
char32_t DecodeUtf8At(std::string_view utf8, std::size_t at, std::size_t& length);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

// Number of characters (code points) in a UTF-8 text, counted as DecodeUtf8 reads them.
std::size_t CharCount(std::string_view utf8);
// Number of ASCII bytes from byte `at` on, at most `most`.
std::size_t AsciiRunLength(std::string_view utf8, std::size_t at, std::size_t most = SIZE_MAX);
// Whether the text is ASCII alone: the same bytes in UTF-8 and in the code page.
inline bool IsAscii(std::string_view text) { return AsciiRunLength(text, 0) == text.size(); }
// Bytes taken by the character that starts at byte `at` (1 for a malformed byte).
std::size_t Utf8CharLength(std::string_view utf8, std::size_t at);
// Byte offset at which the character with 0-based number `index` starts; the text's size when
// the text has no more than `index` characters.
std::size_t ByteOffsetOfChar(std::string_view utf8, std::size_t index);

// Whether every character of the text has the one encoding that stands for it (no malformed
// byte, no overlong form): then equal characters are equal bytes, and a match of the bytes of such
// a text starts at a character. `chars` receives the number of characters of such a text.
bool IsCanonicalUtf8(std::string_view utf8);
bool IsCanonicalUtf8(std::string_view utf8, std::size_t& chars);

// Windows-1252 bytes to UTF-8, and back; a character the code page lacks becomes "?".
std::string FromWindows1252(std::string_view bytes);
std::string ToWindows1252(std::string_view utf8);
void AppendWindows1252(std::string& out, std::string_view utf8);
// The Windows-1252 byte of a character, or -1 when the code page lacks it.
int Windows1252ByteOf(char32_t c);
char32_t CharOfWindows1252Byte(unsigned char byte);

char32_t FoldUpper(char32_t c);
char32_t FoldLower(char32_t c);
std::string UpperCase(std::string_view utf8);
std::string LowerCase(std::string_view utf8);
// Equality and three-way order (-1, 0, 1) of two texts compared without regard to case.
bool EqualsNoCase(std::string_view a, std::string_view b);
int CompareNoCase(std::string_view a, std::string_view b);

}  // namespace platform::automation
