#pragma once
// The runtime's text functions. Positions are 1-based and lengths count characters (code points of
// the UTF-8 text), so position logic written with them gives the same answer for German text as it
// did over the original's 16-bit strings. Arguments out of range raise error 5 as the runtime does.
//
// The plain functions take and give strings. The ...Var forms take variants and give Null for a
// Null argument, as the runtime's variant functions do; other values are taken as their CStr text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/CompareMode.h"

namespace platform::automation {

class Variant;

// Position of `find` in `text` from character `start` (>= 1), 0 when absent. An empty `find` is
// found at `start` unless `text` is empty or `start` lies past its end.
std::int32_t InStr(std::int32_t start, std::string_view text, std::string_view find,
                   CompareMode mode = CompareMode::Binary);
inline std::int32_t InStr(std::string_view text, std::string_view find,
                          CompareMode mode = CompareMode::Binary) {
  return InStr(1, text, find, mode);
}
// Position of the last `find` that ends at or before character `start` (-1: the end of `text`).
std::int32_t InStrRev(std::string_view text, std::string_view find, std::int32_t start = -1,
                      CompareMode mode = CompareMode::Binary);

std::int32_t Len(std::string_view text);
std::string Left(std::string_view text, std::int32_t length);
std::string Right(std::string_view text, std::int32_t length);
// The rest of `text` from character `start`, or at most `length` characters of it.
std::string Mid(std::string_view text, std::int32_t start);
std::string Mid(std::string_view text, std::int32_t start, std::int32_t length);
// The Mid statement: overwrites characters of `target` from `start` with those of `replacement`
// (at most `length` of them); the length of `target` never changes.
void MidAssign(std::string& target, std::int32_t start, std::string_view replacement);
void MidAssign(std::string& target, std::int32_t start, std::int32_t length,
               std::string_view replacement);

// Blanks (U+0020) only; tabs and other white space stay.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// Replaces up to `count` (-1: all) occurrences of `find`. As in the runtime, the result starts at
// character `start`: the text before it is dropped.
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement,
                    std::int32_t start = 1, std::int32_t count = -1,
                    CompareMode mode = CompareMode::Binary);

// A Variant holding a zero-based String() array of the parts; at most `limit` (-1: all) parts, the
// last holding the rest. Split("") gives the empty array (0 to -1).
Variant Split(std::string_view text, std::string_view delimiter = " ", std::int32_t limit = -1,
              CompareMode mode = CompareMode::Binary);
// The elements of a one-dimensional array (of any element type) as text, separated by `delimiter`.
std::string Join(const Variant& list, std::string_view delimiter = " ");
std::string Join(const std::vector<std::string>& list, std::string_view delimiter = " ");

std::string UCase(std::string_view text);
std::string LCase(std::string_view text);
// -1, 0 or 1.
std::int32_t StrComp(std::string_view a, std::string_view b,
                     CompareMode mode = CompareMode::Binary);

std::string Space(std::int32_t count);
// `count` copies of the first character of `character` (error 5 when it is empty), or of the
// Windows-1252 character `charCode` Mod 256.
std::string String(std::int32_t count, std::string_view character);
std::string String(std::int32_t count, std::int32_t charCode);
// Windows-1252: Chr(128) is "€", Asc("€") is 128; a character the code page lacks gives 63 ("?").
std::string Chr(std::int32_t code);
std::int32_t Asc(std::string_view text);
// Code points: ChrW takes -32768..-1 as the 16-bit value plus 65536, as the runtime does.
std::string ChrW(std::int32_t code);
std::int32_t AscW(std::string_view text);
std::string StrReverse(std::string_view text);

// The Like operator: ? any character, * any run, # a digit, [list] and [!list] with ranges a-z.
// Raises 93 for a malformed pattern.
bool Like(std::string_view text, std::string_view pattern, CompareMode mode = CompareMode::Binary);

// Variant forms with Null propagation; a Null start raises 94, as the runtime does.
Variant InStrVar(const Variant& start, const Variant& text, const Variant& find,
                 CompareMode mode = CompareMode::Binary);
Variant InStrVar(const Variant& text, const Variant& find, CompareMode mode = CompareMode::Binary);
Variant StrCompVar(const Variant& a, const Variant& b, CompareMode mode = CompareMode::Binary);
Variant LenVar(const Variant& v);
Variant LeftVar(const Variant& v, std::int32_t length);
Variant RightVar(const Variant& v, std::int32_t length);
Variant MidVar(const Variant& v, std::int32_t start);
Variant MidVar(const Variant& v, std::int32_t start, std::int32_t length);
Variant TrimVar(const Variant& v);
Variant LTrimVar(const Variant& v);
Variant RTrimVar(const Variant& v);
Variant UCaseVar(const Variant& v);
Variant LCaseVar(const Variant& v);

}  // namespace platform::automation
