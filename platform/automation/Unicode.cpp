#include "platform/automation/Unicode.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace platform::automation {

namespace {
// Windows-1252 bytes 0x80..0x9F; 0 marks a byte the code page leaves undefined.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

namespace {
// The length of the character at `at`; inline here so that counting a mostly ASCII text makes no
// call per character.
inline std::size_t CharLengthAt(std::string_view s, std::size_t at) {
  unsigned char b = static_cast<unsigned char>(s[at]);
  if (b < 0x80) return 1;
  std::size_t extra = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 4;
  if (extra == 4 || at + extra >= s.size()) return 1;  // stray or truncated
  for (std::size_t k = 1; k <= extra; ++k)
    if ((static_cast<unsigned char>(s[at + k]) & 0xC0) != 0x80) return 1;
  return extra + 1;
}
}  // namespace

std::size_t Utf8CharLength(std::string_view s, std::size_t at) { return CharLengthAt(s, at); }

char32_t DecodeUtf8At(std::string_view s, std::size_t at, std::size_t& length) {
  length = CharLengthAt(s, at);
  unsigned char b = static_cast<unsigned char>(s[at]);
  if (length == 1) return b < 0x80 ? b : 0xFFFD;  // a malformed byte reads as the replacement character
  char32_t c = b & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
  return c;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0, len = 0; i < s.size(); i += len) out.push_back(DecodeUtf8At(s, i, len));
  return out;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

namespace {
// Inline here, so that walking a text makes no call per run.
// Which byte, in memory order, of a word read from memory is the first with its high bit set
// (`high` holds those bits alone, at least one).
inline std::size_t FirstHighByte(std::uint64_t high) {
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<std::size_t>(std::countr_zero(high)) / 8;
  } else {
    return static_cast<std::size_t>(std::countl_zero(high)) / 8;
  }
}

inline std::size_t AsciiRun(std::string_view s, std::size_t at, std::size_t most = SIZE_MAX) {
  const std::size_t end = at + std::min(most, s.size() - at);
  std::size_t i = at;
  // Eight bytes at a time while none has its high bit set; in a word with one, the run ends at
  // its first such byte.
  for (std::uint64_t word; i + 8 <= end; i += 8) {
    std::memcpy(&word, s.data() + i, 8);
    if (const std::uint64_t high = word & UINT64_C(0x8080808080808080)) {
      return i + FirstHighByte(high) - at;
    }
  }
  while (i < end && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i - at;
}
}  // namespace

std::size_t AsciiRunLength(std::string_view s, std::size_t at, std::size_t most) {
  return AsciiRun(s, at, most);
}

std::size_t CharCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) {
    const std::size_t run = AsciiRun(s, i);
    n += run;
    i += run;
    if (i == s.size()) break;
    i += CharLengthAt(s, i);
  }
  return n;
}

std::size_t ByteOffsetOfChar(std::string_view s, std::size_t index) {
  std::size_t i = 0;
  while (i < s.size() && index > 0) {
    const std::size_t run = AsciiRun(s, i, index);
    i += run;
    index -= run;
    if (i == s.size() || index == 0) break;
    i += CharLengthAt(s, i);
    --index;
  }
  return i;
}

char32_t CharOfWindows1252Byte(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) {
    char32_t c = kHighControls[byte - 0x80];
    return c ? c : byte;  // undefined bytes map to the C1 control of the same number
  }
  return byte;
}

int Windows1252ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == c) return 0x80 + i;
  if (c >= 0x80 && c < 0xA0 && kHighControls[c - 0x80] == 0) return static_cast<int>(c);
  return -1;
}

std::string FromWindows1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // ASCII runs are the same bytes in both encodings.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::size_t run = AsciiRun(bytes, i);
    out.append(bytes.substr(i, run));
    i += run;
    if (i == bytes.size()) break;
    AppendUtf8(out, CharOfWindows1252Byte(static_cast<unsigned char>(bytes[i])));
  }
  return out;
}

std::string ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // ASCII runs are the same bytes in both encodings: copied whole, only other characters decoded.
  for (std::size_t i = 0, len = 0; i < utf8.size(); i += len) {
    const std::size_t run = AsciiRun(utf8, i);
    out.append(utf8.substr(i, run));
    i += run;
    if (i == utf8.size()) break;
    const int b = Windows1252ByteOf(DecodeUtf8At(utf8, i, len));
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

char32_t FoldUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c == 0x161 || c == 0x153 || c == 0x17E) return c - 1;
  return c;
}

char32_t FoldLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c == 0x160 || c == 0x152 || c == 0x17D) return c + 1;
  return c;
}

namespace {
// Folds a text character by character: ASCII bytes in place, other characters decoded, folded
// and encoded again (a malformed byte becomes U+FFFD, as DecodeUtf8 reads it).
template <char32_t (*Fold)(char32_t)>
std::string FoldCase(std::string_view utf8) {
  std::string out(utf8.size(), '\0');
  std::size_t o = 0;
  std::size_t i = 0;
  for (; i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b >= 0x80) break;
    out[o++] = static_cast<char>(Fold(b));
  }
  if (i == utf8.size()) return out;
  out.resize(o);
  for (std::size_t len = 0; i < utf8.size(); i += len) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(Fold(b)));
      len = 1;
    } else {
      AppendUtf8(out, Fold(DecodeUtf8At(utf8, i, len)));
    }
  }
  return out;
}
}  // namespace

std::string UpperCase(std::string_view utf8) { return FoldCase<FoldUpper>(utf8); }

std::string LowerCase(std::string_view utf8) { return FoldCase<FoldLower>(utf8); }

// Walks both texts character by character, decoding in place: a comparison allocates nothing, and
// ASCII letters (the usual case of names and paths) fold without decoding.
namespace {
constexpr std::uint64_t kHighBits = UINT64_C(0x8080808080808080);
constexpr std::uint64_t EachByte(std::uint8_t b) { return UINT64_C(0x0101010101010101) * b; }

// Eight ASCII bytes with a..z made upper case; no byte carries into the next, as none exceeds 0x7F.
std::uint64_t AsciiUpperWord(std::uint64_t word) {
  const std::uint64_t fromA = word + EachByte(0x80 - 'a');      // high bit: byte >= 'a'
  const std::uint64_t beyondZ = word + EachByte(0x80 - 'z' - 1);  // high bit: byte > 'z'
  return word - ((fromA & ~beyondZ & kHighBits) >> 2);          // 0x80 >> 2 is the 32 between cases
}

// Skips the eight-byte blocks at which both texts hold the same ASCII letters but for case.
void SkipEqualAsciiBlocks(std::string_view a, std::string_view b, std::size_t& i, std::size_t& j) {
  for (std::uint64_t x, y; i + 8 <= a.size() && j + 8 <= b.size(); i += 8, j += 8) {
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + j, 8);
    if (((x | y) & kHighBits) != 0 || AsciiUpperWord(x) != AsciiUpperWord(y)) return;
  }
}
}  // namespace

int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    SkipEqualAsciiBlocks(a, b, i, j);
    if (i == a.size() || j == b.size()) break;
    char32_t cx, cy;
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[j]);
    if (x < 0x80 && y < 0x80) {
      cx = x >= 'a' && x <= 'z' ? x - 32 : x;
      cy = y >= 'a' && y <= 'z' ? y - 32 : y;
      ++i;
      ++j;
    } else {
      std::size_t lx = 0, ly = 0;
      cx = FoldUpper(DecodeUtf8At(a, i, lx));
      cy = FoldUpper(DecodeUtf8At(b, j, ly));
      i += lx;
      j += ly;
    }
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  const bool aDone = i >= a.size(), bDone = j >= b.size();
  return aDone && bDone ? 0 : (aDone ? -1 : 1);
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

}  // namespace platform::automation
