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

#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

struct SessionFunctionSeams {
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  using Long = nrvsw::Long;

  // Document Manager binding: a new clsSwDocMgr.
  std::function<ObjectRef()> NewSwDocMgr;
  // Assembly structure, configurations and bills of materials.
  std::function<std::string(const Variant& Document, bool& IsDerived,
                            std::string& ParentConfigName)>
      SW_GetActiveConfigurationName;
  std::function<bool(const ObjectRef& BOMDrawing)> SW_BOM_InfosToNORVANE;
  std::function<bool(const ObjectRef& Document, const std::string& SaveAsSetFullFileName)>
      SW_DocConfigsAllNewToNorvane;
  // The new configuration's record key.
  std::function<std::string(const std::string& OldConfigName, const std::string& NewConfigName,
                            const std::string& ParentConfigName, const ObjectRef& Document,
                            const std::string& DocORXKEY)>
      SW_DocConfigSingleChangeToNORVANE;
  std::function<bool(const ObjectRef& Document)> SW_DocConfigsStoredChangesToNORVANE;
  std::function<bool(const std::string& OldConfigName, const std::string& NewConfigName,
                     const std::string& ParentConfigName, const ObjectRef& Document)>
      SW_DocConfigStoreSingleChange;
  std::function<bool(const ObjectRef& StartDocument, const std::string& StartDocName,
                     bool TraverseDown)>
      SW_DocStructureToNorvane;
  std::function<Long(const ObjectRef& Document, bool IgnoreDerivedConfigs, Variant& ConfigNames,
                     Variant& DerivedConfigs, Variant& DerivedParentConfigs,
                     const Variant& ExcludeNameConfigs)>
      SW_GetConfigurationCount;
  std::function<Variant(const ObjectRef& Document, bool IgnoreDerivedConfigs, Long& ConfigCount,
                        Variant& DerivedConfigs, Variant& DerivedParentConfigs,
                        const Variant& ExcludeNameConfigs)>
      SW_GetConfigurationNames;
  std::function<Variant(const ObjectRef& DrawingDoc)> SW_GetDrawingChildDocuments;
  std::function<Variant(const ObjectRef& Document, const std::string& SecondConfigName,
                        Variant& ConfigNames)>
      SW_GetFirstConfigInfo;
  std::function<Variant(const ObjectRef& PartDocument)> SW_GetPartDependencies;
  std::function<bool(const std::string& ObjectFile, const ObjectRef& TargetDrawing,
                     const std::string& SheetName, const std::string& ViewName)>
      SW_InsertObjectFromFileOverBOM;
  std::function<bool(const ObjectRef& Child, Long SuppressionCheckMask, Long VisibilityCheckMask)>
      SW_IsStructureElement;
  std::function<Variant(const Variant& Document, bool EmptyStringOnSingleConfig,
                        bool EmptyStringOnActiveConfigSelect, bool NoDialog)>
      SW_SelectConfiguration;
  std::function<bool(const ObjectRef& Part, const Variant& FeatureUpDateInfos)>
      SW_UpDateFeatureNames;

  // CAD user interface.
  std::function<void()> SW_RefreshGUI;
  std::function<void()> RemoveAddedGUI;
  std::function<void(Long& Number)> SW_OnGUICallback;
  // frmSwFuncBusy.OnGUICallback: a GUI function through the busy form.
  std::function<void(Long& Number)> BusyForm_OnGUICallback;
  // frmSwFuncBusy.CallFunc: a named function through the busy form.
  std::function<Long(const std::string& FnName, Variant& FnArgs, const ObjectRef& swDoc,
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

SessionFunctionSeams& TheSessionFunctionSeams();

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
