// Reading the wanted entries that the property writers take.
#include "docprops/mdlswDocInfos_props.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::UCase;
using platform::automation::Variant;

// Reads nested lists by offset, so a list whose lower bound is 1 gives element 1 for n = 0.
// Anything but an array raises a type mismatch in Nth but counts as 0 in Count, which lets
// EntryName pass over a value that is no list.
const Variant& Nth(const Variant& list, std::int32_t n) {
  if (!list.IsArray()) platform::automation::Raise(platform::automation::err::kTypeMismatch);
  const auto& array = list.AsArray();
  return array.At(array.LBound() + n);
}

std::size_t Count(const Variant& list) {
  return list.IsArray() ? list.AsArray().ElementCount() : 0;
}

std::string EntryName(const Variant& entry, const char* keyword) {
  if (Count(entry) < 2) return {};
  const Variant& head = Nth(entry, 0);
  if (UCase(CStr(Nth(head, 0))) != UCase(keyword)) return {};
  return CStr(Nth(head, 1));
}

bool HasKey(const Variant& pair, const char* key) {
  // A pair that is no array raises here, in Nth.
  return UCase(CStr(Nth(pair, 0))) == UCase(key);
}

}  // namespace nrvsw::detail
