#pragma once
// What the connection object, its event listener and the definitions' members need of the
// application core and the CAD session, which stand layers above them: declared here, defined by
// the application core (app/) and the session (session/SessionAppSeams.cpp), resolved when the
// library links.
#include <string>
#include <cstdint>

#include "platform/automation/Variant.h"

namespace nrvsw {

// The session object's function dispatch in the document context, as every document event calls
// it (error 91 while there is no session object).
std::int32_t CadCallFunc(const std::string& FuncName, platform::automation::Variant& FuncArgs);
// The session object's CallBackAddIn (error 91 while there is none): runs a function inside the
// CAD-side add-in; the callee may change Args.
std::int32_t CadCallBackAddIn(const std::string& AddInDLL, const std::string& CallbackFnName,
                              std::string& Args);

// The application object's EDM_OnShutDown: Norvane has ended.
void AppOnNorvaneShutDown();

// After a new connection through a callback object: once per run the main version, the
// job-server flag, the library's job-server settings, the log mode and Norvane's texts; every time
// the diagnostic settings, the log folder (until the log has moved) and the CAD side.
void AppEDM_OnConnection();
// Makes sure a connection of that type exists, connecting by DDE and asking the Norvane-side
// library for its callback object where needed.
bool AppEDM_GetConnection(std::int32_t ConnectType, bool Silent);
// Takes a whole array of texts into the table, replacing the placeholders. Per library.
void AppSetTextRessource(const platform::automation::Variant& texts);
// A copy of the whole table (String array 0..699); Empty before the first start.
platform::automation::Variant AppGetTextRessource();

}  // namespace nrvsw
