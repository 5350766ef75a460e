#pragma once
// The module's name, and the stock features of a part as the part-dependency routines walk them:
// each feature from the first, and the sub-features of every feature.
#include <functional>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr char kDocStructureModule[] = "mdlswDocStructure";

// Whether the feature type is one of the stock types of a derived or mirrored part.
bool IsStockFeatureType(const std::string& TypeName);

// Calls `visit` for each feature and sub-feature of a stock type, in walk order. Nothing for a
// null part.
void ForEachStockFeature(const platform::automation::ObjectRef& Part,
                         const std::function<void(const platform::automation::ObjectRef&)>& visit);

}  // namespace nrvsw::detail
