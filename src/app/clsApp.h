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

  // The definitions (forwarded unchanged to the definitions store and its helpers).
  platform::automation::Variant ReadFromIniFile(const std::string& IniFile,
                                                const platform::automation::Variant& ReadSections,
                                                const platform::automation::Variant& StartIgnoreStrings,
                                                double& DefsVersion);
  platform::automation::Variant ExtractDefs(const platform::automation::Variant& DefsByLines,
                                            const platform::automation::Variant& AllSections,
                                            std::string& SelectedSection);
  platform::automation::Variant GetSpecificDefs(const platform::automation::Variant& Defs,
                                                const platform::automation::Variant& PatternMainKeys,
                                                const platform::automation::Variant& PatternSubKeys,
                                                const platform::automation::Variant& PatternSubSubKeys,
                                                bool JoinByCommonKey, bool CutMainLevel);
  bool ConvertDefFile(std::string& IniDefsFile, std::string& GuiDefsFile,
                      platform::automation::Variant& StartIgnoreStrings, double& IsVersion,
                      std::string& OldDefsFile);
  platform::automation::Variant Defs(std::int32_t& CADDocType, std::int32_t& DefsAction,
                                     std::int32_t& DefsType, std::int32_t& DefsObjectType,
                                     std::string& TempDefsFile, bool& ReloadIniDefs);
  platform::automation::Variant Def(const std::string& MainKey, const std::string& SubKey,
                                    const std::string& SubSubKey, std::int32_t& DefsAction,
                                    std::int32_t& DefsType, std::int32_t DefsObjectType,
                                    std::int32_t CADDocType, bool ReloadIniDefs = false);
  platform::automation::Variant GetInfo(
      const std::string& MainKey, const std::string& SubKey, const std::string& SubSubKey,
      std::int32_t& DefsAction, std::int32_t& DefsType, std::int32_t DefsObjectType,
      std::int32_t CADDocType, bool NrvIsInContext, const std::string& DocFullName,
      const std::string& DocORXKEY,
      const platform::automation::Variant& swObject = platform::automation::Variant::Missing(),
      bool ReloadIniDefs = false);
  platform::automation::Variant GetInfos(
      std::int32_t CADDocType, std::int32_t DefsAction, std::int32_t DefsType,
      std::int32_t DefsObjectType, bool IsInContext, const std::string& DocFullName,
      const std::string& DocORXKEY,
      const platform::automation::Variant& swObject = platform::automation::Variant::Missing(),
      bool ReloadIniDefs = false);
  platform::automation::Variant SelectSimpleDefsByDLL(const platform::automation::Variant& SimpleDefs);
  platform::automation::Variant ReloadIniDefs(bool& BlockForwarding);

  // True when the document-management connection object is connected by that type, making the
  // connection when it is not; false without a connection object.
  bool EDM_GetConnection(std::int32_t& ConnectType, bool& Silent);
};

// The library's application object; null before the add-in class creates it and after it is
// released.
extern std::shared_ptr<clsApp> ThisApp;

}  // namespace nrvsw
