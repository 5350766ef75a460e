// The traversal's save steps for a component: the save of its model under a new record, and the
// collection of its model's external references. A lightweight or suppressed component is
// resolved for the time of the step and set back afterwards, also when the step ends in an error.
#include <exception>

#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/ScopeGuards.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "docops/SingleDocumentSave.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "app/clsISldWorks4EDM.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kResolved = 2;

// Suppressed (0), lightweight (1) and fully lightweight (4) components are resolved for a step.
bool IsResolvable(std::int32_t state) { return state == 0 || state == 1 || state == 4; }

// Resolves the component on construction and sets it back to its old state on every exit.
class ResolvedForStep {
 public:
  // The new state starts equal to the old one, so for a component that needs no resolving, or for
  // none at all, the destructor finds no difference and does nothing.
  ResolvedForStep(const ObjectRef& component, std::int32_t oldState)
      : component_(component), oldState_(oldState), newState_(oldState) {
    if (component_ && IsResolvable(oldState_))
      newState_ = SetComponentSuppression(component_, kResolved);
  }
  ~ResolvedForStep() {
    // The old state is restored only if resolving changed it. The call runs through RunCleanUp
    // because an exception leaving a destructor during another error would end the program.
    if (component_ && newState_ != oldState_ && IsResolvable(oldState_))
      RunCleanUp(CleanUpError::IntoErr, [&] { SetComponentSuppression(component_, oldState_); });
  }
  // A copy would set the component back a second time, possibly while the step still needs it
  // resolved.
  ResolvedForStep(const ResolvedForStep&) = delete;
  ResolvedForStep& operator=(const ResolvedForStep&) = delete;
  std::int32_t NewState() const { return newState_; }

 private:
  ObjectRef component_;
  std::int32_t oldState_;
  std::int32_t newState_;
};

// The component's trimmed name and its suppression state as the step finds them. They are read
// before the entry line that shows them; an error while reading is the procedure's own, raised
// again inside its error branch (RaiseIfFailed).
std::exception_ptr ReadComponent(const ObjectRef& component, std::string& name,
                                 std::int32_t& state) {
  // No component is not an error: the name stays empty and the state keeps the caller's -1.
  if (!component) return nullptr;
  try {
    name = Trim(CStr(GetProperty(component, "Name2")));
    state = CLng(CallMethod(component, "GetSuppression"));
  } catch (...) {
    // The error is kept instead of thrown because the callers read before their ProcScope exists.
    // Whatever was read up to then stays set, so a failure in GetSuppression still leaves the name
    // for the log.
    return std::current_exception();
  }
  return nullptr;
}

void RaiseIfFailed(const std::exception_ptr& error) {
  if (error) std::rethrow_exception(error);
}

ObjectRef ModelOf(const ObjectRef& component) {
  return CallMethod(component, "GetModelDoc2").AsObject();
}

// The rename's configuration flag: the record key differs from the configuration's key.
bool IsOwnConfigRecord(const std::string& key, const Variant& ConfigORXKEY) {
  // Keys are compared as text. Key "12" against configuration key "7" gives true, "12" against
  // "12" false, and an empty key, meaning no record, false as well.
  return !key.empty() && key != CStr(ConfigORXKEY);
}

}  // namespace

// Resolves the component, hands its model to the single-document save and then renames the
// component after the file that came back. Errors are reported and not passed on, so the caller
// has to judge by the returned name: the old one means that nothing was saved under a new name.
std::string SaveAsSingleComponent(const ObjectRef& Component, ObjectRef& ModelDoc,
                                  const Variant& FileNameParts, Variant& ReturnORXKEY,
                                  bool OldFileLoadStatus, const std::string& ComponentConfigName,
                                  bool SaveAsCopy, bool NewVersion, bool RenameComponent,
                                  const std::string& ReferencingDocName,
                                  const Variant& ConfigORXKEY, const ObjectRef& TopLevelAssy,
                                  const std::string& TopLevelAssyRefdConfig) {
  const std::string OldFileName = PartOf(FileNameParts, 0);
  std::string componentName;
  std::int32_t OldSuppression = -1;
  std::int32_t NewSuppression = -1;
  const std::exception_ptr readError = ReadComponent(Component, componentName, OldSuppression);
  ProcScope scope(kSaveAsModule, "SaveAsSingleComponent",
                  {{"OldFileName", OldFileName},
                   {"OldFileLoadStatus", OldFileLoadStatus},
                   {"OldSuppression", OldSuppression},
                   {"ComponentName", componentName},
                   {"ComponentConfigName", ComponentConfigName}});
  // The old name is the answer until the save returns another. An error before that gives the old
  // name, while an error in the later rename still gives the saved-as name.
  std::string result = OldFileName;
  if (!Component) return result;
  try {
    RaiseIfFailed(readError);
    // The guard lives inside the try block, so after an error the component is already set back
    // when the handler reports it. It must also outlive the rename, which still works on the
    // component.
    ResolvedForStep resolved(Component, OldSuppression);
    NewSuppression = resolved.NewState();
    // The model is fetched only after resolving, since SolidWorks has no model document to give
    // for a suppressed or lightweight component. A model passed in is used as it is, and one
    // fetched here reaches the caller through the reference.
    if (!ModelDoc) ModelDoc = ModelOf(Component);

    // The save may change these arguments. Only the key is written back to the caller; the open
    // state, the copy document and the configuration key remain local.
    std::string key = CStr(ReturnORXKEY);
    bool wasOpen = OldFileLoadStatus;
    ObjectRef copyDoc;
    bool copyDocWasOpen = false;
    Variant configKey = ConfigORXKEY;
    result = Seam(TheDocOpsSeams().SaveAsSingleDocument, "SaveAsSingleDocument")(
        ModelDoc, FileNameParts, key, wasOpen, componentName, ComponentConfigName, SaveAsCopy,
        copyDoc, copyDocWasOpen, false, NewVersion, ReferencingDocName, configKey);
    ReturnORXKEY = Variant(key);

    // For a copy the component keeps its name, whatever RenameComponent says.
    if (!SaveAsCopy && RenameComponent) {
      // Type 0 stands in when there is still no model, so that GetType is not called on an empty
      // reference.
      const std::int32_t docType = ModelDoc ? CLng(CallMethod(ModelDoc, "GetType")) : 0;
      Existing(gSldWorks4EDM)
          .UpDateSingleComponentsName(Component, docType, componentName, result,
                                      ComponentConfigName, key,
                                      Variant(IsOwnConfigRecord(key, ConfigORXKEY)), Variant(false),
                                      TopLevelAssy, TopLevelAssyRefdConfig);
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("SavedAsFileName", result);
  scope.Var("OldFileName", OldFileName);
  scope.Var("ComponentName", componentName);
  scope.Var("ComponentConfigName", ComponentConfigName);
  scope.Var("OldFileLoadStatus", OldFileLoadStatus);
  scope.Var("NewSuppression", NewSuppression);
  scope.Var("OldSuppression", OldSuppression);
  scope.Var("ReturnORXKEY", CStr(ReturnORXKEY));
  return result;
}

bool SaveAsSingleComponentsExternalReferences(const ObjectRef& Component, ObjectRef& ModelDoc,
                                              const Variant& FileNameParts, bool FileLoadStatus,
                                              const std::string& ComponentConfigName) {
  std::string FullFileName = PartOf(FileNameParts, 0);
  std::string componentName;
  std::int32_t OldSuppression = -1;
  std::int32_t NewSuppression = -1;
  const std::exception_ptr readError = ReadComponent(Component, componentName, OldSuppression);
  ProcScope scope(kSaveAsModule, "SaveAsSingleComponentsExternalReferences",
                  {{"FullFileName", FullFileName},
                   {"ComponentName", componentName},
                   {"ComponentConfigName", ComponentConfigName},
                   {"OldSuppression", OldSuppression},
                   {"FileLoadStatus", FileLoadStatus}});
  // Either one is enough: a given model needs no component, and a component can supply its model.
  // This return comes before a read error is raised, but without a component there is none.
  if (!Component && !ModelDoc) return false;
  bool success = false;
  try {
    RaiseIfFailed(readError);
    ResolvedForStep resolved(Component, OldSuppression);
    NewSuppression = resolved.NewState();
    // A model given by the caller takes precedence; the component is then only resolved for the
    // time of the step.
    if (Component && !ModelDoc) ModelDoc = ModelOf(Component);
    if (ModelDoc) {
      // From here on the name is the model's own path, which may differ from the one in
      // FileNameParts.
      FullFileName = CStr(CallMethod(ModelDoc, "GetPathName"));
      const Variant extRefsInfo = GetAllExtRefsInfo(ModelDoc);
      // Nothing was saved, so the same path stands for original and saved-as file and the entry is
      // Empty. The one true flag before the last is MarkExtRefs, which brings the references into
      // ExtRefsTempEnum.
      MarkForReplaceReferences(FullFileName, FullFileName, Variant(), false, false, false, true,
                               true, extRefsInfo, ModelDoc);
    }
    // A component that yields no model also counts as success; false here means that an error was
    // reported.
    success = true;
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("FullFileName", FullFileName);
  scope.Var("ComponentName", componentName);
  scope.Var("ComponentConfigName", ComponentConfigName);
  scope.Var("OldSuppression", OldSuppression);
  scope.Var("FileLoadStatus", FileLoadStatus);
  // Still -1 when an error came before the component was resolved.
  scope.Var("NewSuppression", NewSuppression);
  scope.Var("Success", success);
  return success;
}

}  // namespace nrvsw
