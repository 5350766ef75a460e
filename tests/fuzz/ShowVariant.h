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

}  // namespace nrvfuzz
