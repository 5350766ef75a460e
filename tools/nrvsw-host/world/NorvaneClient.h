#pragma once
// Norvane's client road to the classes it runs by ProgID, as a person at Norvane starts it:
// Oxa_Call with "PROGID FUNCTION ARG ...", which makes the class once in Norvane's process
// through the class registry and runs its IOXA_Call.Run with a new callback object each time.
#include <cstdint>
#include <string>
#include <vector>

#include "world/HostWorld.h"

namespace nrvhost {

struct NorvaneCallResult {
  bool refused = false;       // Norvane refused the call (an unknown class, no call class)
  std::string refusal;        // Norvane's words then
  std::int32_t answer = 0;    // Run's answer
  std::string oxaCallReturn;  // Norvane's variable OxaCallReturn after the call
};

// Runs the words (PROGID FUNCTION ARG ...; for the add-in manager the add-in's ProgID before the
// function, as Norvane sends it) through Oxa_Call; then the machine's messages until none is due.
NorvaneCallResult RunOxaCall(HostWorld& world, const std::vector<std::string>& words);

}  // namespace nrvhost
