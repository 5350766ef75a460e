#pragma once
// The seam table of the configuration functions (see foundation/Seam.h): the property transfer's
// pairs, which the property subsystem one layer up makes. The library's start fills it
// (InstallPropertyExport, docprops/mdlswDocInfos.h). No entry is left empty on purpose.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Seam.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct ConfigsSeams {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;

  // SW_GetImportDocInfosBySetKeys: the [target, value] pairs of one target type that the
  // transfer definitions send from a document or configuration; Empty when there are none.
  std::function<Variant(ObjectRef& ModelDoc, std::string& DocFullName, const std::string& Config,
                        std::int32_t ImportActionType, std::int32_t ImportObjectType,
                        std::int32_t ImportOptionType, const Variant& DefaultImportInfos,
                        bool& DocWasOpenBefore, bool& DocWasVisibleBefore, bool Silent)>
      ImportDocInfosBySetKeys;
};

ConfigsSeams& TheConfigsSeams();

}  // namespace nrvsw
