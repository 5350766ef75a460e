#pragma once
// The application object of a library: the one door through which every part logs, shows
// messages, reads texts and asks for the state of the application. Most members hand their
// arguments unchanged to a procedure of the application core or the foundation.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

class clsApp {
 public:
  // Start and stop of the library (OnAppStart / OnAppStop between an entry and an exit line).
  void Start();
  void Finish();

  // The library's folder (the named value "AppPath").
  std::string Path();

  bool UnattendedApp();
  void SetUnattendedApp(bool SetValue);

  std::string Text(std::int32_t Index);
  void SetText(std::int32_t Index, const std::string& SetText);
  platform::automation::Variant TextRessource();
  void SetTextRessource(const platform::automation::Variant& SetTextRessource);

  std::int32_t LogMode();
  void SetLogMode(std::int32_t Mode);
  platform::automation::Variant NeedLog(std::int32_t GivenLogMode);
  void LogMsg(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
              const std::string& ProcName,
              const platform::automation::Variant& ProcArgs = platform::automation::Variant::Missing(),
              const platform::automation::Variant& ProcVars = platform::automation::Variant::Missing(),
              const std::string& SourceApp = {});
  std::int32_t MsgToUser(const platform::automation::Variant& Msg, const std::string& Module,
                         const std::string& Proc, std::int32_t Buttons,
                         const platform::automation::Variant& Title = platform::automation::Variant::Missing(),
                         const platform::automation::Variant& Helpfile = platform::automation::Variant::Missing(),
                         const platform::automation::Variant& Context = platform::automation::Variant::Missing(),
                         std::int32_t MsgBoxType = 0);
  bool PrintLogMsg(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
                   const std::string& ProcName, const std::string& SourceApp);

  // The CAD side.
  bool CAD_IsAddInSession();
  void SetCAD_IsAddInSession(bool SetCAD_IsAddInSession);
  bool CAD_ShutDown();
  bool CAD_NoServer();
  void CAD_OnShutDown();
  void CAD_OnNoServer();
};

// The library's application object; null before the add-in class creates it and after it is
// released.
extern std::shared_ptr<clsApp> ThisApp;

}  // namespace nrvsw
