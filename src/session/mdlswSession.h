#pragma once
// The CAD session module: the one CAD session of a library (the SolidWorks application it works
// with, the values taken from it, the active document, the flags other parts set), its take-over
// and release, the SolidWorks processes of the machine, the add-ins, macros and the main window.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "foundation/mdlswSession_processes.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// ---------------------------------------------------------------- session values
// A value by its exact name (case included); Empty for any other name.
platform::automation::Variant SW_GetSessionValue(const std::string& name);
// Only "IsAddIn", "AddInConnected", "SessionStartedByApp", "Connecting", "ShutDown" (Booleans)
// and "Cookie" (a Long) can be written; other names are ignored.
void SW_SetSessionValue(const std::string& name, const platform::automation::Variant& value);

// ---------------------------------------------------------------- the session
// Takes the application over; Nothing releases the session.
void SW_SetSession(const platform::automation::ObjectRef& NewSession);
platform::automation::ObjectRef SW_GetSession();
// Drops the cached application and document and clears the values the take-over derives.
void SW_ResetSession();
void SW_SetActiveDoc(bool NoDoc);
platform::automation::ObjectRef SW_GetActiveDoc();
void SW_SetActiveDocTitle(const std::string& NewTitle);
void SW_SetActivePrinter(const std::string& PrinterName);
bool SW_IsValidSession();
// The SolidWorks main window by class, else by title; both arguments receive what was found.
std::int32_t SW_GetHwndByAll(std::string& WndClassName, std::string& WndTitle);
platform::automation::ObjectRef SW_GetAddInObject(const std::string& CLSID);
void SW_SetCurrentSaveAsFile(const std::string& FileName, bool UseNorvane);
std::string SW_GetCurrentSaveAsFile(bool UseNorvane);

// ---------------------------------------------------------------- processes
// SW_GetProcesses and SW_IsProcessAlive: foundation/mdlswSession_processes.h.

// ---------------------------------------------------------------- add-ins, macros, main window
// SolidWorks' answer (0 loaded, 1 not loaded, 2 already loaded, -1 error); -2 when SolidWorks was
// not asked.
std::int32_t SW_LoadAddIn2(const std::string& AddInFullFileName);
// SolidWorks' answer (0 unloaded, -1 not); -2 when SolidWorks was not asked.
std::int32_t SW_UnLoadAddIn2(const std::string& AddInFullFileName);
// By the application core's add-in identifier; -2 for an unknown identifier or one without file.
std::int32_t SW_LoadAddIn(const std::string& AddInDLL);
// As SW_LoadAddIn; 0 when the add-in refuses to unload itself (inside the CAD process).
std::int32_t SW_UnLoadAddIn(const std::string& AddInDLL);
bool SW_IsCOMAddInLoaded(const std::string& AddInCLSID);
// The add-in's library name, by which the Norvane-side library calls into it.
inline constexpr const char* kAddInLibraryName = "NrvSWAddIn";
// Runs a function inside NrvSWAddIn from outside the CAD process; -2 when nothing was called.
std::int32_t SW_CallbackAddIn(const std::string& AddInDLL, const std::string& CallbackFnName,
                              platform::automation::Variant& CallbackFnArgs);
bool SW_RunMacro(const std::string& FullFileName, const std::string& MdlName,
                 const std::string& ProcName);
void SW_Front();

// The revision a text begins with (digits and one decimal point): "17.4.0" gives 17.4, "" 0.
double SW_RevisionOf(const std::string& revision);

}  // namespace nrvsw
