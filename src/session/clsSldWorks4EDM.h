#pragma once
// The session object: the one implementation of the session interface in each library. It
// forwards to the session module, holds the add-in's callback object (and receives its connected
// notification), the add-in object, the CAD event sink, the OLE message handler and the Document
// Manager access object, and keeps the GUI flags and display states. Members marked "per library"
// have one version in each deliverable; the document functions come with their subsystems (error
// 438 until then).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Events.h"
#include "session/clsISldWorks4EDM.h"

namespace nrvsw {

inline constexpr const char* kClsSldWorks4EDM_Module = "clsSldWorks4EDM";

class clsSldWorks4EDM : public clsISldWorks4EDM {
 public:
  // A new object; its end steps run when the last reference goes, as an explicit step of a
  // deleter that never throws.
  static std::shared_ptr<clsSldWorks4EDM> New();

  // ---------------------------------------------------------------- session and add-ins
  void SetSession(const ObjectRef& NewSession) override;
  ObjectRef Session() override;
  ObjectRef DocumentManager() override;
  bool IsAddInSession() override;
  void SetIsAddInSession(bool SetValue) override;
  bool IsValidSession() override;
  bool OpenSession(bool AutomaticAppStart = false, bool DisableCreateObject = false,
                   bool ShowProcessViewer = false) override;  // per library
  bool UseOpenSession() override;                             // per library
  Long LoadAddIn(const std::string& AddInDLL) override;
  Long LoadAddIn2(const std::string& AddInFullFileName) override;
  Long UnLoadAddIn(const std::string& AddInDLL) override;
  Long UnLoadAddIn2(const std::string& AddInFullFileName) override;
  bool IsCOMAddInLoaded(const std::string& AddInCLSID) override;
  Long WakeUpAddIn(const std::string& AddInDLL) override;  // per library
  void ReleaseSession() override;
  void Front() override;
  void RefreshGUI() override;  // per library
  bool RunMacro(const std::string& FullFileName, const std::string& MdlName,
                const std::string& ProcName) override;
  Long CallBackAddIn(const std::string& AddInDLL, const std::string& CallbackFnName,
                     std::string& CallbackFnArgs) override;
  ObjectRef GetAddInObject(const std::string& CLSID) override;  // per library

  // ---------------------------------------------------------------- named functions
  bool NeedsSwSession(const std::string& FnName) override;
  bool IsAddInFunc(const std::string& FnName, bool& UnSupported) override;
  // Per library: the add-in hands the call to the busy form when the definitions ask for it.
  Long CallFunc(const std::string& FnName, const Variant& FnArgs, const ObjectRef& swDoc = nullptr,
                Long EDM_Context = 5, bool EDM_IsInContext = false,
                const std::string& EDM_ContextFile = "", const std::string& EDM_ContextKEY = "",
                Long EDM_ReturnType = 0) override;
  Long StoreFunc(const std::string& FnName, const Variant& FnArgs, const ObjectRef& swDoc = nullptr,
                 Long EDM_Context = 5, bool EDM_IsInContext = false,
                 const std::string& EDM_ContextFile = "", const std::string& EDM_ContextKEY = "",
                 Long EDM_ReturnType = 0) override;
  void ExecStoredFuncs() override;

  // ---------------------------------------------------------------- helper objects
  void SetAddIn(const ObjectRef& SetAddIn) override;
  ObjectRef AddIn() override;
  void SetAddInObject(const ObjectRef& SetAddInObject) override;
  ObjectRef AddInObject() override;
  void SetEvents(const std::shared_ptr<ISwEventSink>& SetEventClass) override;
  std::shared_ptr<ISwEventSink> Events() override;
  void SetMessageHandler(const ObjectRef& SetHandler) override;  // per library
  ObjectRef MessageHandler() override;                           // per library

  // ---------------------------------------------------------------- session values
  std::string AppTitle() override;
  std::string ClassName() override;
  Long hwnd() override;
  Long ThreadID() override;
  Long ProcessID() override;
  void SetSessionCookie(Long Cookie) override;
  Long SessionCookie() override;
  void SetConnecting(bool ConnectStatus) override;
  bool Connecting() override;
  bool ShutDown() override;
  Long DateCode() override;
  std::string RevisionNumber() override;
  void SetActivePrinter(const std::string& PrinterName) override;
  // Nothing keeps the printer: an empty text.
  std::string ActivePrinter() override;
  void SetActiveDoc() override;
  ObjectRef ActiveDocument() override;
  void SetActiveDocTitle(const std::string& Title) override;
  std::string ActiveDocTitle() override;
  std::string ActiveDocFullName() override;
  Long ActiveDocType() override;
  std::string ActiveConfigurationName(const Variant& Document, bool& IsDerived,
                                      std::string& ParentConfigName) override;
  void SetCurrentSaveAsFile(const std::string& fileName) override;
  std::string CurrentSaveAsFile() override;

  // ---------------------------------------------------------------- CAD events (per library)
  bool PreEvent(std::string& OnEventFunc, Long& DocType) override;
  void OnActiveModelDocChange() override;
  void OnDocumentLoad(std::string& DocTitle, std::string& DocPath, ObjectRef& Document,
                      Long& DocType) override;
  void OnFileDropInAssyBegin(std::string& fileName, ObjectRef& Document) override;
  Long OnFileDropInAssy(std::string& fileName, ObjectRef& Document) override;
  void OnFileNew(ObjectRef& NewDoc, Long& DocType, std::string& TemplateName) override;
  void OnFileOpen(std::string& fileName, ObjectRef& Document, Long& DocType) override;
  Long OnFileSave(std::string& fileName, ObjectRef& Document, ObjectRef& Model,
                  Long& DocType) override;
  Long PostFileSave(Long& SaveType, std::string& fileName, ObjectRef& Document, ObjectRef& Model,
                    Long& DocType, bool& IsStoredEventExecution) override;
  Long OnFileSaveAs(std::string& fileName, ObjectRef& Document, Long& DocType) override;
  Long OnConfigurationAdd(std::string& ConfigName, ObjectRef& Document, Long& DocType) override;
  Long OnConfigurationRename(std::string& OldConfigName, std::string& NewConfigName,
                             ObjectRef& Document, Long& DocType) override;
  Long OnConfigurationDelete(std::string& ConfigName, ObjectRef& Document, Long& DocType) override;
  Long OnDerivedConfigurationAdd(std::string& ConfigName, ObjectRef& Document,
                                 Long& DocType) override;
  Long OnDerivedConfigurationRename(std::string& OldConfigName, std::string& NewConfigName,
                                    ObjectRef& Document, Long& DocType) override;
  Long OnDerivedConfigurationDelete(std::string& ConfigName, ObjectRef& Document,
                                    Long& DocType) override;
  Long OnComponentAdd(std::string& CompName, ObjectRef& Document, Long& DocType) override;
  Long OnComponentRename(std::string& OldCompName, std::string& NewCompName, ObjectRef& Document,
                         Long& DocType) override;
  Long OnComponentDelete(std::string& CompName, ObjectRef& Document, Long& DocType) override;
  void OnAddCustomProperty(std::string& propName, std::string& Config, std::string& Value,
                           Long& ValueType, ObjectRef& Document, Long& DocType) override;
  void OnChangeCustomProperty(std::string& propName, std::string& Config, std::string& OldValue,
                              std::string& newValue, Long& ValueType, ObjectRef& Document,
                              Long& DocType) override;
  void OnPromptForFilename(Long& OpenOrSave, std::string& SuggestedFileName, Long& DocType,
                           Long& Cause) override;
  Long OnReferenceNotFound(std::string& fileName) override;
  void OnDocDestroy(ObjectRef& Document, ObjectRef& Model, Long& DocType) override;
  void OnAppDestroy() override;

  // ---------------------------------------------------------------- GUI
  void OnGUICallback(Long& Number) override;  // per library
  void SetGUICallbackBusy(bool Busy) override;
  bool GUICallbackBusy() override;
  void SetGUIDisplayStatus(Long GUIType, Long Number, Long& NewStatus) override;  // per library
  Long GUIDisplayStatus(Long GUIType, Long Number) override;                      // per library
  void SetCustomEventHandlingEnabled(bool SetValue) override;                     // per library
  bool CustomEventHandlingEnabled() override;                                     // per library

 private:
  clsSldWorks4EDM() = default;

  // The end: per library; the add-in's runs the shared steps below.
  void Class_Terminate();
  // End steps 2 to 7: add-in object, callback object, event sink, Document Manager access object,
  // session release and reset.
  void RunEndSteps();
  // The handler of the callback object's AddInConnectedNotify (per library).
  void AddInCallbacks_AddInConnectedNotify();
  // Holds the callback object and moves the reception of its events to it.
  void HoldAddInCallbacks(const ObjectRef& callbacks);
  // The table cell of a GUI item; null outside GUI types 9 to 11 and numbers 0 to 99.
  Long* GUIStatusCell(Long GUIType, Long Number);

  ObjectRef addInCallbacks_;
  platform::automation::EventBinding addInEvents_;
  ObjectRef addInObject_;
  std::shared_ptr<ISwEventSink> events_;
  ObjectRef messageHandler_;
  ObjectRef documentManager_;
  bool guiCallbackBusy_ = false;
  bool customEventHandlingEnabled_ = false;
  std::array<std::array<Long, 100>, 3> guiDisplayStatus_{};
};

// Fills the application core's slot of the session object (when the library loads).
void InstallSessionClasses();

}  // namespace nrvsw
