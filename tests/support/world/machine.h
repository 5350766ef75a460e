#pragma once
// Part of a test's small world: the machine and its clock. The runtime pinned (German locale,
// local time 2026-01-05 09:00:00, a virtual clock), a fresh workspace with drive C, and a scripted
// user who answers message boxes. All three go back when the part goes.
#include <string>

#include "platform/automation/Unicode.h"
#include "platform/ui/MessageBox.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace nrvtest::world {

class MachineAndClock {
 public:
  // The text of a file on the machine's disk (converted from Windows-1252).
  std::string FileText(const std::string& path) const {
    return platform::automation::FromWindows1252(workspace_.ReadFile(path));
  }

  PinnedRuntime runtime_;
  TempWorkspace workspace_;
  platform::ui::MessageBoxScript user_;
};

}  // namespace nrvtest::world
