#pragma once
// The application object of a library: the one door through which every part starts and stops the
// application, logs, shows messages, reads texts and asks for or changes the state of the CAD side
// (members CAD_...) and of Norvane (members EDM_...). Most members hand their arguments unchanged
// to a procedure of the application core or the foundation. Members marked "per library" have one
// version in each deliverable.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CAD_AddIn.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class clsApp {
 public:
  // ---------------------------------------------------------------- general members
  // Start and stop of the library (OnAppStart / OnAppStop between an entry and an exit line).
  void Start();
  void Finish();
  // Runs the function calls stored while the Norvane connection was blocked.
  void ExecBlockedFuncs();

  // The library's application title, folder ("AppPath"), main window (per library), thread and
  // process.
  std::string Title();
  std::string Path();
  std::int32_t hwnd();
  std::int32_t ThreadID();
  std::int32_t ProcessID();

  bool UnattendedApp();
  void SetUnattendedApp(bool SetValue);
  bool CAD_NoExitApp();
  void SetCAD_NoExitApp(bool SetValue);
  bool EDM_NoUnloadAddIn();
  void SetEDM_NoUnloadAddIn(bool SetValue);
  // The path of Norvane's icon file (from the connection object while the state keeps none).
  std::string Icon();
  void SetIcon(const std::string& Path);
  // Opens Norvane's help file with the shell, owned by the CAD window.
  void ShowHelpFile();
  // The name that the CAD feature tree shows for a document or component (document types 1 to 3):
  // the definitions' call string evaluated on the component (which takes back the object the
  // evaluator leaves), else Norvane's browser name. DefsObjectType -1 is determined from Norvane's
  // record of the document and written back.
  std::string BrowserName(std::int32_t CADDocType, std::int32_t& DefsObjectType,
                          const std::string& DocFullName, const std::string& RefdConfig,
                          const std::string& DocORXKEY,
                          platform::automation::ObjectRef& SwComponent);

  std::string Text(std::int32_t Index);
  void SetText(std::int32_t Index, const std::string& SetText);
  platform::automation::Variant TextRessource();
  void SetTextRessource(const platform::automation::Variant& SetTextRessource);

  std::int32_t LogMode();
  void SetLogMode(std::int32_t Mode);
  platform::automation::Variant NeedLog(std::int32_t GivenLogMode);
  void LogMsg(
      std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
      const std::string& ProcName,
      const platform::automation::Variant& ProcArgs = platform::automation::Variant::Missing(),
      const platform::automation::Variant& ProcVars = platform::automation::Variant::Missing(),
      const std::string& SourceApp = {});
  std::int32_t MsgToUser(
      const platform::automation::Variant& Msg, const std::string& Module, const std::string& Proc,
      std::int32_t Buttons,
      const platform::automation::Variant& Title = platform::automation::Variant::Missing(),
      const platform::automation::Variant& Helpfile = platform::automation::Variant::Missing(),
      const platform::automation::Variant& Context = platform::automation::Variant::Missing(),
      std::int32_t MsgBoxType = 0);
  bool PrintLogMsg(std::int32_t LogCondition, const std::string& Msg, const std::string& Module,
                   const std::string& ProcName, const std::string& SourceApp);

  // The definitions (forwarded unchanged to the definitions store and its helpers).
  platform::automation::Variant ReadFromIniFile(
      const std::string& IniFile, const platform::automation::Variant& ReadSections,
      const platform::automation::Variant& StartIgnoreStrings, double& DefsVersion);
  platform::automation::Variant ExtractDefs(const platform::automation::Variant& DefsByLines,
                                            const platform::automation::Variant& AllSections,
                                            std::string& SelectedSection);
  platform::automation::Variant GetSpecificDefs(
      const platform::automation::Variant& Defs,
      const platform::automation::Variant& PatternMainKeys,
      const platform::automation::Variant& PatternSubKeys,
      const platform::automation::Variant& PatternSubSubKeys, bool JoinByCommonKey,
      bool CutMainLevel);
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
  platform::automation::Variant SelectSimpleDefsByDLL(
      const platform::automation::Variant& SimpleDefs);
  platform::automation::Variant ReloadIniDefs(bool& BlockForwarding);

  bool SubClassWindow(std::int32_t hwnd, std::int32_t WndMsg);
  bool UnSubClassWindow(std::int32_t hwnd);
  // Acts on WM_DESTROY (2) only: Norvane's window going away means Norvane shuts down.
  void OnWindowMessages(std::int32_t hwnd, std::int32_t WndMsg);

  // ---------------------------------------------------------------- the CAD side
  void CAD_Initialize();
  void CAD_Terminate();
  bool CAD_IsAddInSession();
  void SetCAD_IsAddInSession(bool SetCAD_IsAddInSession);
  std::int32_t CAD_MainVersion();
  void SetCAD_MainVersion(std::int32_t SetCAD_MainVersion);
  bool CAD_ShutDown();
  bool CAD_NoServer();
  bool CAD_ForceVisibleDocOnOpening(const std::string& fileName, const std::string& ORXKEY);
  bool CAD_DisableCreateObject();
  bool CAD_AutomaticAppStart();
  bool CAD_ShowProcessViewer();
  std::int32_t CAD_WaitAfterAddInConnectedOnAppStart();
  // The CAD system's add-ins (see AppCAD_GetAddIns2); no list when none could be read.
  std::optional<std::vector<CAD_AddIn>> CAD_AddIns(const std::string& DefaultPath,
                                                   bool OnlyStartUp_COM_AddIns,
                                                   bool OnlyStartUp_C_AddIns);
  CAD_AddIn CAD_GetAddIn(const std::string& AddInID);
  bool CAD_IsStartUpAddIn(const std::string& AddInID);
  void CAD_LoadStartUpAddIns();
  void CAD_OnConnection(bool StartedByApp);
  void CAD_OnDisconnect();
  void CAD_OnAddInConnected(bool StartedByApp);
  void CAD_OnNoServer();
  void CAD_OnShutDown();
  // Whether the file is a library part by Norvane's definitions, with its definition-based name.
  bool IsLibraryPart(const platform::automation::Variant& FileNameData,
                     platform::automation::ObjectRef& swDocument, bool& DocWasOpen,
                     std::string& DefBasedFullName, std::int32_t& FoundPathDefIndex);
  // The runtime's numeric test, logged.
  bool IsNumeric(const platform::automation::Variant& Expression);
  bool LibPartIgnoreDestroyEventAfterComponentAdd(std::int32_t LibPartDefIndex);
  bool LibPartIgnoreDestroyEventAfterConfigurationAdd(std::int32_t LibPartDefIndex);

  // ---------------------------------------------------------------- the Norvane side
  std::int32_t EDM_MainVersion();
  void SetEDM_MainVersion(std::int32_t SetEDM_MainVersion);
  std::int32_t EDM_hWnd();
  void SetEDM_hWnd(std::int32_t SetEDM_hWnd);
  bool EDM_ShutDown();
  bool EDM_NoServer();
  void EDM_OnNoServer();
  void EDM_OnShutDown();
  void EDM_OnConnection();
  bool EDM_IsConnected(std::int32_t ConnectType, bool& ReConnectCbByDde, bool Silent);
  // True when the document-management connection object is connected by that type, making the
  // connection when it is not; false without a connection object.
  bool EDM_GetConnection(std::int32_t& ConnectType, bool& Silent);
  std::int32_t EDM_ConfigurationHandling(std::int32_t DocType, const std::string& DocORXKEY);
  void EDM_SetLongTimeOut();
  void EDM_ReSetTimeOut();
  bool EDM_IsKnown(const platform::automation::Variant& FileNameData,
                   platform::automation::Variant& ORXKEY,
                   const platform::automation::Variant& ConfigName,
                   platform::automation::Variant& ConfigORXKEY, bool& DocIsLibraryPart,
                   platform::automation::ObjectRef& swDocument, bool& DocWasOpen,
                   std::string& DefBasedFullName);
  bool EDM_DocStructureIsKnown(const platform::automation::Variant& Document);
  bool EDM_MustHandleConfiguration(const std::string& ConfigName,
                                   const std::string& ParentConfigName, std::int32_t DocType,
                                   const std::string& DocORXKEY);
  void EDM_OnDocConfigChange(const std::string& DocKey, const std::string& ConfigKey,
                             const std::string& OldConfigName, const std::string& NewConfigName,
                             const platform::automation::Variant& EDM_ConfigsKnownBeforeChange,
                             const platform::automation::Variant& EDM_ConfigsDestroyedAfterChange);
  bool EDM_OnAppSaveFile(platform::automation::ObjectRef& Doc, std::string& DocFullName,
                         const std::string& ConfigName, const std::string& DocKey,
                         bool IsLibraryPart, const std::string& DefBasedFullName);
  bool EDM_OnAppCloseFile(platform::automation::ObjectRef& Doc, std::string& DocFullName,
                          const std::string& ConfigName, const std::string& DocKey,
                          bool IsLibraryPart, const std::string& DefBasedFullName);
  bool EDM_OnRegisterLibraryPart(platform::automation::ObjectRef& Doc, std::string& DocFullName,
                                 const std::string& ConfigName, const std::string& DocKey,
                                 bool IsLibraryPart, const std::string& DefBasedFullName);
  platform::automation::Variant EDM_DocStructureChangeParentKey(
      const platform::automation::Variant& OldStructure, const std::string& NewKey);
  std::string EDM_SelectDocument(std::int32_t WndStyle, const std::string& DocPattern,
                                 std::int32_t& DocTemplateTypes, bool ShowConfigFamilies,
                                 bool ShowLibraryParts, std::int32_t ModalWndType,
                                 const std::string& ModalWndCustomTitle,
                                 const std::string& ModelessFnName,
                                 const platform::automation::Variant& ModelessFnArgs,
                                 std::string& SelectedConfig);
  // Hands Norvane's callback object to the add-in in the CAD system (always without pass-through).
  bool EDM_SendCallback();
  bool EDM_SetCallback(const platform::automation::ObjectRef& NrvCallback, std::int32_t& hwnd,
                       std::int32_t& ProcessID, std::int32_t& ThreadID, bool PassThrough);
  // A CAD function called back by Norvane's side (per library; no work in the add-in).
  std::int32_t EDM_OnCallBack(const std::string& CAD_Fn,
                              const platform::automation::Variant& FnArgs);
  bool EDM_SetAddIn();

 private:
  // The main window once found (0 until then).
  std::int32_t hwnd_ = 0;
  // The browser-name call string of each object type and document type, read once per entry
  // (also when empty) for the life of the object.
  std::array<std::optional<std::string>, 12> browserNameCalls_;
};

// The library's application object; null before the add-in class creates it and after it is
// released.
extern std::shared_ptr<clsApp> ThisApp;

}  // namespace nrvsw
