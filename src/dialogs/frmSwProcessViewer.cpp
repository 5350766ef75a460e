/*
 * Shows the running SolidWorks processes and their modules, and lets the user end processes or
 * start the program. ListProcesses fills SwProcesses and SwModules, which share one index with the
 * rows of the process list; clicks and kills rely on that match. RefreshList repeats the scan and
 * refills the list, and runs after a kill and before the exit decision. CancelExit carries the
 * outcome of closing, and the shell object of a started program is kept so that its state can be
 * asked later.
 */
#include "dialogs/frmSwProcessViewer.h"

#include "app/clsApp.h"
#include "dialogs/mdlDialogHelpers.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "foundation/clsShellExecute.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Variant.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListBox.h"
#include "session/mdlswSession.h"

namespace nrvsw {

using platform::automation::Variant;
namespace ui = platform::ui;

namespace {
constexpr char kModule[] = "frmSwProcessViewer";
constexpr std::int32_t kNoProcessText = 630;
constexpr std::int32_t kSeveralProcessesText = 631;
constexpr std::int32_t kShowNoActivate = 4;
// The shell's results up to this one are errors.
constexpr std::int32_t kLastShellError = 32;

void ViewerLog(std::int32_t level, const std::string& message, const char* proc) {
  // Without an application object the line is dropped, so the viewer can also run before one is
  // set.
  if (ThisApp) ThisApp->LogMsg(level, message, kModule, proc);
}

// Writes the entry line now and the exit line when the step is done, with its message then.
class ViewerLines {
 public:
  explicit ViewerLines(const char* proc, const std::string& entryMessage = "") : proc_(proc) {
    ViewerLog(NrvLogProcEntry, entryMessage, proc_);
  }
  // The log reports its own failures: a log line's error stays out of Err.
  ~ViewerLines() {
    // The message is read when the object is destroyed, so a method may set exitMessage at any
    // time before it returns.
    RunCleanUp(CleanUpError::Dropped, [this] { ViewerLog(NrvLogProcExit, exitMessage, proc_); });
  }
  std::string exitMessage;

 private:
  // Only the pointer is kept: the text must outlive this object, as the literals passed here do.
  const char* proc_;
};

// The hourglass for the time of one action.
class Hourglass {
 public:
  explicit Hourglass(ui::Form& form) : form_(form) {
    form_.SetMousePointer(ui::mouse_pointer::kHourglass);
  }
  // Runs on each way out of the scope, early returns and exceptions included. It sets the default
  // pointer, not the one shown before.
  ~Hourglass() { form_.SetMousePointer(ui::mouse_pointer::kDefault); }

 private:
  ui::Form& form_;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
std::string Number(std::int32_t value) { return std::to_string(value); }

// The row's columns are separated by tabs, for example 4200, "SLDWORKS.exe" and 1100 for process,
// program and parent.
std::string ProcessLine(const ProcInfo& process) {
  return Number(process.ProcessID) + "\t" + Quoted(process.ExeFileName) + "\t" +
         Number(process.ParentProcessID);
}

std::string ModuleLine(const ModInfo& module) {
  return Number(module.ProcessID) + "\t" + Quoted(module.ModuleBaseName) + "\t" +
         Quoted(module.ModuleFileName);
}

std::string ProcessLogText(std::size_t index, const ProcInfo& p) {
  return "Process(" + std::to_string(index) + "):\r\n" +
         NameValueLines({{"ProcessID", Variant(p.ProcessID)},
                         {"ExeName", Variant(Quoted(p.ExeName))},
                         {"ExeModuleID", Variant(p.ExeModuleID)},
                         {"DefaultHeapID", Variant(p.DefaultHeapID)},
                         {"ParentProcessID", Variant(p.ParentProcessID)},
                         {"Threads", Variant(p.Threads)},
                         {"Usage", Variant(p.Usage)}},
                        ValueQuotes::Bare);
}

std::string ModuleLogText(std::size_t index, const ModInfo& m) {
  return "Module(" + std::to_string(index) + "):\r\n" +
         NameValueLines({{"ProcessID", Variant(m.ProcessID)},
                         {"ModuleBaseName", Variant(Quoted(m.ModuleBaseName))},
                         {"ModuleFileName", Variant(Quoted(m.ModuleFileName))},
                         {"ModuleID", Variant(m.ModuleID)},
                         {"ModuleHandle", Variant(m.ModuleHandle)},
                         {"Size", Variant(m.Size)},
                         {"Usage", Variant(m.Usage)},
                         {"UsageInProc", Variant(m.UsageInProc)}},
                        ValueQuotes::Bare);
}

// The program's folder without its trailing backslash.
std::string FolderOf(const std::string& file) {
  // C:\Cad\app.exe gives C:\Cad; a name without a backslash gives an empty folder.
  const auto slash = file.find_last_of('\\');
  return slash == std::string::npos ? std::string() : file.substr(0, slash);
}
}  // namespace

frmSwProcessViewer::frmSwProcessViewer() : Form("frmSwProcessViewer") {}
frmSwProcessViewer::~frmSwProcessViewer() = default;

void frmSwProcessViewer::BuildLayout() {
  width = 10950;
  height = 8220;
  left = 1485;
  top = 2265;
  SetCaption("SolidWorks Process Viewer");

  processList_ = &Add<ui::ListBox>("ProcessList");
  Place(*processList_, 120, 240, 8295, 2235);
  processList_->checkBoxStyle = true;
  processList_->integralHeight = false;
  modulesList_ = &Add<ui::ListBox>("ModulesList");
  Place(*modulesList_, 120, 2760, 8295, 5235);
  modulesList_->integralHeight = false;
  cmdRefresh_ = &Add<ui::CommandButton>("cmdRefresh");
  Place(*cmdRefresh_, 8700, 240, 2055, 495);
  cmdRefresh_->SetCaption("Refresh Process List");
  cmdKillProcess_ = &Add<ui::CommandButton>("CmdKillProcess");
  Place(*cmdKillProcess_, 8700, 960, 2055, 495);
  cmdKillProcess_->SetCaption("Kill SW Process");
  cmdStartSwApp_ = &Add<ui::CommandButton>("CmdStartSwApp");
  Place(*cmdStartSwApp_, 8700, 1680, 2055, 495);
  cmdStartSwApp_->SetCaption("Start SolidWorks");
  // Stays disabled until a count of 0 processes is found.
  cmdStartSwApp_->enabled = false;
  cmdExit_ = &Add<ui::CommandButton>("cmdExit");
  Place(*cmdExit_, 8700, 2520, 2055, 495);
  cmdExit_->SetCaption("Exit");
  lblOS_ = &Add<ui::Label>("lblOS");
  Place(*lblOS_, 8700, 3240, 2055, 195);
  lblOS_->SetCaption("Operating System:");

  processList_->onClick = [this] { ProcessList_Click(); };
  processList_->onItemCheck = [this](std::int32_t item) { ProcessList_ItemCheck(item); };
  cmdRefresh_->onClick = [this] { cmdRefresh_Click(); };
  cmdKillProcess_->onClick = [this] { CmdKillProcess_Click(); };
  cmdStartSwApp_->onClick = [this] { CmdStartSwApp_Click(); };
  cmdExit_->onClick = [this] { cmdExit_Click(); };
}

void frmSwProcessViewer::ListProcesses() {
  // Emptied first, so that modules of an earlier scan cannot stand beside the new processes.
  SwModules.clear();
  SwProcesses = SW_GetProcesses(&SwModules);
  processCount_ = static_cast<std::int32_t>(SwProcesses.size());
}

void frmSwProcessViewer::Form_Initialize() {
  ViewerLines lines("Form_Initialize");
  // The scan already happens here, so the process count is known before the form is loaded or
  // shown.
  ListProcesses();
  CancelExit = false;
  lines.exitMessage = "SwProcessCount=" + Number(processCount_);
}

void frmSwProcessViewer::Form_Load() {
  ViewerLines lines("Form_Load", "Title=" + Caption());
  // Only this first filling ticks rows; RefreshList passes false.
  FillProcessList(true);
  SelectLastProcess();
  lblOS_->SetCaption("Operating System: " + GetOsVersionName());
  const ui::ScreenSize screen = ui::Screen();
  // Centres the form: on a screen 28800 wide, a width of 10950 gives left = 8925.
  left = (screen.width - width) / 2;
  top = (screen.height - height) / 2;
  lines.exitMessage = lblOS_->Caption();
}

void frmSwProcessViewer::Form_Activate() {
  if (Visible()) EnableStartWhenNoProcess();
}

void frmSwProcessViewer::Form_Resize() {
  const std::int32_t listHeight = height - 2 * processList_->top;
  if (listHeight >= 0) processList_->height = listHeight;
}

void frmSwProcessViewer::EnableStartWhenNoProcess() {
  cmdStartSwApp_->enabled = processCount_ == 0;
}

void frmSwProcessViewer::SelectLastProcess() {
  // Rows count from 0, so the last of 3 processes is row 2. The process list must have been filled
  // from the same scan.
  if (processCount_ > 0) processList_->SetListIndex(processCount_ - 1);
}

// After a refill no row is ticked by this code, so a further kill needs new ticks from the user.
// The order matters: the rows are built from the scan, and the selection needs the rows.
void frmSwProcessViewer::RefreshList() {
  ViewerLines lines("RefreshList");
  ListProcesses();
  FillProcessList(false);
  SelectLastProcess();
  if (Visible()) EnableStartWhenNoProcess();
}

void frmSwProcessViewer::FillProcessList(bool CheckAll) {
  ViewerLines lines("FillList");
  processList_->Clear();
  for (std::size_t i = 0; i < SwProcesses.size(); ++i) {
    const ProcInfo& process = SwProcesses[i];
    processList_->AddItem(ProcessLine(process));
    ViewerLog(NrvLogHiddenMsg, ProcessLogText(i, process), "FillList");
    if (!CheckAll) continue;
    const std::int32_t added = processList_->NewIndex();
    // The lock process and the new process are left unticked in this filling and get the mark -1,
    // which ProcessList_ItemCheck tests.
    if (process.ProcessID == LockProcessID || process.ProcessID == NewProcessID) {
      processList_->SetItemData(added, -1);
    } else {
      processList_->SetChecked(added, true);
    }
  }
}

void frmSwProcessViewer::FillModulesList(const ModList& modules) {
  ViewerLines lines("FillList");
  modulesList_->Clear();
  for (std::size_t i = 0; i < modules.size(); ++i) {
    modulesList_->AddItem(ModuleLine(modules[i]));
    ViewerLog(NrvLogHiddenMsg, ModuleLogText(i, modules[i]), "FillList");
  }
}

void frmSwProcessViewer::ProcessList_Click() {
  const std::int32_t selected = processList_->ListIndex();
  if (selected < 0) return;
  const auto index = static_cast<std::size_t>(selected);
  // A process without a module entry shows an empty list instead of the modules of the row
  // selected before.
  FillModulesList(index < SwModules.size() ? SwModules[index] : ModList{});
}

void frmSwProcessViewer::ProcessList_ItemCheck(std::int32_t Item) {
  // A marked row loses its tick at once. Since only a set tick is acted on, a call that
  // SetChecked(false) itself triggers ends here.
  if (processList_->ItemData(Item) != 0 && processList_->Checked(Item)) {
    processList_->SetChecked(Item, false);
  }
}

void frmSwProcessViewer::cmdRefresh_Click() {
  Hourglass hourglass(*this);
  RefreshList();
}

void frmSwProcessViewer::CmdKillProcess_Click() {
  Hourglass hourglass(*this);
  const std::int32_t count = processList_->ListCount();
  // The rows must not be refilled inside the loop, because row i stands for SwProcesses[i]. The
  // refresh afterwards scans again, so the list shows what is still running, whether or not each
  // kill worked.
  for (std::int32_t i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (processList_->Checked(i) && index < SwProcesses.size()) {
      KillProcess(SwProcesses[index].ProcessID);
    }
  }
  RefreshList();
}

void frmSwProcessViewer::CheckAllProcesses() {
  for (std::int32_t i = 0; i < processList_->ListCount(); ++i) processList_->SetChecked(i, true);
}

void frmSwProcessViewer::CmdStartSwApp_Click() {
  Hourglass hourglass(*this);
  // Without a known program file there is nothing to start, and the click has no effect.
  if (exeFile_.empty()) return;
  // Replaces the object of an earlier start, so StillExecutingStartedApp reports on the latest one
  // only.
  shellExecute_ = std::make_unique<clsShellExecute>();
  const std::int32_t result =
      shellExecute_->LaunchProgram(hWnd(), exeFile_, "", FolderOf(exeFile_), kShowNoActivate);
  // A result of 32 is still an error and 33 a success. After an error the object is dropped, so
  // the failed start is not taken for a running program.
  if (result <= kLastShellError) {
    ShellExecuteErrorHandler(result, exeFile_);
    shellExecute_.reset();
  } else {
    AppStarted = true;
  }
}

void frmSwProcessViewer::ShowExitText(std::int32_t textNumber) {
  ThisApp->MsgToUser(Variant(ThisApp->Text(textNumber)), kModule, "cmdExit_Click", 0);
}

// Decides on a fresh count. Exactly one process closes the form. With none or several, a visible
// form stays open so that the user can act, while an invisible one is unloaded and reports through
// CancelExit.
void frmSwProcessViewer::cmdExit_Click() {
  ViewerLines lines("cmdExit_Click");
  RefreshList();
  if (processCount_ == 1) {
    Unload();
  } else if (processCount_ == 0) {
    // Zero processes are reported only if one is required.
    if (SwProcessMustExist) ShowExitText(kNoProcessText);
    if (Visible()) {
      cmdStartSwApp_->enabled = true;
    } else {
      Unload();
      // Set after Unload on purpose: Form_QueryUnload writes False for a close from code and would
      // overwrite an earlier value.
      CancelExit = SwProcessMustExist;
    }
  } else {
    ShowExitText(kSeveralProcessesText);
    if (Visible()) {
      cmdStartSwApp_->enabled = false;
    } else {
      Unload();
      // Several processes cancel the exit whether or not a process is required; as above, this
      // must follow Unload.
      CancelExit = true;
    }
  }
}

bool frmSwProcessViewer::StillExecutingStartedApp() {
  ProcScope scope(kModule, "StillExecutingStartedApp", {}, ScopeLines::None);
  try {
    // False when nothing was started or the object was released; an error while asking is reported
    // and also counts as not running.
    return shellExecute_ && shellExecute_->StillExecuting();
  } catch (...) {
    scope.ReportError();
    return false;
  }
}

void frmSwProcessViewer::Form_QueryUnload(std::int32_t&, std::int32_t UnloadMode) {
  ViewerLines lines("Form_QueryUnload");
  // A close by the user counts as a cancelled exit, one from code does not. The Cancel argument is
  // left alone, so this handler does not hold the form open.
  CancelExit = UnloadMode != ui::unload_mode::kCode;
}

void frmSwProcessViewer::Form_Terminate() { shellExecute_.reset(); }

}  // namespace nrvsw
