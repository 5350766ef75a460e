#pragma once
// The process viewer: lists the running SolidWorks processes and the modules of the selected one,
// kills the checked processes and starts SolidWorks from a program file. The session opener uses
// it for one opening, shown to the user or loaded hidden and driven through its button actions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/mdlCommonWinAPI32Funcs.h"
#include "platform/ui/Form.h"

namespace platform::ui {
class CommandButton;
class Label;
class ListBox;
}  // namespace platform::ui

namespace nrvsw {

class clsShellExecute;

class frmSwProcessViewer : public platform::ui::Form {
 public:
  frmSwProcessViewer();
  ~frmSwProcessViewer() override;

  // The last listing, in list order, and each process's modules in the same order.
  std::vector<ProcInfo> SwProcesses;
  std::vector<ModList> SwModules;
  // Processes with these ids are never pre-checked and cannot be checked.
  std::int32_t LockProcessID = 0;
  std::int32_t NewProcessID = 0;
  // The opener needs a SolidWorks process: finding none at exit is reported.
  bool SwProcessMustExist = false;
  // The opener must not go on.
  bool CancelExit = false;
  // The start action launched the program.
  bool AppStarted = false;

  std::int32_t ProcessCount() const { return processCount_; }
  const std::string& ExeFile() const { return exeFile_; }
  void SetExeFile(const std::string& file) { exeFile_ = file; }
  // True while the process of the last start action runs.
  bool StillExecutingStartedApp();

  // The button actions, for the buttons and for the opener.
  void cmdRefresh_Click();
  void CmdKillProcess_Click();
  void CmdStartSwApp_Click();
  void cmdExit_Click();
  // Checks every entry of the process list, as the user would.
  void CheckAllProcesses();

 protected:
  void BuildLayout() override;
  void Form_Initialize() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_QueryUnload(std::int32_t& Cancel, std::int32_t UnloadMode) override;
  void Form_Terminate() override;

 private:
  void ListProcesses();
  void RefreshList();
  void FillProcessList(bool CheckAll);
  void FillModulesList(const ModList& modules);
  void SelectLastProcess();
  void EnableStartWhenNoProcess();
  void ProcessList_Click();
  void ProcessList_ItemCheck(std::int32_t Item);
  void ShowExitText(std::int32_t textNumber);

  std::unique_ptr<clsShellExecute> shellExecute_;
  std::string exeFile_;
  std::int32_t processCount_ = 0;

  platform::ui::ListBox* processList_ = nullptr;
  platform::ui::ListBox* modulesList_ = nullptr;
  platform::ui::CommandButton* cmdRefresh_ = nullptr;
  platform::ui::CommandButton* cmdKillProcess_ = nullptr;
  platform::ui::CommandButton* cmdStartSwApp_ = nullptr;
  platform::ui::CommandButton* cmdExit_ = nullptr;
  platform::ui::Label* lblOS_ = nullptr;
};

}  // namespace nrvsw
