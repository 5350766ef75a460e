// The component step of the traversal: the component's own document and its purpose work.
#include "structure/mdlswTraversals_component.h"

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "components/mdlswCompFuncs.h"
#include "configs/mdlswConfigFuncs.h"
#include "foundation/Existing.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "nrv/NRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "structure/mdlswTraversals_seams.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace detail {

namespace {
constexpr const char* kProc = "TraverseComponent";

std::int32_t ConfigLong(const std::string& key, const Variant& docKey) {
  return CLng(Existing(gNRV4CAD3D).ConfigValue(key, NrvDocument, "", CStr(docKey), false));
}
}  // namespace

// Most arguments are kept as references, so the object must not outlive the call that made it, and
// what it writes to Document, FileNameParts, IsLibraryPart, step and walk reaches the caller
// directly.
ComponentStep::ComponentStep(const ObjectRef& Component, ObjectRef& Document,
                             Variant& FileNameParts, Variant& DocORXKEY, const Variant& DocIsKnown,
                             bool& IsLibraryPart, const std::string& ParentConfig,
                             TraverseLevel& step, TraverseWalk& walk, const ObjectRef& TopLevelAssy,
                             const std::string& TopLevelAssyRefdConfig)
    : component_(Component),
      document_(Document),
      fileNameParts_(FileNameParts),
      docORXKEY_(DocORXKEY),
      docIsKnown_(DocIsKnown),
      isLibraryPart_(IsLibraryPart),
      parentConfig_(ParentConfig),
      step_(step),
      walk_(walk),
      topLevelAssy_(TopLevelAssy),
      topLevelAssyRefdConfig_(TopLevelAssyRefdConfig),
      purpose_(TraversePurposeFlags::Of(walk.TraversePurpose)) {
  const std::int32_t load = walk.ComponentLoadMode;
  resolveAlways_ = (load & kLoadResolveAlways) != 0;
  if (load & kLoadNoResolvePreference) resolvePreferred_ = false;
  // Tested after kLoadNoResolvePreference, so it wins when both bits are set: a mode of 6 (2 + 4)
  // gives resolvePreferred_ true, a mode of 2 leaves it false.
  if (load & kLoadResolvePreferred) resolvePreferred_ = true;
  neverLoad_ = (load & (kLoadNever | kLoadNeverToo)) != 0;
  skipSuppressed_ = (load & kLoadSkipSuppressed) != 0;
}

// Own document first, then the children, then the component's own purpose work, so a parent is
// exported or saved only after what lies below it. The return value is result_ on every path,
// hence an early end can still mean success when there was simply nothing to do.
bool ComponentStep::Run(ProcScope&) {
  if (!PrepareOwnDocument()) return result_;
  HandleChildren();
  // A structure list with a failed child is incomplete and must not be exported. For the other
  // purposes a failed child only turns the result false and the component's own work still runs,
  // unless the child ended the step.
  if (!result_ && purpose_.ExportStructure) return result_;
  if (stepEnded_) return result_;
  SummaryLog();
  OwnPurposeWork();
  return result_;
}

// Settles file name, document, key and known state before the children are looked at, and puts the
// component's own row first in rows_. False ends the step. Whether that counts as a failure
// depends on result_, which the failing exits set to false and the "nothing to do" exits leave
// true.
bool ComponentStep::PrepareOwnDocument() {
  if (component_) parentRecord_ = GetComponentInfo(component_, walk_.TopDocName, false, false);
  if (fileNameParts_.IsMissing()) {
    if (!component_) return result_ = false;
    fileNameParts_ = AllFileNameParts(parentRecord_.FullFileName);
  }
  if (IsEmptyOrUnDim(fileNameParts_)) return result_ = false;
  fileName_ = CStr(fileNameParts_.AsArray().At(0));
  if ((purpose_.ExportStructure || purpose_.UpDateFeatureNames || purpose_.RectifyRefs) &&
      fileName_.empty())
    return false;  // nothing to do, and nothing failed
  if (purpose_.SaveAs) savedAsName_ = fileName_;

  clsApp& app = Existing(ThisApp);
  mainVersion_ = app.EDM_MainVersion();
  if (!purpose_.RectifyRefs && mainVersion_ == 4) {
    // Under main version 4 a usable DocIsKnown from the caller saves the lookup. The lookup fills
    // local variables only, so neither a key nor the library flag reaches the caller from here.
    if (docIsKnown_.IsMissing() || docIsKnown_.IsEmpty() || docIsKnown_.IsNull()) {
      Variant key, configKey;
      bool libraryPart = false, wasOpen = false;
      ObjectRef noDocument;
      std::string defBased;
      known_ = app.EDM_IsKnown(fileNameParts_, key, Variant::Missing(), configKey, libraryPart,
                               noDocument, wasOpen, defBased);
    } else {
      known_ = platform::automation::CBool(docIsKnown_);
    }
  } else if (!purpose_.RectifyRefs && mainVersion_ == 5) {
    key_ = docORXKEY_.IsMissing() ? Variant() : docORXKEY_;
    // A document handed in by the caller is used as it is. Otherwise the component's state
    // decides: the model is taken from the component unless it is suppressed or lightweight, and
    // those two are also noted in the walk for the caller.
    if (!document_) {
      bool parentSuppressed = false, parentLightweight = false;
      const std::int32_t state = parentRecord_.Suppression;
      if (SW_IsSuppressed(state)) {
        parentSuppressed = walk_.AnySuppressedCompFound = true;
      } else if (SW_IsLightweight(state)) {
        parentLightweight = walk_.AnyLightweightCompFound = true;
      } else if (component_) {
        const Variant model = CallMethod(component_, "GetModelDoc2");
        document_ = ObjectIn(model);
        step_.DocWasOpen = document_ != nullptr;
      }
      if (neverLoad_) {
        // With never-load, a lightweight component fails the step. A suppressed one fails it too,
        // unless kLoadSkipSuppressed is set, in which case the step goes on without a document.
        if ((parentSuppressed && !skipSuppressed_) || parentLightweight) return result_ = false;
      } else if (parentSuppressed || parentLightweight) {
        std::string found;
        bool visible = false, readOnly = false, viewOnly = false;
        // The opened document lands in the caller's reference and is not closed in this step. For
        // a child, the parent's CleanUpChild closes it, because the child was not loaded before.
        document_ =
            GetOpenFileAnyway(fileName_, parentConfig_, true, false, false, false, false, true,
                              false, found, step_.DocWasOpen, visible, readOnly, viewOnly);
      }
    }
    // A key passed in counts as proof that the document is known, so no lookup is made. Otherwise
    // the lookup gets the configuration name together with the name of its parent configuration.
    if (IsEmptyKey(key_)) {
      bool derived = false;
      const std::string parentOfConfig =
          SW_GetParentConfigurationName(document_, parentConfig_, derived);
      Variant configKey;
      known_ = app.EDM_IsKnown(
          fileNameParts_, key_,
          Variant(SafeArray::Of({Variant(parentConfig_), Variant(parentOfConfig)})), configKey,
          isLibraryPart_, document_, step_.DocWasOpen, defBasedFullName_);
      if (purpose_.CompNamesUpDate) {
        // Must come before key_ is overwritten in the next statement, because it compares the
        // configuration's key with the document's own. Known with different keys means that the
        // configuration has a key of its own.
        isNrvConfig_ = known_ && !SameKey(configKey, key_);
        key_ = configKey;
      }
      if (purpose_.ExportStructure) {
        key_ = configKey;
        // No key for the configuration means there is no structure to export. The step ends with
        // result_ still true, unlike the Null key below, which is a failure.
        if (key_.IsEmpty() || key_.IsNull()) return false;
      }
      if (key_.IsNull()) return result_ = false;
    } else {
      known_ = true;
    }
    if (purpose_.ExportStructure) {
      suppressionCheckMask_ =
          ConfigLong("StructureElementCondition_ComponentSuppressionState", key_);
      // The visibility condition is read only when no suppression condition is set, so at most one
      // of the two masks is nonzero when IsStructureElement tests the children.
      if (suppressionCheckMask_ == 0)
        visibilityCheckMask_ =
            ConfigLong("StructureElementCondition_ComponentVisibilityState", key_);
    }
  }
  if (purpose_.ExportStructure && !known_) return false;

  const Variant& parts = fileNameParts_;
  // Row 0 stands for the component itself, and IsNewChild starts at row 1. An empty row is
  // therefore pushed for other main versions too, so that the first child never lands in row 0.
  if (mainVersion_ == 5)
    rows_.push_back({parts.AsArray().At(0), key_, parts.AsArray().At(3), Variant(parentConfig_)});
  else if (mainVersion_ == 4)
    rows_.push_back({parts.AsArray().At(0), parts.AsArray().At(1), parts.AsArray().At(3)});
  else
    rows_.push_back({});
  return true;
}

std::string ComponentStep::BaseName() const { return CStr(fileNameParts_.AsArray().At(3)); }

Variant ComponentStep::StructureList() const { return StructureListOf(rows_); }

void ComponentStep::SummaryLog() {
  if (!SummaryWanted()) return;
  const std::string text = SummaryHeader(purpose_) + "\r\n" +
                           "Level=" + std::to_string(step_.Level) + "\r\n" + "ParentCompName=\"" +
                           parentRecord_.FullName + "\"\r\n" + "ShortFileName=\"" + BaseName() +
                           "\"\r\n" + "FullFileName=\"" + fileName_ + "\"\r\n" + "ParentConfig=\"" +
                           parentConfig_ + "\"\r\n";
  TraversalLog(NrvLogRaiseEvent, text, kProc);
}

void ComponentStep::OwnPurposeWork() {
  // The root has no component name to update. Each deeper component is renamed in its own step,
  // which is why VisitChild sends parts through TraverseComponent for this purpose.
  if (purpose_.CompNamesUpDate && step_.Level != 1) {
    const std::int32_t docType = GetDocTypeByFileName(fileName_);
    if (walk_.CompFileName.empty() || walk_.CompFileName == fileName_) {
      if (!Existing(gSldWorks4EDM)
               .UpDateSingleComponentsName(component_, docType, "", fileName_, parentConfig_,
                                           CStr(key_), Variant(isNrvConfig_),
                                           Variant(isLibraryPart_), topLevelAssy_,
                                           topLevelAssyRefdConfig_))
        result_ = false;
    }
  } else if (purpose_.ExportStructure) {
    Variant list = StructureList();
    // The export is called only when the structure is not known yet, so an already known structure
    // counts as success without being exported again.
    if (!Existing(ThisApp).EDM_DocStructureIsKnown(list) &&
        !Seam(TheTraversalSeams().SW_ExportSingleStructure, "SW_ExportSingleStructure")(list))
      result_ = false;
  } else if (purpose_.SaveAs && step_.Level == 1) {
    SaveOwnDocument();
  } else if (purpose_.RectifyRefs && step_.Level == 1) {
    TakeReferences(parentRecord_, document_, step_.ParentDocName);
    // The name may come from parts handed in by the caller instead of the component's record, so
    // the record is given the name this step worked with.
    parentRecord_.FullFileName = fileName_;
    walk_.CompInfos.push_back(parentRecord_);
  }
}

}  // namespace detail

bool TraverseComponent(const ObjectRef& Component, ObjectRef& Document, Variant& FileNameParts,
                       Variant& DocORXKEY, const Variant& DocIsKnown, bool& IsLibraryPart,
                       const std::string& ParentConfig, TraverseLevel& step, TraverseWalk& walk,
                       const ObjectRef& TopLevelAssy, const std::string& TopLevelAssyRefdConfig) {
  const NameValues flags = detail::StepFlagValues(
      TraversePurposeFlags::Of(walk.TraversePurpose), step,
      {"SaveAs", "ExportStructure", "CompNamesUpDate", "UpDateFeatureNames", "RectifyRefs"});
  ProcScope scope(detail::kTraversalsModule, "TraverseComponent",
                  detail::StepEntryValues(flags, walk));
  bool result = false;
  try {
    detail::ComponentStep work(Component, Document, FileNameParts, DocORXKEY, DocIsKnown,
                               IsLibraryPart, ParentConfig, step, walk, TopLevelAssy,
                               TopLevelAssyRefdConfig);
    result = work.Run(scope);
  } catch (...) {
    // An error ends here and turns into false. In a nested call the parent therefore sees an
    // ordinary failed child and applies its own rules to it, instead of being torn down by the
    // exception.
    scope.ReportError();
    result = false;
  }
  scope.Var("Return", result);
  for (const auto& [name, value] : flags) scope.Var(name, value);
  detail::AddFoundFlags(scope, walk);
  return result;
}

}  // namespace nrvsw
