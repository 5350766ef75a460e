// Character codes and repeated characters.
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"

namespace platform::automation {

namespace {

[[noreturn]] void InvalidArgument() { Raise(err::kInvalidProcedureCall); }

// The sign check must come first: a negative count cast to size_t would ask reserve for an
// enormous size. A count of 0 gives an empty string.
std::string Repeat(std::int32_t count, std::string_view character) {
  if (count < 0) InvalidArgument();
  std::string out;
  out.reserve(static_cast<std::size_t>(count) * character.size());
  for (std::int32_t i = 0; i < count; ++i) out += character;
  return out;
}

// Decodes the bytes of the first character only, however long the text. A malformed first byte
// reads as U+FFFD, so AscW gives 65533 and Asc gives 63.
char32_t FirstChar(std::string_view text) {
  if (text.empty()) InvalidArgument();
  return DecodeUtf8(text.substr(0, Utf8CharLength(text, 0)))[0];
}

}  // namespace

std::string Space(std::int32_t count) { return Repeat(count, " "); }

std::string String(std::int32_t count, std::string_view character) {
  if (count < 0) InvalidArgument();
  // Must precede Utf8CharLength, which reads the byte at 0 without a bounds check.
  if (character.empty()) InvalidArgument();
  return Repeat(count, character.substr(0, Utf8CharLength(character, 0)));
}

std::string String(std::int32_t count, std::int32_t charCode) {
  if (count < 0 || charCode < 0) InvalidArgument();
  // 321 % 256 is 65, so the copies are of "A". Negative codes are refused above because % would
  // keep their sign and Chr would raise anyway.
  return Repeat(count, Chr(charCode % 256));
}

std::string Chr(std::int32_t code) {
  if (code < 0 || code > 255) InvalidArgument();
  std::string out;
  AppendUtf8(out, CharOfWindows1252Byte(static_cast<unsigned char>(code)));
  return out;
}

std::int32_t Asc(std::string_view text) {
  int byte = Windows1252ByteOf(FirstChar(text));
  return byte < 0 ? '?' : byte;
}

std::string ChrW(std::int32_t code) {
  // -1 becomes 65535, while -10179 becomes 0xD83D, a surrogate half, and raises below.
  if (code >= -32768 && code < 0) code += 65536;
  // Surrogate halves have no UTF-8 form of their own.
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) InvalidArgument();
  std::string out;
  AppendUtf8(out, static_cast<char32_t>(code));
  return out;
}

std::int32_t AscW(std::string_view text) { return static_cast<std::int32_t>(FirstChar(text)); }

std::string StrReverse(std::string_view text) {
  // Moves whole characters, so multi-byte ones keep their byte order.
  std::string out(text.size(), '\0');
  // Start of the part already filled, moving down from the back. For "aé" (3 bytes), "a" lands at
  // 2 and "é" at 0.
  std::size_t end = text.size();
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = Utf8CharLength(text, i);
    end -= length;
    text.copy(out.data() + end, length, i);
    i += length;
  }
  return out;
}

}  // namespace platform::automation
