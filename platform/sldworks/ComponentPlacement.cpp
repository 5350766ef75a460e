// Where a component sits in its assembly.
#include "platform/sldworks/Arrays.h"
#include "platform/sldworks/Component2.h"

namespace platform::sldworks {

automation::Variant Component2::GetXform() const {
  Enter("GetXform");
  // The root stands for the assembly itself: the identity.
  const model::Component placed = root_ ? model::Component{} : Data();
  return detail::DoubleArray(std::vector<double>(placed.transform.begin(), placed.transform.end()));
}

}  // namespace platform::sldworks
