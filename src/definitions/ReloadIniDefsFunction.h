#pragma once
// The function by which the CAD-side add-in passes a reload of the definitions to the
// Norvane-side library: run as OXA function "ReloadIniDefs", it reaches the function dispatch,
// which matches the upper-case name and calls clsApp.ReloadIniDefs with its first argument,
// trimmed and converted to a Boolean, as BlockForwarding.
namespace nrvsw {

inline constexpr const char* kReloadIniDefsFunction = "ReloadIniDefs";
inline constexpr const char* kReloadIniDefsDispatchName = "RELOADINIDEFS";

}  // namespace nrvsw
