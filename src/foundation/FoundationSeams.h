#pragma once
// The seam table of the foundation (see foundation/Seam.h): what the log writer, the message box
// and the central error handler need of the application object and of the Norvane connection,
// which stand layers above them. The application core fills it at the library's start
// (InstallFoundationSeams, app/mdlAppGlobals.h). No entry is left empty on purpose.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Seam.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct FoundationSeams {
  using Variant = platform::automation::Variant;

  // Whether the application object exists (ThisApp).
  std::function<bool()> AppExists;
  // False without an application object.
  std::function<bool()> AppIsAddInSession;
  std::function<bool()> AppIsUnattended;
  // The application object's MsgToUser and LogMsg; only called while it exists.
  std::function<std::int32_t(const Variant& Msg, const std::string& Module,
                             const std::string& Proc, std::int32_t Buttons, const Variant& Title,
                             const Variant& Helpfile, const Variant& Context,
                             std::int32_t MsgBoxType)>
      AppMsgToUser;
  std::function<void(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
                     const std::string& ProcName)>
      AppLogMsg;
  // The application object's reaction to a lost CAD server: CAD_OnNoServer, then CAD_ShutDown.
  std::function<void()> AppOnNoServer;
  std::function<bool()> AppShutDown;
  // The debug switch of the application globals (gAppDebug) and a text of the library's table.
  std::function<bool()> AppDebug;
  std::function<std::string(std::int32_t Index)> AppText;
  // The Norvane tracer's log mode, set while a connection object exists.
  std::function<void(std::int32_t TracerMode)> SetTracerLogMode;
  // The connection's work folder; false while no connection object exists.
  std::function<bool(std::string& WorkPath)> ConnectionWorkPath;
};

FoundationSeams& TheFoundationSeams();

}  // namespace nrvsw
