/*
 * Copies a vector of text, numbers or objects into a Variant that owns a one-dimensional array
 * counted from 0, through one shared template.
 */
#include "platform/sldworks/Arrays.h"

namespace platform::sldworks::detail {

using automation::SafeArray;
using automation::Variant;
using automation::VarType;

namespace {
template <typename T>
Variant Make(VarType type, const std::vector<T>& values) {
  SafeArray array(type, {{0, static_cast<std::int32_t>(values.size())}});
  for (std::size_t i = 0; i < values.size(); ++i)
    array.Set(static_cast<std::int32_t>(i), Variant(values[i]));
  return Variant(std::move(array));
}
}  // namespace

Variant StringArray(const std::vector<std::string>& values) {
  return Make(VarType::String, values);
}
Variant DoubleArray(const std::vector<double>& values) { return Make(VarType::Double, values); }
Variant ObjectArray(const std::vector<automation::ObjectRef>& objects) {
  // The elements are Variants that each hold an object, so a reader gets a Variant back from each
  // index.
  return Make(VarType::Variant, objects);
}

}  // namespace platform::sldworks::detail
