#include "platform/automation/Strings.h"

#include <algorithm>
#include <cstring>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/ShortCopies.h"
#include "platform/automation/Unicode.h"
#include "platform/automation/Utf8Internal.h"
#include "platform/automation/Variant.h"

namespace platform::automation {

namespace {

[[noreturn]] void InvalidArgument() { Raise(err::kInvalidProcedureCall); }

// A text as characters for searching, folded to upper case for text comparison, with the byte
// offset of every character (and the text's size after the last) so that results are cut from
// the original bytes.
struct CharText {
  std::u32string chars;
  std::vector<std::size_t> at;

  std::size_t Count() const { return chars.size(); }
};

std::u32string Fold(std::u32string chars, CompareMode mode) {
  if (mode == CompareMode::Text)
    for (char32_t& c : chars) c = FoldUpper(c);
  return chars;
}

std::u32string Chars(std::string_view text, CompareMode mode) {
  return Fold(DecodeUtf8(text), mode);
}

CharText Index(std::string_view text, CompareMode mode) {
  CharText t{Chars(text, mode), {}};
  t.at.reserve(t.chars.size() + 1);
  for (std::size_t i = 0; i < text.size(); i += Utf8CharLength(text, i)) t.at.push_back(i);
  t.at.push_back(text.size());
  return t;
}

std::string_view Slice(std::string_view text, const CharText& t, std::size_t from, std::size_t to) {
  return text.substr(t.at[from], t.at[to] - t.at[from]);
}

// A text of fewer than sixteen bytes as a string, in the string's own buffer: made at a fixed
// length, which the compiler copies without a call, its bytes written in and cut to their
// number. Written in place, not through a buffer of its own, which would be read back wider than
// it was written.
std::string ShortText(std::string_view text) {
  static constexpr char kBlanks[16] = "               ";
  std::string out(kBlanks, 15);
  CopyFewBytes(out.data(), text.data(), text.size());
  out.erase(text.size());
  return out;
}

// Out of line, so that a short slice saves no registers for the call into the C library.
[[gnu::noinline]] std::string LongText(std::string_view text) { return std::string(text); }

// A slice as a string.
std::string TextOf(std::string_view slice) {
  return slice.size() < 16 ? ShortText(slice) : LongText(slice);
}

// Byte length of the first `count` characters of `text`.
std::size_t BytesOf(std::string_view text, std::int32_t count) {
  return ByteOffsetOfChar(text, static_cast<std::size_t>(count));
}

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Whether searching the bytes finds what searching the characters finds: both texts canonical for
// a binary search; for a search without regard to case an ASCII text sought (folding never maps a
// letter beyond ASCII onto ASCII or back).
bool FindSearchable(std::string_view find, CompareMode mode) {
  return mode == CompareMode::Binary ? IsCanonicalUtf8(find) : IsAscii(find);
}
bool BytesSearchable(std::string_view text, std::string_view find, CompareMode mode) {
  return IsCanonicalUtf8(text) && FindSearchable(find, mode);
}

// Characters of a canonical text: its bytes but its continuation bytes.
std::size_t CanonicalCharCount(std::string_view text) {
  std::size_t chars = 0;
  for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return chars;
}

// A binary InStr from the character numbered `from` (0-based) that starts `rest`, decided by one
// read of its blocks (see FindCountingChars); -1 where that read does not decide.
std::int32_t InStrByBlocks(std::size_t from, std::string_view rest, std::string_view find) {
  const FoundChars found = FindCountingChars(rest, find);
  if (!found.decided) return -1;
  if (found.before != SIZE_MAX) return static_cast<std::int32_t>(from + found.before + 1);
  // No match in a canonical text: none of the characters either, when the text sought is canonical.
  return IsCanonicalUtf8(find) ? 0 : -1;
}

// Whether InStr goes to the blocks at once: for a binary search from the first character, the
// usual call (a text shorter than a block or an empty text sought is left undecided there).
bool ByBlocksFirst(std::int32_t start, CompareMode mode) {
  return start == 1 && mode == CompareMode::Binary;
}

// InStr on the bytes; -1 where the bytes do not decide and the characters must be searched. The
// text is read as characters only up to the start and, from there, through the first match.
std::int32_t InStrBytes(std::int32_t start, std::string_view text, std::string_view find,
                        CompareMode mode) {
  const std::size_t from = static_cast<std::size_t>(start) - 1;
  // Walked as DecodeUtf8 reads the text, so the characters after the start are those of the rest.
  const std::size_t fromByte = from == 0 ? 0 : ByteOffsetOfChar(text, from);
  // Short of the text's end the start was reached; at the end the text may hold fewer characters.
  const std::size_t counted = fromByte < text.size() ? from : CharCount(text);
  if (find.empty()) return counted == from ? start : 0;
  if (counted < from || fromByte == text.size()) return 0;
  // Folding never maps a letter beyond ASCII onto ASCII or back: only an ASCII text sought is
  // found by folding bytes.
  if (mode == CompareMode::Text && !IsAscii(find)) return -1;
  const auto rest = text.substr(fromByte);
  // A text shorter than a block is left undecided there: not worth the call. InStr has tried
  // them for its usual call.
  if (mode == CompareMode::Binary && rest.size() >= 16 && !ByBlocksFirst(start, mode)) {
    if (const std::int32_t at = InStrByBlocks(from, rest, find); at >= 0) return at;
  }
  std::size_t at = std::string_view::npos;
  if (mode == CompareMode::Binary) {
    at = rest.find(find);
  } else {
    const auto hit = std::search(rest.begin(), rest.end(), find.begin(), find.end(),
                                 [](char a, char b) { return AsciiUpper(a) == AsciiUpper(b); });
    if (hit != rest.end()) at = static_cast<std::size_t>(hit - rest.begin());
  }
  // Without a match, "no match" holds for the characters when both texts are canonical.
  if (at == std::string_view::npos)
    return FindSearchable(find, mode) && IsCanonicalUtf8(rest) ? 0 : -1;
  // With one, the bytes before it and the match are checked in one read: canonical, with the match
  // starting a character, both are canonical (so an earlier match of the characters would be one
  // of the bytes), and the characters before the match are those of both less those of the match.
  std::size_t through = 0;
  if ((static_cast<unsigned char>(rest[at]) & 0xC0) == 0x80 ||
      !IsCanonicalUtf8(rest.substr(0, at + find.size()), through)) {
    return -1;
  }
  const std::size_t before = through - CanonicalCharCount(rest.substr(at, find.size()));
  return static_cast<std::int32_t>(from + before + 1);
}

// Replace from the first character on the bytes: for canonical texts a byte match is a character
// match, so the result is the same without indexing the characters.
std::string ReplaceBytes(std::string_view text, std::string_view find, std::string_view replacement,
                         std::int32_t count) {
  std::string out;
  std::size_t copied = 0;
  for (std::int32_t done = 0; count == -1 || done < count; ++done) {
    const std::size_t pos = text.find(find, copied);
    if (pos == std::string_view::npos) break;
    out.append(text.substr(copied, pos - copied));
    out.append(replacement);
    copied = pos + find.size();
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace

// --- Searching ------------------------------------------------------------------------------

namespace {
// Out of line, so that the usual call saves no registers for the others.
[[gnu::noinline]] std::int32_t InStrAnyCall(std::int32_t start, std::string_view text,
                                            std::string_view find, CompareMode mode) {
  if (start < 1) InvalidArgument();
  if (text.empty()) return 0;
  if (const std::int32_t at = InStrBytes(start, text, find, mode); at >= 0) return at;
  std::u32string chars = Chars(text, mode);
  std::size_t from = static_cast<std::size_t>(start) - 1;
  if (find.empty()) return from <= chars.size() ? start : 0;
  if (from >= chars.size()) return 0;
  std::size_t pos = chars.find(Chars(find, mode), from);
  return pos == std::u32string::npos ? 0 : static_cast<std::int32_t>(pos + 1);
}
}  // namespace

namespace {
// The usual call where its read of the blocks finds no match.
std::int32_t InStrFromFirstUndecided(std::string_view text, std::string_view find, bool matchless) {
  // No match in a canonical text: none of the characters either, when the text sought is canonical.
  if (matchless && IsCanonicalUtf8(find)) return 0;
  return InStrAnyCall(1, text, find, CompareMode::Binary);
}
}  // namespace

std::int32_t InStr(std::int32_t start, std::string_view text, std::string_view find,
                   CompareMode mode) {
  if (ByBlocksFirst(start, mode)) return FindCharPosition(text, find, InStrFromFirstUndecided);
  return InStrAnyCall(start, text, find, mode);
}

std::int32_t InStrRev(std::string_view text, std::string_view find, std::int32_t start,
                      CompareMode mode) {
  if (start == 0 || start < -1) InvalidArgument();
  if (text.empty()) return 0;
  std::u32string chars = Chars(text, mode);
  std::size_t last = start == -1 ? chars.size() : static_cast<std::size_t>(start);
  if (last > chars.size()) return 0;
  if (find.empty()) return static_cast<std::int32_t>(last);
  std::u32string wanted = Chars(find, mode);
  if (wanted.size() > last) return 0;
  std::size_t pos = chars.rfind(wanted, last - wanted.size());
  return pos == std::u32string::npos ? 0 : static_cast<std::int32_t>(pos + 1);
}

// --- Pieces ---------------------------------------------------------------------------------

std::int32_t Len(std::string_view text) { return static_cast<std::int32_t>(CharCount(text)); }

std::string Left(std::string_view text, std::int32_t length) {
  if (length < 0) InvalidArgument();
  return std::string(text.substr(0, BytesOf(text, length)));
}

std::string Right(std::string_view text, std::int32_t length) {
  if (length < 0) InvalidArgument();
  std::int32_t count = Len(text);
  if (length >= count) return std::string(text);
  return std::string(text.substr(BytesOf(text, count - length)));
}

std::string Mid(std::string_view text, std::int32_t start) {
  if (start < 1) InvalidArgument();
  return std::string(text.substr(BytesOf(text, start - 1)));
}

std::string Mid(std::string_view text, std::int32_t start, std::int32_t length) {
  if (start < 1 || length < 0) InvalidArgument();
  return TextOf(
      CharSlice(text, static_cast<std::size_t>(start) - 1, static_cast<std::size_t>(length)));
}

void MidAssign(std::string& target, std::int32_t start, std::string_view replacement) {
  MidAssign(target, start, INT32_MAX, replacement);
}

void MidAssign(std::string& target, std::int32_t start, std::int32_t length,
               std::string_view replacement) {
  std::int32_t count = Len(target);
  if (start < 1 || length < 0 || start > count) InvalidArgument();
  std::int32_t n = std::min({length, Len(replacement), count - start + 1});
  std::size_t from = BytesOf(target, start - 1);
  std::size_t bytes = BytesOf(std::string_view(target).substr(from), n);
  target.replace(from, bytes, replacement.substr(0, BytesOf(replacement, n)));
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string LTrim(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

// --- Replacing, splitting, joining ----------------------------------------------------------

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement,
                    std::int32_t start, std::int32_t count, CompareMode mode) {
  if (start < 1 || count < -1) InvalidArgument();
  if (start == 1 && mode == CompareMode::Binary && !find.empty() &&
      BytesSearchable(text, find, mode)) {
    return ReplaceBytes(text, find, replacement, count);
  }
  CharText t = Index(text, mode);
  std::size_t from = static_cast<std::size_t>(start) - 1;
  if (from >= t.Count()) return std::string();
  if (find.empty() || count == 0) return std::string(Slice(text, t, from, t.Count()));
  std::u32string wanted = Chars(find, mode);
  std::string out;
  std::size_t copied = from;
  for (std::int32_t done = 0; count == -1 || done < count; ++done) {
    std::size_t pos = t.chars.find(wanted, from);
    if (pos == std::u32string::npos) break;
    out += Slice(text, t, copied, pos);
    out += replacement;
    from = copied = pos + wanted.size();
  }
  out += Slice(text, t, copied, t.Count());
  return out;
}

Variant Split(std::string_view text, std::string_view delimiter, std::int32_t limit,
              CompareMode mode) {
  if (limit < -1) InvalidArgument();
  std::vector<std::string_view> parts;
  if (!text.empty() && limit != 0) {
    CharText t = Index(text, mode);
    std::u32string wanted = Chars(delimiter, mode);
    std::size_t from = 0;
    while (!wanted.empty() && (limit == -1 || parts.size() + 1 < static_cast<std::size_t>(limit))) {
      std::size_t pos = t.chars.find(wanted, from);
      if (pos == std::u32string::npos) break;
      parts.push_back(Slice(text, t, from, pos));
      from = pos + wanted.size();
    }
    parts.push_back(Slice(text, t, from, t.Count()));
  }
  SafeArray array(VarType::String, {ArrayBound{0, static_cast<std::int32_t>(parts.size())}});
  for (std::size_t i = 0; i < parts.size(); ++i)
    array.Set(static_cast<std::int32_t>(i), Variant(parts[i]));
  return Variant(std::move(array));
}

std::string Join(const Variant& list, std::string_view delimiter) {
  if (!list.IsArray()) Raise(err::kTypeMismatch);
  const SafeArray& array = list.AsArray();
  if (!array.IsDimensioned()) return std::string();
  if (array.Dimensions() != 1) InvalidArgument();
  std::string out;
  bool first = true;
  for (const Variant& element : array.Elements()) {
    if (!first) out += delimiter;
    first = false;
    out += element.IsString() ? element.AsString() : CStr(element);
  }
  return out;
}

std::string Join(const std::vector<std::string>& list, std::string_view delimiter) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += delimiter;
    out += list[i];
  }
  return out;
}

// --- Case and comparison --------------------------------------------------------------------

std::string UCase(std::string_view text) { return UpperCase(text); }
std::string LCase(std::string_view text) { return LowerCase(text); }

std::int32_t StrComp(std::string_view a, std::string_view b, CompareMode mode) {
  if (mode == CompareMode::Text) return CompareNoCase(a, b);
  int order = Chars(a, mode).compare(Chars(b, mode));
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace platform::automation
