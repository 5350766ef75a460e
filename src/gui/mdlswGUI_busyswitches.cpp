/*
 * Gives code outside the window class the busy form's switches and a way to close it.
 */
#include "gui/mdlswGUI_busyswitches.h"

#include "gui/frmSwFuncBusy.h"

namespace nrvsw {

FuncBusySwitches& FuncBusyWindow() { return FuncBusyForm().switches; }

void UnloadFuncBusyWindow() {
  frmSwFuncBusy& window = FuncBusyForm();
  if (!window.Loaded()) return;
  window.Unload(platform::ui::unload_mode::kCode);
}

}  // namespace nrvsw
