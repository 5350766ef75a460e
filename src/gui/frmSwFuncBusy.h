#pragma once
// The function progress window. A named call or a GUI function number is kept here, the window
// is shown modally, and the window's timer runs the kept call a few milliseconds later inside the
// modal loop, then closes the window, so that the caller returns with the call done. The
// Norvane-side library shows the window around its own functions with GUI numbers 96 and 97.
// Calls arriving while the window is loaded run at once (or not at all after a cancel).
//
// One instance per library (FuncBusyForm); the application's stop unloads and drops it. Its
// drawing is the forms kit's. The calls and the deferral are frmSwFuncBusy.cpp, the window and
// its events frmSwFuncBusy_window.cpp, its layout frmSwFuncBusy_layout.cpp and what it shows
// (InitForm, the item lists) frmSwFuncBusy_contents.cpp.
#include <cstdint>
#include <string>

#include "foundation/SharedNames.h"
#include "gui/mdlswGUI_busyswitches.h"
#include "platform/automation/Variant.h"
#include "platform/ui/Form.h"

namespace platform::ui {
class ImageCombo;
class Image;
class ImageList;
class Label;
class PictureBox;
class Timer;
}  // namespace platform::ui

namespace nrvsw {

class frmSwFuncBusy : public platform::ui::Form {
 public:
  using Long = nrvsw::Long;
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;

  frmSwFuncBusy();

  // Loaded, Canceled, Active and SuppressForm; unloading leaves them, except Loaded.
  FuncBusySwitches switches;

  // Runs a named function (the arguments of SW_CallFunc); a call that ran deferred writes the
  // values it left back into the caller's arguments.
  Long CallFunc(std::string& SetFnName, Variant& SetFnArgs, ObjectRef& SetswDoc,
                Long& SetEDM_Context, bool& SetEDM_IsInContext, std::string& SetEDM_ContextFile,
                std::string& SetEDM_ContextKEY, Long& SetEDM_ReturnType);
  // Runs a GUI function number, or opens (96) or closes (97) the window of an OXA call.
  void OnGUICallback(Long Number);

  // The item lists (hidden); a file item shows its document type's picture.
  void AddSwItem(const std::string& SwItem, bool ItemIsFile);
  void AddNrvItem(const std::string& NrvItem, bool ItemIsFile);

  // The window's icon where Norvane has none.
  static constexpr const char* kOwnIcon = "frmSwFuncBusy.ico";

  // Delay before the kept call runs, as the last fill of the window set it.
  Long TriggerDelay() const { return triggerDelay_; }

 protected:
  void BuildLayout() override;
  void Form_Initialize() override;
  void Form_Load() override;
  void Form_QueryUnload(std::int32_t& Cancel, std::int32_t UnloadMode) override;
  void Form_Activate() override;
  void Form_Deactivate() override;

 private:
  // The named call kept while the window shows, in the argument order of SW_CallFunc, and what
  // it answered (-1 until it answers).
  struct PendingCall {
    std::string FnName;
    Variant FnArgs;
    ObjectRef swDoc;
    Long EDM_Context = 0;
    bool EDM_IsInContext = false;
    std::string EDM_ContextFile;
    std::string EDM_ContextKEY;
    Long EDM_ReturnType = 0;
    Long CallReturn = -1;
  };

  void LoadForm();
  void DisplayForm();
  void HideForm();
  bool IsFormVisible() const;
  void StartTrigger();
  void StopTrigger();
  void CallTrigger_Timer();
  void OnCancel();
  Long OnFormVisible();
  bool MustShowForm(Long FuncNumber, const std::string& FuncName);
  void InitForm(Long FuncNumber, const std::string& FuncName,
                const Variant& FnArgs = Variant::Missing());
  void AddItem(platform::ui::ImageCombo* const* items, const char* proc, const char* itemLabel,
               const std::string& item, bool ItemIsFile);
  void ShowFile(const std::string& fileItem);
  void ShowDirection(Long arrowIndex);

  bool isGUICall_ = false;
  bool isOXACall_ = false;
  PendingCall* pending_ = nullptr;  // the kept call of the running CallFunc
  Long number_ = 0;
  Long triggerDelay_ = 0;
  Long curIntervals_ = 0;
  Long maxIntervals_ = 0;
  Long defaultTriggerDelay_ = 10;
  Long oxaCallTriggerDelay_ = 1;
  std::string iconFile_;

  // Controls of the loaded window (null while unloaded).
  platform::ui::PictureBox* picFunc_ = nullptr;
  platform::ui::Label* lblSwFunc_ = nullptr;
  platform::ui::PictureBox* picActiveFile_ = nullptr;
  platform::ui::Label* lblActiveFile_ = nullptr;
  platform::ui::PictureBox* picSW_ = nullptr;
  platform::ui::Image* imgArrow_[2] = {nullptr, nullptr};
  platform::ui::PictureBox* picNrv_ = nullptr;
  platform::ui::ImageCombo* imgCmbSW_ = nullptr;
  platform::ui::ImageCombo* imgCmbNrv_ = nullptr;
  platform::ui::Timer* callTrigger_ = nullptr;
  platform::ui::ImageList* imgLstNrvSWFuncs_ = nullptr;
  platform::ui::ImageList* imgLstNrvSWItems_ = nullptr;
  platform::ui::ImageList* imgLstNrvSWApps_ = nullptr;
  // The item collections of the two lists, kept when the window loads.
  platform::ui::ImageCombo* swComboItems_ = nullptr;
  platform::ui::ImageCombo* nrvComboItems_ = nullptr;
};

// How the window's timer waits for a delay in ms: intervals of at most a minute (the timer's
// limit), as many as the delay needs; 20 ms once for no delay.
struct TriggerSteps {
  std::int32_t interval = 0;
  std::int32_t maxIntervals = 0;
  bool operator==(const TriggerSteps&) const = default;
};
TriggerSteps TriggerStepsFor(std::int32_t TriggerDelay);

// The window object of this library, created on first use.
frmSwFuncBusy& FuncBusyForm();

// Fills the session's slots of the window (named calls and GUI function numbers).
void InstallFuncBusyForm();

}  // namespace nrvsw
