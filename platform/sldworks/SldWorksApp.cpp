/*
 * Implements the application-level calls: identity, shutdown, preferences, folders, macros and
 * message boxes. The calls in this group pass through EnterApp with their member name before they
 * touch any state, whereas SetProcess, LoseServer and Abandon do not. The process id given to
 * SetProcess steers Invoke, which moves a call from another process into that process for its
 * duration. The application ends in one of two ways: Exit notifies listeners and disconnects
 * add-ins in order, while Abandon drops everything without calling the add-ins.
 */
#include "platform/sldworks/SldWorksApp.h"

#include <optional>

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/com/ProcessProxy.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/SwEvents.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/Disk.h"
#include "platform/win/FileAttributes.h"
#include "platform/win/Processes.h"

namespace platform::sldworks {

using automation::Variant;

SldWorksApp::SldWorksApp() : events_({event_iid::kSldWorksEvents}) {}

// The constructor is private and calls new here because Exit and the add-in calls use
// shared_from_this, which throws unless a shared_ptr already owns the object.
std::shared_ptr<SldWorksApp> SldWorksApp::Create() {
  return std::shared_ptr<SldWorksApp>(new SldWorksApp());
}

SldWorksApp::~SldWorksApp() = default;

// The void pointer carries no type, so a caller that asks for kAppIid has to cast it back to
// SldWorksApp.
void* SldWorksApp::QueryInterface(const automation::Guid& iid) {
  if (iid == kAppIid) return this;
  if (iid == automation::ConnectionPoints::kIid) return &events_;
  return SldWorks::QueryInterface(iid);
}

// A call from another process runs in SolidWorks' process, as a call into a local server does;
// an add-in's object handed to that process is reached there through a proxy, so that its calls
// run here too.
Variant SldWorksApp::Invoke(std::string_view name, automation::InvokeKind kind,
                            automation::Args& args) {
  // Read before the context switch below, because ForCaller needs the process that made the call.
  const std::int32_t caller = win::GetCurrentProcessId();
  std::optional<win::ProcessContextScope> context;
  // No switch is made when no process was set (0), when the caller is already in it, or when it
  // has ended; the call then runs in the caller's own process.
  if (processId_ != 0 && caller != processId_ && win::IsProcessRunning(processId_))
    context.emplace(processId_);
  Variant answer = SldWorks::Invoke(name, kind, args);
  // A set context means that the call crossed processes. The name is compared without case because
  // late-bound callers may spell it in any case.
  if (context && answer.IsObject() && automation::EqualsNoCase(name, "GetAddInObject")) {
    return Variant(com::ProcessProxy::ForCaller(answer.AsObject(), processId_, caller));
  }
  return answer;
}

// ---- identity --------------------------------------------------------------------------------

int SldWorksApp::DateCode() const {
  EnterApp("DateCode");
  return dateCode_;
}

std::int32_t SldWorksApp::GetProcessID() const {
  EnterApp("GetProcessID");
  return processId_;
}

void SldWorksApp::SetProcess(std::int32_t processId, win::Hwnd mainWindow) {
  processId_ = processId;
  mainWindow_ = mainWindow;
}

std::string SldWorksApp::GetExecutablePath() const {
  EnterApp("GetExecutablePath");
  return exeFolder_;
}

bool SldWorksApp::UserControl() const {
  EnterApp("UserControl");
  return userControl_;
}

void SldWorksApp::SetUserControl(bool userControl) {
  // Enters under the same name as the getter, since both are one property to callers.
  EnterApp("UserControl");
  userControl_ = userControl;
}

// The order matters: DestroyNotify is raised while the add-ins are still loaded, add-ins are
// unloaded last first, and only then are the remaining listeners cut off. The unload loop ends
// because UnloadAddIn removes the entry even when the add-in fails to disconnect.
void SldWorksApp::Exit() {
  EnterApp("ExitApp");
  auto self = shared_from_this();  // listeners may drop the last other reference
  RaiseAppEvent(app_event::kDestroyNotify, {});
  ExitApp();
  // The process goes: its add-ins go with it, after SolidWorks disconnected them.
  while (!addIns_.empty()) UnloadAddIn(addIns_.back().file);
  events_.DisconnectAll();
  SetVisible(false);
  if (onExit_) {
    // Moved into a local so that the function stays alive while it runs, even if it calls
    // SetOnExit.
    auto onExit = std::move(onExit_);
    onExit();
  }
}

// The first number stays; later calls are ignored. It must not be 0, which marks a server that is
// not lost.
void SldWorksApp::LoseServer(std::int32_t number) {
  if (lostNumber_ != 0) return;
  lostNumber_ = number;
  InjectFailure(InjectedFailure{this, "", "", number, -1});
  for (const auto& doc : LoadedDocuments())
    InjectFailure(InjectedFailure{doc.get(), "", "", number, -1});
}

void SldWorksApp::Abandon() {
  std::vector<LoadedAddIn> addIns;
  // Swapping empties the members at once, so code that runs during the teardown finds no add-ins
  // or callbacks. The objects are released when the locals die, after the documents are unloaded.
  addIns.swap(addIns_);
  std::map<std::int32_t, automation::ObjectRef> callbacks;
  callbacks.swap(callbacks_);
  events_.DisconnectAll();
  const std::vector<std::shared_ptr<ModelDoc2>> loaded =
      LoadedDocuments();  // a listener may change the list
  for (const auto& doc : loaded) {
    // Listeners go first, so that unloading finds none of them connected to the document.
    doc->EventPoints().DisconnectAll();
    doc->Unload();
  }
}

// ---- preferences, folders, printer, macros ---------------------------------------------------

bool SldWorksApp::GetUserPreferenceToggle(int id) const {
  // An id that was never set reads as false. Each value type has its own map, so integer 8 and
  // string 8 are separate preferences.
  EnterApp("GetUserPreferenceToggle");
  auto it = toggles_.find(id);
  return it != toggles_.end() && it->second;
}

void SldWorksApp::SetUserPreferenceToggle(int id, bool value) {
  EnterApp("SetUserPreferenceToggle");
  toggles_[id] = value;
}

int SldWorksApp::GetUserPreferenceIntegerValue(int id) const {
  EnterApp("GetUserPreferenceIntegerValue");
  auto it = integers_.find(id);
  return it == integers_.end() ? 0 : it->second;
}

bool SldWorksApp::SetUserPreferenceIntegerValue(int id, int value) {
  EnterApp("SetUserPreferenceIntegerValue");
  integers_[id] = value;
  return true;
}

double SldWorksApp::GetUserPreferenceDoubleValue(int id) const {
  EnterApp("GetUserPreferenceDoubleValue");
  auto it = doubles_.find(id);
  return it == doubles_.end() ? 0.0 : it->second;
}

bool SldWorksApp::SetUserPreferenceDoubleValue(int id, double value) {
  EnterApp("SetUserPreferenceDoubleValue");
  doubles_[id] = value;
  return true;
}

std::string SldWorksApp::GetUserPreferenceStringValue(int id) const {
  EnterApp("GetUserPreferenceStringValue");
  auto it = strings_.find(id);
  return it == strings_.end() ? std::string() : it->second;
}

bool SldWorksApp::SetUserPreferenceStringValue(int id, const std::string& value) {
  EnterApp("SetUserPreferenceStringValue");
  strings_[id] = value;
  return true;
}

std::string SldWorksApp::GetCurrentWorkingDirectory() const {
  EnterApp("GetCurrentWorkingDirectory");
  return workingDirectory_;
}

bool SldWorksApp::SetCurrentWorkingDirectory(const std::string& folder) {
  EnterApp("SetCurrentWorkingDirectory");
  try {
    std::int32_t attributes = win::TheDisk().Attributes(folder);
    // The invalid value is tested before the directory bit: in Win32 it has all bits set and would
    // otherwise pass as a folder.
    if (attributes == win::attr::kInvalid || !(attributes & win::attr::kDirectory)) return false;
    workingDirectory_ = win::TheDisk().FullPath(folder);
    return true;
  } catch (const automation::RuntimeError&) {
    return false;
  }
}

std::string SldWorksApp::GetSearchFolders(int kind) const {
  EnterApp("GetSearchFolders");
  return kind == 0 ? searchFolders_ : std::string();
}

bool SldWorksApp::SetSearchFolders(int kind, const std::string& folders) {
  EnterApp("SetSearchFolders");
  // Only kind 0 is kept; other kinds are refused here and read back as empty.
  if (kind != 0) return false;
  searchFolders_ = folders;
  return true;
}

std::string SldWorksApp::ActivePrinter() const {
  EnterApp("ActivePrinter");
  return activePrinter_;
}

void SldWorksApp::SetActivePrinter(const std::string& printer) {
  EnterApp("ActivePrinter");
  activePrinter_ = printer;
}

bool SldWorksApp::RunMacro(const std::string& fileName, const std::string& moduleName,
                           const std::string& procedureName) {
  EnterApp("RunMacro");
  MacroRun run{fileName, moduleName, procedureName};
  // Recorded before the answer is known, so MacroRuns also lists runs that were answered with
  // false.
  macroRuns_.push_back(run);
  if (macroAnswerer_) return macroAnswerer_(run);
  try {
    return win::TheDisk().Exists(fileName);
  } catch (const automation::RuntimeError&) {
    return false;
  }
}

int SldWorksApp::SendMsgToUser2(const std::string& message, int icon, int buttons) {
  EnterApp("SendMsgToUser2");
  // SolidWorks' icon and button numbers to a message box style, and the answer back.
  static constexpr int kIconStyle[] = {0, 48, 64, 32, 16};
  // Indexed by SolidWorks' numbers, which start at 1; entry 0 is a filler. Icon 3 with buttons 5
  // gives 32 + 4 = 36, a question with Yes and No. Answer 6 (Yes) then maps to 6, and answer 7
  // (No) to 3.
  static constexpr int kButtonStyle[] = {0, 2, 0, 1, 5, 4, 3};
  // A number outside its table adds 0, which means no icon or a single OK button.
  int style = (icon >= 1 && icon <= 4 ? kIconStyle[icon] : 0) +
              (buttons >= 1 && buttons <= 6 ? kButtonStyle[buttons] : 0);
  std::int32_t answer = ui::ShowMessageBox(message, "SolidWorks", style);
  static constexpr int kResult[] = {0, 4, 7, 1, 5, 2, 6, 3};  // by message box answer 0..7
  return answer >= 0 && answer <= 7 ? kResult[answer] : 0;
}

}  // namespace platform::sldworks
