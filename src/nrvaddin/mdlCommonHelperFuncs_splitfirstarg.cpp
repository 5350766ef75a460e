/*
 * Splits an argument array into the name in element 0 and a new array of the other elements; the
 * input array is left as it is.
 */
#include <vector>

#include "nrvaddin/SplitFirstArg.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

using platform::automation::SafeArray;
using platform::automation::Variant;

std::string SplitFirstArg(const Variant& Args, Variant& Rest) {
  if (!Args.IsArray() || IsEmptyOrUnDim(Args)) {
    Rest = Variant::Null();
    return {};
  }
  const SafeArray& all = Args.AsArray();
  const std::string name = platform::automation::Trim(platform::automation::CStr(all.At(0)));
  // ("Run", 5, 7) has upper bound 2, so Rest becomes (5, 7); ("Run") has bound 0 and leaves
  // nothing to copy.
  if (all.UBound() <= 0) {
    Rest = Variant();
    return name;
  }
  std::vector<Variant> others;
  for (std::int32_t i = 1; i <= all.UBound(); ++i) others.push_back(all.At(i));
  Rest = Variant(SafeArray::Of(others));
  return name;
}

}  // namespace nrvsw
