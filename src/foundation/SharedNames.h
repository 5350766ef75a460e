#pragma once
// Names every subsystem shares, defined once: the runtime's 32-bit integer, the line end of the
// texts, logs and files the system writes, and the name of every GUI callback function ("MenuItem"
// followed by a GUI function number: the menu, pop-up and toolbar rows call it back, the add-in's
// callback object answers it, and a reload of the definitions is passed on to the add-in by it).
#include <cstdint>

namespace nrvsw {

using Long = std::int32_t;

inline constexpr const char* kCrLf = "\r\n";

inline constexpr const char* kGuiMenuItemPrefix = "MenuItem";

}  // namespace nrvsw
