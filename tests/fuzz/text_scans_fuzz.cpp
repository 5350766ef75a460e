// The text functions' scans, read every way the processor can (a byte or word at a time, blocks
// of sixteen bytes, blocks of thirty-two): characters counted and sliced, InStr, comparison
// without case and the check of canonical UTF-8 give what a plain reading of the characters
// gives, one character after another. The input is a text, a zero byte, a text sought; the first
// two bytes choose where slices and searches start.
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/automation/Utf8Internal.h"

namespace {

namespace pa = platform::automation;
using pa::BlockScans;

unsigned Byte(std::string_view s, std::size_t at) { return static_cast<unsigned char>(s[at]); }

// The plain reading: a lead byte and all its continuation bytes are a character, any other byte
// is one alone (a stray continuation byte, a lead cut short, F8..FF).
std::size_t PlainLength(std::string_view s, std::size_t at) {
  const unsigned b = Byte(s, at);
  const std::size_t extra = b >= 0xC0 && b < 0xE0   ? 1
                            : b >= 0xE0 && b < 0xF0 ? 2
                            : b >= 0xF0 && b < 0xF8 ? 3
                                                    : 0;
  for (std::size_t k = 1; k <= extra; ++k)
    if (at + k >= s.size() || (Byte(s, at + k) & 0xC0) != 0x80) return 1;
  return extra + 1;
}

// The byte offset of each character, and the text's size after them.
std::vector<std::size_t> PlainStarts(std::string_view s) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); i += PlainLength(s, i)) starts.push_back(i);
  starts.push_back(s.size());
  return starts;
}

char32_t PlainChar(std::string_view s, std::size_t at, std::size_t length) {
  const unsigned b = Byte(s, at);
  if (length == 1) return b < 0x80 ? b : 0xFFFD;
  char32_t c = b & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) c = c << 6 | (Byte(s, at + k) & 0x3F);
  return c;
}

std::u32string PlainChars(std::string_view s) {
  std::u32string chars;
  for (std::size_t i = 0, n = 0; i < s.size(); i += n) {
    n = PlainLength(s, i);
    chars.push_back(PlainChar(s, i, n));
  }
  return chars;
}

// Canonical: no stray or cut byte, no overlong form, no lead past F7.
bool PlainCanonical(std::string_view s, std::size_t& chars) {
  chars = 0;
  for (std::size_t i = 0; i < s.size(); ++chars) {
    const std::size_t n = PlainLength(s, i);
    const unsigned b = Byte(s, i);
    if (b >= 0x80 && n == 1) return false;
    if (b == 0xC0 || b == 0xC1) return false;
    if ((b == 0xE0 && Byte(s, i + 1) < 0xA0) || (b == 0xF0 && Byte(s, i + 1) < 0x90)) return false;
    i += n;
  }
  return true;
}

// Whether a text holds only ASCII and canonical two-byte characters.
bool PlainTwoByteText(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = PlainLength(s, i);
    const unsigned b = Byte(s, i);
    if (b >= 0x80 && (n != 2 || b < 0xC2)) return false;
    i += n;
  }
  return true;
}

int PlainCompareNoCase(std::string_view a, std::string_view b) {
  std::u32string x = PlainChars(a), y = PlainChars(b);
  for (char32_t& c : x) c = pa::FoldUpper(c);
  for (char32_t& c : y) c = pa::FoldUpper(c);
  return x == y ? 0 : x < y ? -1 : 1;
}

std::int32_t PlainInStr(std::int32_t start, std::string_view text, std::string_view find) {
  const std::u32string chars = PlainChars(text);
  const auto from = static_cast<std::size_t>(start - 1);
  if (text.empty()) return 0;
  if (find.empty()) return from <= chars.size() ? start : 0;
  const std::size_t at =
      from > chars.size() ? std::u32string::npos : chars.find(PlainChars(find), from);
  return at == std::u32string::npos ? 0 : static_cast<std::int32_t>(at + 1);
}

// Letters of ASCII in the other case: a text that agrees with the first without case.
std::string SwappedCase(std::string_view s) {
  std::string swapped(s);
  for (char& c : swapped)
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') c ^= 0x20;
  return swapped;
}

[[noreturn]] void Differs(const char* what, BlockScans scans, std::size_t got, std::size_t plain) {
  const char* names[] = {"scalar", "sse2", "avx2"};
  nrvfuzz::Broken(std::string(what) + " read " + names[static_cast<int>(scans)] + " gives " +
                      std::to_string(got) + ", the plain reading " + std::to_string(plain),
                  {});
}

void CheckSame(const char* what, BlockScans scans, std::size_t got, std::size_t plain) {
  if (got != plain) Differs(what, scans, got, plain);
}

void CheckScans(BlockScans scans, std::string_view text, std::string_view find, std::size_t first,
                std::size_t count) {
  const std::vector<std::size_t> starts = PlainStarts(text);
  const std::size_t chars = starts.size() - 1;
  CheckSame("CharCount", scans, pa::CharCount(text), chars);
  CheckSame("Len", scans, static_cast<std::size_t>(pa::Len(text)), chars);
  const std::size_t taken = std::min(count, chars + 1);
  for (const std::size_t k : {first, first + taken, chars, chars + 1}) {
    CheckSame("ByteOffsetOfChar", scans, pa::ByteOffsetOfChar(text, k), starts[std::min(k, chars)]);
  }
  // A slice from a character near the start, or one far into the text.
  for (const std::size_t from : {first, first * 9}) {
    const std::string_view slice = pa::CharSlice(text, from, count);
    const std::size_t begin = starts[std::min(from, chars)],
                      end = starts[std::min(from + taken, chars)];
    if (!slice.empty() && slice.data() != text.data() + begin)
      Differs("CharSlice's start", scans, static_cast<std::size_t>(slice.data() - text.data()),
              begin);
    CheckSame("CharSlice's length", scans, slice.size(), end - begin);
    const auto midLength = static_cast<std::int32_t>(std::min<std::size_t>(count, INT32_MAX));
    nrvfuzz::ExpectSame("Mid", pa::Mid(text, static_cast<std::int32_t>(from + 1), midLength),
                        text.substr(begin, end - begin));
  }

  std::size_t canonicalChars = 0, plainChars = 0;
  const bool canonical = pa::IsCanonicalUtf8(text, canonicalChars);
  CheckSame("IsCanonicalUtf8", scans, canonical, PlainCanonical(text, plainChars));
  if (canonical) CheckSame("the characters of a canonical text", scans, canonicalChars, plainChars);

  const std::string swapped = SwappedCase(text);
  CheckSame("CompareNoCase of the text in the other case", scans,
            static_cast<std::size_t>(pa::CompareNoCase(text, swapped) + 1), 1);
  CheckSame("CompareNoCase", scans, static_cast<std::size_t>(pa::CompareNoCase(text, find) + 1),
            static_cast<std::size_t>(PlainCompareNoCase(text, find) + 1));
  // Agreeing but for case up to the other text's last character.
  const std::string shorter = swapped.substr(0, starts[chars > 0 ? chars - 1 : 0]);
  CheckSame("CompareNoCase of a shorter text", scans,
            static_cast<std::size_t>(pa::CompareNoCase(text, shorter) + 1),
            static_cast<std::size_t>(PlainCompareNoCase(text, shorter) + 1));

  // The search that counts characters decides only where the text through the match, or without
  // one the whole text, is ASCII and canonical two-byte characters; there it is right.
  const pa::FoundChars found = pa::FindCountingChars(text, find);
  if (found.decided) {
    const std::size_t at = text.find(find);
    const std::string_view through =
        text.substr(0, at == std::string_view::npos ? text.size() : at + find.size());
    if (!PlainTwoByteText(through))
      Differs("FindCountingChars decided on a text it cannot", scans, 0, 0);
    std::size_t before = SIZE_MAX;
    if (at != std::string_view::npos) before = PlainChars(text.substr(0, at)).size();
    CheckSame("FindCountingChars", scans, found.before, before);
  }
  for (const std::int32_t start : {1, static_cast<std::int32_t>(first + 1)}) {
    CheckSame("InStr", scans, static_cast<std::size_t>(pa::InStr(start, text, find)),
              static_cast<std::size_t>(PlainInStr(start, text, find)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // A count of 255 stands for all the characters there are.
  const std::size_t first = data[0] % 64, count = data[1] == 255 ? SIZE_MAX : data[1];
  const auto [text, find] = nrvfuzz::TwoParts(nrvfuzz::Bytes(data + 2, size - 2));
  // InStr without case gives one answer whichever way the scans read.
  std::int32_t withoutCase = -1;
  for (const BlockScans scans : {BlockScans::Scalar, BlockScans::Sse2, BlockScans::Avx2}) {
    if (pa::UseBlockScans(scans) != scans) continue;
    CheckScans(scans, text, find, first, count);
    const std::int32_t found = pa::InStr(1, text, find, pa::CompareMode::Text);
    if (withoutCase >= 0)
      CheckSame("InStr without case", scans, static_cast<std::size_t>(found),
                static_cast<std::size_t>(withoutCase));
    withoutCase = found;
  }
  pa::UseBlockScans(pa::ProcessorBlockScans());
  return 0;
}
