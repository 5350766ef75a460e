#pragma once
// Zero-based arrays as the SolidWorks members hand them out.
#include <string>
#include <vector>

#include "platform/automation/Variant.h"

namespace platform::sldworks::detail {

automation::Variant StringArray(const std::vector<std::string>& values);
automation::Variant DoubleArray(const std::vector<double>& values);
automation::Variant ObjectArray(const std::vector<automation::ObjectRef>& objects);

}  // namespace platform::sldworks::detail
