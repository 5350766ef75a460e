#pragma once
// What the session object reaches of later subsystems: the Document Manager access object, the
// structure procedures, the CAD user interface (GUI refresh and removal, the GUI callback entry,
// the busy form, the GUI-status hooks) and the CAD event handling (the event test and the event
// handlers). Each subsystem fills its slots when the library loads; tests put doubles here. An
// empty class slot raises 429, an empty procedure slot 438 naming the procedure; only the GUI
// refresh and removal do nothing while empty, so that the add-in loads before its GUI exists.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

struct SessionNeighbours {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Long = std::int32_t;

  // Document Manager binding: a new clsSwDocMgr.
  std::function<ObjectRef()> NewSwDocMgr;
  // Assembly structure.
  std::function<std::string(const Variant& Document, bool& IsDerived,
                            std::string& ParentConfigName)>
      SW_GetActiveConfigurationName;

  // CAD user interface.
  std::function<void()> SW_RefreshGUI;
  std::function<void()> RemoveAddedGUI;
  std::function<void(Long& Number)> SW_OnGUICallback;
  // frmSwFuncBusy.OnGUICallback: a GUI function through the busy form.
  std::function<void(Long& Number)> BusyForm_OnGUICallback;
  // frmSwFuncBusy.CallFunc: a named function through the busy form.
  std::function<Long(const std::string& FnName, const Variant& FnArgs, const ObjectRef& swDoc,
                     Long EDM_Context, bool EDM_IsInContext, const std::string& EDM_ContextFile,
                     const std::string& EDM_ContextKEY, Long EDM_ReturnType)>
      BusyForm_CallFunc;
  std::function<Long(Long& GUIType, Long& Number, Long& OldStatus, Long& NewStatus)>
      SW_OnSetGUIDisplayStatus;
  std::function<Long(Long& GUIType, Long& Number, Long& Status)> SW_OnGetGUIDisplayStatus;

  // CAD event handling.
  std::function<bool(std::string& OnEventFunc, Long& DocType)> SW_PreEvent;
  std::function<void()> SW_OnActiveModelDocChange;
  std::function<void(std::string&, std::string&, ObjectRef&, Long&)> SW_OnDocumentLoad;
  std::function<void(std::string&, ObjectRef&)> SW_OnFileDropInAssyBegin;
  std::function<Long(std::string&, ObjectRef&)> SW_OnFileDropInAssy;
  std::function<void(ObjectRef&, Long&, std::string&)> SW_OnFileNew;
  std::function<void(std::string&, ObjectRef&, Long&)> SW_OnFileOpen;
  std::function<Long(std::string&, ObjectRef&, ObjectRef&, Long&)> SW_OnFileSave;
  std::function<Long(Long&, std::string&, ObjectRef&, ObjectRef&, Long&, bool&)> SW_PostFileSave;
  std::function<Long(std::string&, ObjectRef&, Long&)> SW_OnFileSaveAs;
  std::function<Long(std::string&, ObjectRef&, Long&)> SW_OnConfigurationAdd;
  std::function<Long(std::string&, std::string&, ObjectRef&, Long&)> SW_OnConfigurationRename;
  std::function<Long(std::string&, ObjectRef&, Long&)> SW_OnConfigurationDelete;
  std::function<Long(std::string&, ObjectRef&, Long&)> SW_OnDerivedConfigurationAdd;
  std::function<Long(std::string&, std::string&, ObjectRef&, Long&)>
      SW_OnDerivedConfigurationRename;
  std::function<Long(std::string&, ObjectRef&, Long&)> SW_OnDerivedConfigurationDelete;
  std::function<Long(std::string&, ObjectRef&, Long&)> SW_OnComponentAdd;
  std::function<Long(std::string&, std::string&, ObjectRef&, Long&)> SW_OnComponentRename;
  std::function<Long(std::string&, ObjectRef&, Long&)> SW_OnComponentDelete;
  std::function<void(std::string&, std::string&, std::string&, Long&, ObjectRef&, Long&)>
      SW_OnAddCustomProperty;
  std::function<void(std::string&, std::string&, std::string&, std::string&, Long&, ObjectRef&,
                     Long&)>
      SW_OnChangeCustomProperty;
  std::function<void(Long&, std::string&, Long&, Long&)> SW_OnPromptForFilename;
  std::function<Long(std::string&)> SW_OnReferenceNotFound;
  std::function<void(ObjectRef&, ObjectRef&, Long&)> SW_OnDocDestroy;
  std::function<void()> SW_OnAppDestroy;
};

SessionNeighbours& TheSessionNeighbours();

namespace detail {
[[noreturn]] void RaiseEmptySessionSlot(const char* procedure);
// The procedure of a filled slot; error 438 naming the procedure for an empty one.
template <typename F>
const F& SessionSlot(const F& slot, const char* procedure) {
  if (!slot) RaiseEmptySessionSlot(procedure);
  return slot;
}
// A new clsSwDocMgr; error 429 while its subsystem has not filled the slot.
platform::automation::ObjectRef NewSwDocMgr();
}  // namespace detail

}  // namespace nrvsw
