#pragma once
// The name of every GUI callback function: "MenuItem" followed by a GUI function number. The menu,
// pop-up and toolbar rows call it back, the add-in's callback object answers it, and a reload of
// the definitions is passed on to the add-in by it.
namespace nrvsw {

inline constexpr const char* kGuiMenuItemPrefix = "MenuItem";

}  // namespace nrvsw
