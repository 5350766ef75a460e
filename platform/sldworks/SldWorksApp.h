#pragma once
// The application side of the SolidWorks stand-in, on top of its document handling: identity
// (revision, date code, process, main window), user control and exit; the add-ins it hosts with
// their callback objects; menus and toolbars; the application and document events; preferences,
// folders, printer, macros and messages to the user. A lost server (hung or ended process) makes
// its members raise the errors a caller of a lost server sees.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/Events.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/AppGui.h"
#include "platform/sldworks/OleMessageAddIn.h"
#include "platform/sldworks/SldWorks.h"
#include "platform/win/Processes.h"
#include "platform/win/WinHandles.h"

namespace platform::sldworks {

// An add-in that the application has loaded.
struct LoadedAddIn {
  automation::Guid clsid;
  std::string file;  // its library, as registered
  std::int32_t cookie = 0;
  automation::ObjectRef object;    // the add-in class's object
  automation::ObjectRef callback;  // what it registered for its menu and toolbar callbacks
};

// A notification that the application raised, and what its listeners answered.
struct RaisedEvent {
  automation::Guid iid;  // the application's or the document kind's event interface
  std::string document;  // the document's title; empty for an application event
  std::int32_t dispId = 0;
  automation::Args args;
  std::vector<automation::Variant> answers;
};

// A macro run that the application was asked for.
struct MacroRun {
  std::string fileName;
  std::string moduleName;
  std::string procedureName;
};

// What SolidWorks keeps under HKEY_LOCAL_MACHINE\SOFTWARE\SolidWorks\AddIns and
// HKEY_CURRENT_USER\Software\SolidWorks\AddInsStartup, plus the add-in class itself.
struct AddInRegistration {
  automation::Guid clsid;
  std::string progId;
  std::string library;  // Windows path of the add-in's library
  std::string title;
  std::string description;
  bool loadAtStartup = false;
};
void RegisterSolidWorksAddIn(const AddInRegistration& registration);

class SldWorksApp;
// The late-bound members of the new documents, for the application's member table.
void AddNewDocumentMembers(automation::MemberList<SldWorksApp>& m);

class SldWorksApp : public SldWorks {
 public:
  // The stand-in's own interface id, by which C++ callers reach the application side.
  static constexpr automation::Guid kAppIid =
      automation::Guid::Literal("{725836FE-F31A-4071-8341-1A90A3F0825E}");

  static std::shared_ptr<SldWorksApp> Create();
  ~SldWorksApp() override;

  // --- identity (set by the process that runs the application)
  int DateCode() const;
  void SetDateCode(int dateCode) { dateCode_ = dateCode; }
  std::int32_t GetProcessID() const;
  void SetProcess(std::int32_t processId, win::Hwnd mainWindow);
  win::Hwnd MainWindow() const { return mainWindow_; }
  std::string GetExecutablePath() const;
  void SetExecutablePath(std::string folder) { exeFolder_ = std::move(folder); }
  bool UserControl() const;
  void SetUserControl(bool userControl);
  // ExitApp of a running application: documents closed, DestroyNotify raised, process ended.
  void Exit();
  // Told when the application exits (the process that runs it ends).
  void SetOnExit(std::function<void()> onExit) { onExit_ = std::move(onExit); }

  // --- the lost server: every member of the application and of its documents raises `number`
  void LoseServer(std::int32_t number);
  bool IsServerLost() const { return lostNumber_ != 0; }
  // The process that ran the application is gone: its add-ins, listeners and document locks go
  // with it, without any call into the add-ins.
  void Abandon();

  // --- add-ins
  // 0 loaded, 1 not loaded (no add-in registered for the file, or it refused to connect),
  // 2 already loaded, -1 error (its class could not be created or failed while connecting).
  int LoadAddIn(const std::string& fileName);
  // 0 unloaded, -1 not loaded or failed while disconnecting.
  int UnloadAddIn(const std::string& fileName);
  // The callback object the add-in registered, else the add-in's object; null when not loaded.
  automation::ObjectRef GetAddInObject(const std::string& clsid) const;
  bool SetAddinCallbackInfo(std::int64_t module, automation::ObjectRef callback,
                            std::int32_t cookie);
  // Loads the add-ins of the user's start-up list (as SolidWorks does when it starts).
  void LoadStartupAddIns();
  const std::vector<LoadedAddIn>& LoadedAddIns() const { return addIns_; }
  // Calls the member of the add-in's callback object by name, as SolidWorks calls "MenuItem7" or
  // an enable method; in SolidWorks' process. Raises 91 when the add-in registered no callback.
  automation::Variant CallAddInCallback(std::int32_t cookie, const std::string& member);
  // What the OLE message add-in has switched (OleMessageAddIn.h).
  OleMessageStates& OleMessages() { return oleMessages_; }

  // --- menus and toolbars
  AppGui& Gui() { return gui_; }
  const AppGui& Gui() const { return gui_; }
  // The user picks a menu item, pop-up item or toolbar button: its enable method is asked first
  // (states 0 and 2 are disabled); answers whether the callback ran.
  bool ClickMenuItem(int docType, const std::string& itemPath);
  bool ClickPopupItem(int docType, int selectType, const std::string& caption);
  bool ClickToolbarButton(int toolbarId, int index);
  // The state an item's enable method answers (0 to 3; 1 without a method), as SolidWorks asks it
  // before it draws or runs the item; -1 when the method failed (counted with the listeners'
  // errors).
  std::int32_t AskItemState(std::int32_t cookie, const std::string& enableMethod);

  // --- events
  automation::ConnectionPoints& EventPoints() { return events_; }
  // Raises an application event, or an event of a document (by its kind's dispatch ids), in
  // SolidWorks' process. A listener's error stops at SolidWorks and is counted.
  std::vector<automation::Variant> RaiseAppEvent(std::int32_t dispId, automation::Args args);
  std::vector<automation::Variant> RaiseDocEvent(ModelDoc2& doc, std::int32_t dispId,
                                                 automation::Args args);
  int ListenerErrors() const { return listenerErrors_; }
  // The last raises with what their listeners answered (SolidWorks goes on whatever they answer).
  const std::deque<RaisedEvent>& LastRaises() const { return lastRaises_; }
  void ClearLastRaises() { lastRaises_.clear(); }
  // Switches the caller into SolidWorks' process while the result lives (nothing when it is not
  // running), as every call into SolidWorks runs there.
  std::optional<win::ProcessContextScope> EnterProcess() const;

  // --- preferences, folders, printer, macros
  bool GetUserPreferenceToggle(int id) const;
  void SetUserPreferenceToggle(int id, bool value);
  int GetUserPreferenceIntegerValue(int id) const;
  bool SetUserPreferenceIntegerValue(int id, int value);
  double GetUserPreferenceDoubleValue(int id) const;
  bool SetUserPreferenceDoubleValue(int id, double value);
  std::string GetUserPreferenceStringValue(int id) const;
  bool SetUserPreferenceStringValue(int id, const std::string& value);
  std::string GetCurrentWorkingDirectory() const;
  // False when the folder does not exist.
  bool SetCurrentWorkingDirectory(const std::string& folder);
  // Kind 0: the document search folders, separated by ";".
  std::string GetSearchFolders(int kind) const;
  bool SetSearchFolders(int kind, const std::string& folders);
  std::string ActivePrinter() const;
  void SetActivePrinter(const std::string& printer);
  // Runs (records) a macro; answered by the answerer, else true when the macro file exists.
  bool RunMacro(const std::string& fileName, const std::string& moduleName,
                const std::string& procedureName);
  void SetMacroAnswerer(std::function<bool(const MacroRun&)> answerer) {
    macroAnswerer_ = std::move(answerer);
  }
  const std::vector<MacroRun>& MacroRuns() const { return macroRuns_; }
  // A message box through the machine's user interface, in SolidWorks' numbers (swMessageBoxIcon_e,
  // swMessageBoxBtn_e, swMessageBoxResult_e).
  int SendMsgToUser2(const std::string& message, int icon, int buttons);

  // --- new documents by SolidWorks' templates (SldWorksAppNewDocuments.cpp); null when the
  // template or sheet format cannot be read. The default templates are string preferences 8
  // (part), 9 (assembly) and 10 (drawing).
  std::shared_ptr<ModelDoc2> NewPart();
  std::shared_ptr<ModelDoc2> NewAssembly();
  // From a template, or from a sheet-format file (.slddrt, .drt): a drawing with one sheet of it.
  // The paper values serve a drawing template without a sheet.
  std::shared_ptr<ModelDoc2> NewDocument(const std::string& templateName, int paperSize,
                                         double width, double height);
  // A drawing without template: one sheet of the sheet format (PaperSizes.h) and paper size.
  std::shared_ptr<ModelDoc2> NewDrawing2(int templateType, const std::string& sheetFormat,
                                         int paperSize, double width, double height);
  // SolidWorks' own template choice for a document type (0 any): the file the user chooses, empty
  // when cancelled. Nobody at the machine: the given template when it exists, else the default
  // template of the type (none for 0).
  std::string GetDocumentTemplate(int mode, const std::string& templateName, int paperSize,
                                  double width, double height);

  void* QueryInterface(const automation::Guid& iid) override;
  automation::Variant Invoke(std::string_view name, automation::InvokeKind kind,
                             automation::Args& args) override;
  const automation::MemberTable& Members() const override;

  // --- hooks of the document handling
  void OnDocumentLoaded(const std::shared_ptr<ModelDoc2>& doc) override;
  void OnFileOpened(const std::shared_ptr<ModelDoc2>& doc) override;
  void OnActiveDocMaybeChanged() override;
  void OnDocumentUnloading(const std::shared_ptr<ModelDoc2>& doc) override;
  void OnFileSaving(ModelDoc2& doc, const std::string& fileName, bool saveAs) override;
  void OnFileSaved(ModelDoc2& doc, const std::string& fileName, int saveType) override;
  void OnItemRenamed(ModelDoc2& doc, int entityType, const std::string& oldName,
                     const std::string& newName) override;
  void OnFileNew(const std::shared_ptr<ModelDoc2>& doc, const std::string& templateName) override;
  void OnReferenceNotFound(const std::string& fullName) override;
  void OnPromptForFilename(int openOrSave, const std::string& suggestedName, int docType,
                           int cause) override;
  void OnItemAdded(ModelDoc2& doc, int entityType, const std::string& name) override;
  void OnItemDeleted(ModelDoc2& doc, int entityType, const std::string& name) override;
  void OnCustomPropertyAdded(ModelDoc2& doc, const std::string& name,
                             const std::string& configuration, const std::string& value,
                             int type) override;
  void OnCustomPropertyChanged(ModelDoc2& doc, const std::string& name,
                               const std::string& configuration, const std::string& oldValue,
                               const std::string& newValue, int type) override;
  void OnCustomPropertyDeleted(ModelDoc2& doc, const std::string& name,
                               const std::string& configuration, const std::string& value,
                               int type) override;
  void OnFileDropping(ModelDoc2& assembly, const std::string& fileName) override;
  void OnFileDropped(ModelDoc2& assembly, const std::string& fileName) override;

 private:
  SldWorksApp();
  void EnterApp(std::string_view member) const { Enter(member); }
  LoadedAddIn* FindAddIn(std::int32_t cookie);
  std::vector<automation::Variant> Raise(automation::ConnectionPoints& points,
                                         const automation::Guid& iid, std::string document,
                                         std::int32_t dispId, automation::Args args);
  bool CallEnableAndCallback(std::int32_t cookie, const std::string& enableMethod,
                             const std::string& callback);

  int dateCode_ = 2009108;
  std::int32_t processId_ = 0;
  win::Hwnd mainWindow_ = 0;
  std::string exeFolder_ = "C:\\Program Files\\SolidWorks\\";
  bool userControl_ = false;
  std::int32_t lostNumber_ = 0;
  std::function<void()> onExit_;

  std::vector<LoadedAddIn> addIns_;
  std::map<std::int32_t, automation::ObjectRef> callbacks_;  // by cookie
  std::int32_t nextCookie_ = 1;
  OleMessageStates oleMessages_;
  AppGui gui_;

  automation::ConnectionPoints events_;
  std::weak_ptr<ModelDoc2> reportedActive_;
  int listenerErrors_ = 0;
  std::deque<RaisedEvent> lastRaises_;

  std::map<int, bool> toggles_;
  std::map<int, int> integers_;
  std::map<int, double> doubles_;
  std::map<int, std::string> strings_;
  std::string workingDirectory_;
  std::string searchFolders_;
  std::string activePrinter_;
  std::function<bool(const MacroRun&)> macroAnswerer_;
  std::vector<MacroRun> macroRuns_;
};

}  // namespace platform::sldworks
