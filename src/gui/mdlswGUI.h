#pragma once
// The GUI callback entry and the table of GUI function numbers: a number picked in a Norvane menu
// or toolbar (or sent by the Norvane-side library) runs here, inside the add-in, as one call of
// the session, the application object, the connection object or the about box.
//
// Numbers: 1 to 71, 94 and 95 run a function; 72 to 93 are free; 0 runs nothing; 96 and 97
// belong to the function progress window; 98 switches custom event handling; 99 wakes the add-in.
#include <cstdint>

#include "platform/automation/Variant.h"
#include "session/SessionFunctionSeams.h"

namespace nrvsw {

inline constexpr char kGuiModule[] = "mdlswGUI";

inline constexpr std::int32_t kGuiFuncCustomEventHandling = 98;
inline constexpr std::int32_t kGuiFuncWakeUp = 99;

// GUI types of the display statuses.
inline constexpr std::int32_t kGuiTypePullDownMenu = 9;
inline constexpr std::int32_t kGuiTypePopUpMenu = 10;
inline constexpr std::int32_t kGuiTypeToolBar = 11;

// Display statuses.
inline constexpr std::int32_t kGuiStatusUncheckedEnabled = 1;
inline constexpr std::int32_t kGuiStatusCheckedEnabled = 3;

// Runs a GUI function number with the host's OLE busy dialogs off, refusing nested callbacks,
// between two runs of the stored functions; rebuilds the GUI when Norvane was reached.
SessionFunctionSeams::SW_OnGUICallbackSignature SW_OnGUICallback;

// One call of the row of the number, with the arguments the row fixes from the active document.
void SW_CallFuncByGUICallback(platform::automation::Variant& Number);

// The display-status hooks of the session's status table: each returns its status unchanged.
SessionFunctionSeams::SW_OnSetGUIDisplayStatusSignature SW_OnSetGUIDisplayStatus;
SessionFunctionSeams::SW_OnGetGUIDisplayStatusSignature SW_OnGetGUIDisplayStatus;

// Rebuilds the pull-down menus, pop-up menus and toolbars for the active document's type, unless
// a GUI function runs or Norvane is blocked.
SessionFunctionSeams::SW_RefreshGUISignature SW_RefreshGUI;
// Takes the add-in's GUI out of SolidWorks for every document type (only the toolbars while
// SolidWorks shuts down).
SessionFunctionSeams::RemoveAddedGUISignature RemoveAddedGUI;

// Fills the session's slots for the GUI refresh and removal, the GUI callback entry, the
// display-status hooks and the function progress window.
void InstallGuiCallback();

}  // namespace nrvsw
