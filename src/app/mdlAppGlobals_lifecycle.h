#pragma once
// The steps that both libraries' start, stop and CAD side share; each library's own versions put
// them together in its order.
#include <functional>
#include <initializer_list>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// Runs every step; a failing step is reported under procName and the next one runs.
void RunEachStep(const char* procName, std::initializer_list<std::function<void()>> steps);

// Stop: the module values and public values both libraries keep, back to their load state.
void ResetSharedLocalVars();
void ResetSharedGlobalVars();

// Start: false when the library has started already; otherwise marks it started, asks for the
// callback connection type and sets the log writer back to "no file open".
bool BeginAppStart();
// Start: log mode 127 and the "*** LOG BEGIN ***" row.
void LogAppBegin();
// Start: the library's folder, file, version, title and thread, logged as the start's banner.
void TakeLibraryIdentity();
// Start: the text table with its built-in texts, handed to the error handler and the log writer.
void InitAppTexts();

// Stop: empties the named run-time lists, each a step of OnAppStop.
void ClearRunTimeLists();
// Stop: unloads the forms in this order, each a step of OnAppStop.
void UnloadForms(std::initializer_list<const char*> forms);
// Stop: the "*** LOG END ***" row, the kept lines into the interim file when no log file is open,
// and the log file closed; each a step of OnAppStop.
void CloseAppLog();

// Takes a whole text array into the text table, replacing "[vbCrLf]", then "[vbTab]" when asked,
// then "[Space]" (case-sensitive). Entries outside the table and array elements are skipped.
void TakeTextTable(const platform::automation::Variant& texts, bool replaceTab);

// The CAD side after a lost server: the session's event sink detached and dropped.
void DropSessionEvents();
// A new session object inside the CAD process: custom event handling on and every GUI item of the
// pull-down menus, pop-up menus and toolbars (numbers 0 to 99) at display status 3.
void EnableAddInSessionGui();
// A lost server found again: the session's CAD application gets the Boolean property set to True.
void SetSessionCadAppFlag(const char* property);
// Runs the search for a running CAD server unless the session is an add-in session or a search
// is under way already (an error in the search can lead back into the lost-server step).
void SearchRunningServerOnce();
// The process of a CAD server that stopped answering: when it still runs, the user is told, it is
// ended and, once ended, forgotten (gCrashedCadProcessID back to 0).
void EndCrashedCadProcess();

}  // namespace nrvsw::detail
