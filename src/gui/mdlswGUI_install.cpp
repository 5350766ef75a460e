/*
 * Puts the GUI entry points into the shared table of session function slots, through which they
 * can be called, and then installs the busy form.
 */
#include "gui/frmSwFuncBusy.h"
#include "gui/mdlswGUI.h"
#include "session/SessionFunctionSeams.h"

namespace nrvsw {

void InstallGuiCallback() {
  SessionFunctionSeams& slots = TheSessionFunctionSeams();
  slots.SW_RefreshGUI = SW_RefreshGUI;
  slots.RemoveAddedGUI = RemoveAddedGUI;
  slots.SW_OnGUICallback = SW_OnGUICallback;
  slots.SW_OnSetGUIDisplayStatus = SW_OnSetGUIDisplayStatus;
  slots.SW_OnGetGUIDisplayStatus = SW_OnGetGUIDisplayStatus;
  InstallFuncBusyForm();
}

}  // namespace nrvsw
