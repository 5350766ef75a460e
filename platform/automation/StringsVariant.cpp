// The variant forms of the text functions: Null in, Null out.
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Variant.h"

namespace platform::automation {

namespace {

std::string TextOf(const Variant& v) { return v.IsString() ? v.AsString() : CStr(v); }

// Tests for Null before calling f, so the other arguments go unchecked then: LeftVar of Null with
// length -1 gives Null, not an error. Any other value comes back as a string, so LeftVar of the
// number 123 with length 2 gives "12".
template <typename F>
Variant TextOrNull(const Variant& v, F f) {
  if (v.IsNull()) return Variant::Null();
  return Variant(f(TextOf(v)));
}

}  // namespace

Variant InStrVar(const Variant& start, const Variant& text, const Variant& find, CompareMode mode) {
  if (start.IsNull()) Raise(err::kInvalidUseOfNull);
  // Converted before the Null test on the texts, so a start that CLng rejects raises even when
  // text or find is Null. The range is checked only in InStr, so a start of 0 with a Null text
  // still gives Null.
  std::int32_t from = CLng(start);
  if (text.IsNull() || find.IsNull()) return Variant::Null();
  return Variant::Long(InStr(from, TextOf(text), TextOf(find), mode));
}

Variant InStrVar(const Variant& text, const Variant& find, CompareMode mode) {
  return InStrVar(Variant::Long(1), text, find, mode);
}

Variant StrCompVar(const Variant& a, const Variant& b, CompareMode mode) {
  if (a.IsNull() || b.IsNull()) return Variant::Null();
  // StrComp gives only -1, 0 or 1, so the narrowing to 16 bits loses nothing.
  return Variant::Integer(static_cast<std::int16_t>(StrComp(TextOf(a), TextOf(b), mode)));
}

// Handles Null itself because TextOrNull is used for string results and this one is a Long. A
// number is measured by its text: 123 gives 3.
Variant LenVar(const Variant& v) {
  if (v.IsNull()) return Variant::Null();
  return Variant::Long(Len(TextOf(v)));
}

Variant LeftVar(const Variant& v, std::int32_t length) {
  // Capturing length by reference is sound because TextOrNull calls the lambda before it returns
  // and does not keep it.
  return TextOrNull(v, [&](const std::string& s) { return Left(s, length); });
}

Variant RightVar(const Variant& v, std::int32_t length) {
  return TextOrNull(v, [&](const std::string& s) { return Right(s, length); });
}

Variant MidVar(const Variant& v, std::int32_t start) {
  return TextOrNull(v, [&](const std::string& s) { return Mid(s, start); });
}

Variant MidVar(const Variant& v, std::int32_t start, std::int32_t length) {
  return TextOrNull(v, [&](const std::string& s) { return Mid(s, start, length); });
}

Variant TrimVar(const Variant& v) {
  return TextOrNull(v, [](const std::string& s) { return Trim(s); });
}
Variant LTrimVar(const Variant& v) {
  return TextOrNull(v, [](const std::string& s) { return LTrim(s); });
}
Variant RTrimVar(const Variant& v) {
  return TextOrNull(v, [](const std::string& s) { return RTrim(s); });
}
Variant UCaseVar(const Variant& v) {
  return TextOrNull(v, [](const std::string& s) { return UCase(s); });
}
Variant LCaseVar(const Variant& v) {
  return TextOrNull(v, [](const std::string& s) { return LCase(s); });
}

}  // namespace platform::automation
