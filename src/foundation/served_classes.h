#pragma once
// The classes a deliverable serves to the class registry: each deliverable defines this once.
#include <string_view>

#include "platform/automation/Variant.h"

namespace nrvsw {

// A new object of the class with that class id ("{...}", upper case); Nothing for a class the
// library does not serve.
platform::automation::ObjectRef NewServedObject(std::string_view clsid);

}  // namespace nrvsw
