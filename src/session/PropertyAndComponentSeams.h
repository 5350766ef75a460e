#pragma once
// The property exchange and the component procedures that the session object's document members
// reach before their subsystems exist. Each owning subsystem fills its slots when the library
// loads; tests put doubles here. An empty slot raises error 438 naming the procedure. Parameters
// that a procedure writes back are T&; the rest are read only.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Seam.h"
#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct PropertyAndComponentSeams {
  static constexpr const char* kErrorSource = "clsSldWorks4EDM";
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Long = nrvsw::Long;
  using SelectedCompEditFunc = void(const ObjectRef& Doc, const std::string& DocName, Long SelType);
  using SelectedCompDrawingFunc = ObjectRef(const ObjectRef& SuperDoc,
                                            const std::string& SuperDocName, Long SelType,
                                            bool Silent);
#define NRV_SEAM(Name, ...) NRV_SEAM_MEMBER(PropertyAndComponentSeams, Name, __VA_ARGS__)
#include "session/PropertyAndComponentSeams.def"
#undef NRV_SEAM
};

PropertyAndComponentSeams& ThePropertyAndComponentSeams();

}  // namespace nrvsw
