/*
 * Supplies the low-level readers that the attribute, tag and element parsers call in turn on one
 * shared position. Each collects text until its end byte and stays on it, so the caller decides
 * whether to step over it. Running out of data raises through EndOfData, which does not return.
 */
#include "foundation/XmlUtil.h"

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/win/MessageLoop.h"

namespace nrvsw::XmlUtil {

namespace {

[[noreturn]] void EndOfData(const char* source) {
  platform::automation::Raise(kErrParse, source, "Unexpected end of data");
}

bool IsNameByte(char byte) {
  // Unsigned, because a signed char would make the bytes from 128 up negative and fail the range
  // tests. The gaps at 215 and 247 are the multiplication and division signs.
  const auto b = static_cast<unsigned char>(byte);
  return IsNameStart(byte) || (b >= '0' && b <= '9') || b == 183 || (b >= 192 && b <= 214) ||
         (b >= 216 && b <= 246) || b >= 248;
}

bool EndsName(char byte) {
  return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n' || byte == '=' || byte == ';';
}

// The text of a numeric reference ("#" decimal digits or "#x" hexadecimal digits): the character
// of that code, or the empty text for a code that names none.
std::string NumericReference(std::string_view name) {
  int base = 10;
  name.remove_prefix(1);  // "#"
  if (!name.empty() && (name.front() == 'x' || name.front() == 'X')) {
    base = 16;
    name.remove_prefix(1);
  }
  if (name.empty()) return {};
  std::uint32_t code = 0;
  for (const char c : name) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return {};
    // For "#x41" the code goes from 4 to 4 * 16 + 1 = 65, the letter A. Testing the limit after
    // each digit keeps the next multiplication within 32 bits.
    code = code * base + digit;
    if (code > 0x10FFFF) return {};
  }
  // Zero and the surrogate range are not accepted as characters.
  if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return {};
  std::string text;
  platform::automation::AppendUtf8(text, static_cast<char32_t>(code));
  return text;
}

// The names are compared with case, so "AMP" gives the empty text.
std::string EntityText(std::string_view name) {
  if (name == "amp") return "&";
  if (name == "apos") return "'";
  if (name == "lt") return "<";
  if (name == "gt") return ">";
  if (name == "quot") return "\"";
  if (!name.empty() && name.front() == '#') return NumericReference(name);
  return {};
}

}  // namespace

bool IsNameStart(char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '_' || byte == ':';
}

std::string ByteText(char byte) {
  return platform::automation::FromWindows1252(std::string_view(&byte, 1));
}

// Handlers run here in the middle of a parse, while the elements are only partly filled.
void LetMessagesRun() { platform::win::ProcessPendingMessages(); }

std::string ParseName(XmlBytes data, std::int32_t& position) {
  std::string name;
  bool ended = false;
  for (; position < static_cast<std::int32_t>(data.size()); ++position) {
    const char byte = data[position];
    if (IsNameByte(byte)) {
      // In item id="7" the blank sets ended, and the "i" of "id" returns "item" with the position
      // on that "i".
      if (ended) return name;
      name += ByteText(byte);
    } else if (EndsName(byte)) {
      ended = true;
    } else if (byte == '"' || byte == '\'' || byte == '>') {
      return name;
    }
  }
  EndOfData("ParseName");
}

std::string ParseValue(XmlBytes data, std::int32_t& position) {
  const char quote = data[position];
  std::string value;
  for (++position; position < static_cast<std::int32_t>(data.size()); ++position) {
    const char byte = data[position];
    // Only the quote that opened the value closes it, so the other kind is kept as content.
    if (byte == quote) return value;
    value += ByteText(byte);
  }
  EndOfData("ParseValue");
}

std::string DecodeEscape(XmlBytes data, std::int32_t& position) {
  std::string name;
  for (++position; position < static_cast<std::int32_t>(data.size()); ++position) {
    const char byte = data[position];
    if (byte == ';') return EntityText(name);
    // Kept as a raw byte: the name is only compared with ASCII names and digits, never returned.
    name += byte;
  }
  EndOfData("DecodeEscape");
}

}  // namespace nrvsw::XmlUtil
