#pragma once
// A value as text, for comparing what two readings gave: arrays as (a, b, ...), texts in quotes.
#include <string>

#include "platform/automation/Convert.h"
#include "platform/automation/Variant.h"

namespace nrvfuzz {

inline std::string Show(const platform::automation::Variant& value) {
  if (value.IsArray()) {
    std::string text = "(";
    const auto& array = value.AsArray();
    if (array.IsDimensioned()) {
      for (std::int32_t i = array.LBound(); i <= array.UBound(); ++i)
        text += (i > array.LBound() ? ", " : "") + Show(array.At(i));
    }
    return text + ")";
  }
  if (value.IsEmpty()) return "Empty";
  if (value.IsNull()) return "Null";
  if (value.IsString()) return "\"" + value.AsString() + "\"";
  return platform::automation::CStr(value);
}

// Whether two values show the same, without building the texts of long lists that are equal.
inline bool SameShown(const platform::automation::Variant& a,
                      const platform::automation::Variant& b) {
  if (a.IsArray() != b.IsArray()) return false;
  // Only a text shows in quotes.
  if (a.IsString() || b.IsString())
    return a.IsString() && b.IsString() && a.AsString() == b.AsString();
  if (!a.IsArray()) return Show(a) == Show(b);
  const auto& x = a.AsArray();
  const auto& y = b.AsArray();
  const auto count = [](const platform::automation::SafeArray& array) {
    return array.IsDimensioned() ? array.UBound() - array.LBound() + 1 : 0;
  };
  if (count(x) != count(y)) return false;
  for (std::int32_t i = 0; i < count(x); ++i)
    if (!SameShown(x.At(x.LBound() + i), y.At(y.LBound() + i))) return false;
  return true;
}

}  // namespace nrvfuzz
