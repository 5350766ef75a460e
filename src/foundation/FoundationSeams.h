#pragma once
// What the log writer, the message box and the central error handler need of the application
// object and of the Norvane connection, which stand layers above them: declared here, defined by
// the application core (app/mdlAppGlobals_seams.cpp, AppGetText in app/mdlAppGlobals_texts.cpp),
// resolved when the library links.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// Whether the application object exists (ThisApp).
bool AppExists();
// False without an application object.
bool AppIsAddInSession();
bool AppIsUnattended();
// The application object's MsgToUser and LogMsg; only called while it exists.
std::int32_t AppMsgToUser(const platform::automation::Variant& Msg, const std::string& Module,
                          const std::string& Proc, std::int32_t Buttons,
                          const platform::automation::Variant& Title,
                          const platform::automation::Variant& Helpfile,
                          const platform::automation::Variant& Context, std::int32_t MsgBoxType);
void AppLogMsg(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
               const std::string& ProcName);
// The application object's reaction to a lost CAD server: CAD_OnNoServer, then CAD_ShutDown.
void AppOnNoServer();
bool AppShutDown();
// The debug switch of the application globals (gAppDebug).
bool AppDebug();
// The entry of the library's text table, or "Text_" and the index when it is empty or outside the
// table.
std::string AppGetText(std::int32_t Index);
// The Norvane tracer's log mode, set while a connection object exists.
void SetTracerLogMode(std::int32_t TracerMode);
// The connection's work folder; false while no connection object exists.
bool ConnectionWorkPath(std::string& WorkPath);

}  // namespace nrvsw
