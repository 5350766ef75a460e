#include "gui/mdlswGUI_busyswitches.h"

namespace nrvsw {

FuncBusySwitches& FuncBusyWindow() {
  static FuncBusySwitches switches;
  return switches;
}

void UnloadFuncBusyWindow() {
  FuncBusySwitches& window = FuncBusyWindow();
  if (!window.Loaded) return;
  window.Loaded = false;
}

}  // namespace nrvsw
