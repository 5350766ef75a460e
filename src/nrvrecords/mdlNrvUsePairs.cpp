/*
 * Walks a list of two-element arrays and hands the usable ones to a callback as two texts,
 * skipping a malformed entry and going on with the next.
 */
#include "nrvrecords/mdlNrvUsePairs.h"

#include "platform/automation/Convert.h"

namespace nrvsw::detail {

using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// The array's shape is read only after IsArray holds, so the order of these tests matters.
bool IsList(const Variant& v) {
  return v.IsArray() && v.AsArray().Dimensions() == 1 && v.AsArray().ElementCount() > 0;
}

}  // namespace

void ForEachPair(
    const Variant& pairs,
    const std::function<void(const std::string& name, const std::string& value)>& use) {
  if (!IsList(pairs)) return;
  const SafeArray& list = pairs.AsArray();
  for (std::int32_t i = list.LBound(1); i <= list.UBound(1); ++i) {
    const Variant& pair = list.At(i);
    // The bounds must be exactly 0 and 1 because the reads below use those fixed indexes; a pair
    // with bounds 1 to 2 is skipped.
    if (!IsList(pair) || pair.AsArray().LBound(1) != 0 || pair.AsArray().UBound(1) != 1) continue;
    const std::string name = CStr(pair.AsArray().At(0));
    if (name.empty()) continue;
    use(name, CStr(pair.AsArray().At(1)));
  }
}

}  // namespace nrvsw::detail
