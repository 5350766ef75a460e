#pragma once
// The seam table of the definitions (see foundation/Seam.h): the call-string evaluator, the
// Norvane connection as the application core makes it, and the CAD-side add-in that a reload is
// passed on to, all of which stand layers above the definitions. The library's start fills it
// (InstallSharedClasses: the call-string subsystem and the application core). No entry is left
// empty on purpose.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Seam.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct DefinitionsSeams {
  using Variant = platform::automation::Variant;

  // The value of a call string evaluated on a CAD object (SW_GetObjectValueByCallString); an
  // evaluator may leave another object in CallObject.
  std::function<Variant(Variant& CallObject, const std::string& CallString,
                        const Variant& FormatFunction, std::int32_t Level,
                        std::int32_t ImportObjectType, std::int32_t ImportOption,
                        const std::string& ImportTargetName)>
      ObjectValueByCallString;
  // The application core's connection type (gConnectType) and its AppEDM_GetConnection.
  std::function<std::int32_t()> ConnectType;
  std::function<bool(std::int32_t ConnectType, bool Silent)> EDM_GetConnection;
  // CallBackAddIn of the session object (error 91 while there is none): runs a function inside
  // the CAD-side add-in; the callee may change Args.
  std::function<std::int32_t(const std::string& AddInDLL, const std::string& CallbackFnName,
                             std::string& Args)>
      CallBackAddIn;
};

DefinitionsSeams& TheDefinitionsSeams();

// Evaluates through the filled entry; error 438 while it is empty.
platform::automation::Variant EvaluateObjectValueByCallString(
    platform::automation::Variant& CallObject, const std::string& CallString,
    const platform::automation::Variant& FormatFunction, std::int32_t Level,
    std::int32_t ImportObjectType, std::int32_t ImportOption, const std::string& ImportTargetName);

}  // namespace nrvsw
