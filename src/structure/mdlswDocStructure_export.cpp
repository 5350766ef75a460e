// The structure export of a part, assembly or drawing: which configurations to export, each shown
// in turn and walked in the structure purpose, and what the user's document looks like afterwards.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "configs/mdlswConfigFuncs.h"
#include "docops/mdlswDocMainFuncs.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "nrv/NrvEnums.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"
#include "structure/mdlswDocStructure_export.h"
#include "structure/mdlswTraversals.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectIn;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr char kModule[] = "mdlswDocStructure";
constexpr const char* kProc = "SW_DocStructureToNorvane";
constexpr const char* kFnName = "DocStructureToNorvane";
constexpr std::int32_t kComponentLoadMode = 40;

// Configuration handling bits: derived configurations handled (2, 4); a configuration with the
// document's own record key exported as the active one (1, 16).
constexpr std::int32_t kDerivedHandled = 2 | 4;
constexpr std::int32_t kOwnKeyAsActive = 1 | 16;

// Only membership counts here; the position that IsItemInArray reports in index is dropped.
bool IsIn(const std::string& name, const Variant& names) {
  std::int32_t index = -1;
  return IsItemInArray(Variant(name), names, index, false, false, false);
}

// Reads a yes/no setting of Norvane for the document's key. An Empty or Null answer counts as off
// before CBool sees it.
bool ConfigFlag(const std::string& key, const Variant& docKey) {
  const Variant value = Existing(gNRV4CAD3D).ConfigValue(key, NrvDocument, "", CStr(docKey), false);
  if (value.IsEmpty() || value.IsNull()) return false;
  return CBool(value);
}

// One run of the export. It works on the caller's own document and name variables through
// references, and it carries the configuration shown, the flags found and the result from pass to
// pass and on into the clean-up.
class StructureExport {
 public:
  StructureExport(ObjectRef& document, std::string& name, bool traverseDown, ProcScope& scope)
      : doc_(document), name_(name), traverseDown_(traverseDown), scope_(scope) {}

  bool Run() {
    const FailedNorvaneRequests failed;
    try {
      Export();
    } catch (...) {
      scope_.ReportError();
    }
    // A key or setting Norvane could not answer reads as none, which leaves components out of
    // the structure: the export did not succeed.
    if (failed.Any()) result_ = false;
    // Comes after the check of failed requests, because the clean-up logs the failure message
    // according to result_.
    CleanUp();
    scope_.Var("Success", result_);
    scope_.Var("StartDocName", name_);
    scope_.Var("DocType", docType_);
    scope_.Var("ActiveConfig", active_);
    scope_.Var("AllConfigs", allConfigs_);
    scope_.Var("DocWasOpen", docWasOpen_);
    return result_;
  }

 private:
  void Export() {
    // The lookup by name is only for a caller without a document; what it finds lands in the
    // caller's variable, since doc_ is a reference.
    if (!doc_ && !name_.empty() && gSwApp)
      doc_ = ObjectIn(CallMethod(gSwApp, "GetOpenDocumentByName", name_));
    if (!doc_) {
      docWasOpen_ = false;
      result_ = false;
      return;
    }
    docWasOpen_ = true;
    name_ = CStr(CallMethod(doc_, "GetPathName"));
    docType_ = CLng(CallMethod(doc_, "GetType"));
    // A document that was never saved has no path. The run ends here with result_ still true, as
    // nothing could be exported.
    if (name_.empty()) return;
    // The whole job can be handed to the other library, where a return of 0 means success.
    // PrepareWalk has not run by then, so active_ and shown_ are both empty and CleanUp switches
    // no configuration.
    if (RunsInOtherLibrary(kFnName)) {
      Variant args(SafeArray::Of({Variant(name_), Variant(CStr(Variant(traverseDown_)))}));
      result_ = Existing(gSldWorks4EDM)
                    .CallFunc(kFnName, args, doc_, NrvEngDoc, false, "", "", NrvCbCallReturn) == 0;
      return;
    }
    PrepareWalk();
    clsApp& app = Existing(ThisApp);
    Variant configKey;
    std::string defBased;
    // Looks up the document as a whole, with the configuration left Missing. The key found here
    // serves the settings below and the comparison in KnownConfiguration. For an unknown document
    // no pass runs and result_ stays true.
    if (!app.EDM_IsKnown(Variant(name_), docKey_, Variant::Missing(), configKey, isLibraryPart_,
                         doc_, docWasOpen_, defBased))
      return;
    if (count_ > 1 && configNames_.IsArray()) {
      allConfigs_ = ConfigFlag("TransferStructure1stLevelAllConfigs", docKey_);
      if (allConfigs_) index_ = configNames_.AsArray().LBound();
    }
    activateDoc_ = ConfigFlag("TransferStructureActivateDoc", docKey_);
    // At least one pass runs. The loop goes on until ChooseConfiguration has passed the last name
    // or KnownConfiguration falls back to the active configuration; both clear allConfigs_.
    do {
      Pass();
      ++index_;
    } while (allConfigs_);
  }

  void PrepareWalk() {
    bool no = false, all = true;
    fileNameParts_ = SplitFileName(name_, no, no, no, no, all, true);
    // Other types, such as drawings, keep count_ at 0 and the configuration names empty, so they
    // get a single pass that shows no other configuration.
    if (docType_ != 1 && docType_ != 2) return;
    handling_ = Existing(ThisApp).EDM_ConfigurationHandling(docType_, "");
    // Derived configurations are left out of the list only when neither bit is set: a handling of
    // 4 gives 4 & 6 = 4 and keeps them, 17 gives 17 & 6 = 0 and ignores them.
    const bool ignoreDerived = (handling_ & kDerivedHandled) == 0;
    Variant derived, derivedParents;
    count_ = Existing(gSldWorks4EDM)
                 .GetConfigurationCount(doc_, ignoreDerived, configNames_, derived, derivedParents);
    active_ = SW_GetActiveConfigurationName(Variant(doc_), isDerived_, parentConfig_);
    shown_ = active_;
  }

  // Needs a filled name list; it starts from LBound, so the array's base does not matter.
  std::string FirstName() const {
    const SafeArray& names = configNames_.AsArray();
    return CStr(names.At(names.LBound()));
  }

  // The configuration of this pass; false to skip the pass.
  bool ChooseConfiguration(std::string& cfg) {
    // The active configuration goes last, so the document need not be switched back after it. With
    // names 0 to 2 and the active one at 1, index 0 is exported, 1 skipped, 2 exported, and at 3
    // the flag is cleared and the active one follows.
    if (allConfigs_) {
      const SafeArray& names = configNames_.AsArray();
      if (index_ > names.UBound()) {
        allConfigs_ = false;
        // A derived active configuration can be absent from the list when derived ones are
        // ignored; the run then ends without this last export.
        if (!IsIn(active_, configNames_)) return false;
        cfg = active_;
        return true;
      }
      cfg = CStr(names.At(index_));
      return cfg != active_;
    }
    // Several configurations but only one to export: the active one, or the parent of a derived
    // active one. If neither is in the list, the pass is skipped.
    if (count_ > 1) {
      if (IsIn(active_, configNames_)) {
        cfg = active_;
      } else if (isDerived_ && IsIn(parentConfig_, configNames_)) {
        cfg = parentConfig_;
      } else {
        return false;
      }
    } else if (count_ == 1) {
      if (IsIn(active_, configNames_)) {
        cfg = active_;
      } else if (isDerived_) {
        // The parent stands in for a derived configuration that is not listed; failing that, the
        // only name in the list is taken.
        cfg = IsIn(parentConfig_, configNames_) ? parentConfig_ : FirstName();
      } else if (!Existing(ThisApp).EDM_MustHandleConfiguration(active_, parentConfig_, docType_,
                                                                "")) {
        cfg = FirstName();
      }
    }
    return true;
  }

  // With several configurations, Norvane must know the one to export under a key of its own.
  bool KnownConfiguration(std::string& cfg) {
    if (count_ <= 1) return true;
    // Copies and throwaway variables go into this lookup, so that it cannot overwrite the key,
    // library flag, document or open state found for the whole document.
    Variant docKey = docKey_, configKey;
    ObjectRef noDocument;
    bool libraryPart = isLibraryPart_, wasOpen = false;
    std::string defBased;
    if (!Existing(ThisApp).EDM_IsKnown(Variant(name_), docKey, Variant(cfg), configKey, libraryPart,
                                       noDocument, wasOpen, defBased))
      return false;
    const bool emptyKey = configKey.IsEmpty() || (configKey.IsString() && CStr(configKey).empty());
    // The configuration has the same key as the document, so no record of its own. It is exported
    // only with bit 1 or 16 set, then as the active one, and the loop ends after this pass. A
    // handling of 6 gives 6 & 17 = 0 and skips it.
    if (!cfg.empty() && detail::SameKey(configKey, docKey_)) {
      if ((handling_ & kOwnKeyAsActive) == 0) return false;
      cfg = active_;
      allConfigs_ = false;
    } else if (cfg.empty() && emptyKey) {
      return false;
    }
    return true;
  }

  void Pass() {
    std::string cfg;
    // Both must run before the configuration is shown, because KnownConfiguration may replace cfg
    // by the active one.
    if (!ChooseConfiguration(cfg) || !KnownConfiguration(cfg)) return;
    if (cfg != shown_) {
      // When SolidWorks refuses the switch, the pass is skipped and shown_ keeps the old name,
      // which CleanUp relies on.
      if (!CBool(CallMethod(doc_, "ShowConfiguration2", cfg))) return;
      shown_ = cfg;
    }
    TraverseWalk walk;  // down to the last level
    walk.TraversePurpose = kTraverseExportStructure;
    walk.ComponentLoadMode = kComponentLoadMode;
    // Each pass has a fresh walk, so the flags of earlier passes are handed in here and read back
    // below; a finding in one configuration is thus not lost in the next.
    walk.AnyReferencedNotOpen = anyReferencedNotOpen_;
    walk.AnyLightweightCompFound = anyLightweightCompFound_;
    walk.AnySuppressedCompFound = anySuppressedCompFound_;
    TraverseLevel step{1, traverseDown_, docWasOpen_, ""};
    Variant key = Variant::Missing();
    clsApp& app = Existing(ThisApp);
    if (docType_ == 2) {
      kindText_ = app.Text(146);
      // Has to follow ShowConfiguration2, since it fetches the configuration that is active at
      // this moment.
      configuration_ = ObjectIn(CallMethod(doc_, "GetActiveConfiguration"));
      std::string traverseConfig = cfg;
      result_ = TraverseAssembly(doc_, name_, key, Variant::Missing(), isLibraryPart_,
                                 configuration_, traverseConfig, step, walk);
    } else {
      kindText_ = app.Text(docType_ == 1 ? 145 : 147);
      result_ = TraverseDocument(doc_, fileNameParts_, key, Variant::Missing(), isLibraryPart_, cfg,
                                 step, walk, "");
    }
    // The walk may change the open state; CleanUp decides by it whether to call QuitDoc.
    docWasOpen_ = step.DocWasOpen;
    anyReferencedNotOpen_ = walk.AnyReferencedNotOpen;
    anyLightweightCompFound_ = walk.AnyLightweightCompFound;
    anySuppressedCompFound_ = walk.AnySuppressedCompFound;
  }

  // The user's document as it was, whatever happened above; errors here are ignored.
  void CleanUp() {
    // Each step has its own ResumeNext, so that a failure in one still lets the next ones run.
    ResumeNext([&] {
      if (doc_ && shown_ != active_ && CBool(CallMethod(doc_, "ShowConfiguration2", active_)))
        shown_ = active_;
    });
    ResumeNext([&] {
      if (!activateDoc_) return;
      std::int32_t rebuildOptions = 0;
      // Replaces the caller's document reference by the activated document.
      doc_ = SW_ActivateDoc(name_, true, true, rebuildOptions);
    });
    ResumeNext([&] {
      if (!docWasOpen_) Existing(gSldWorks4EDM).QuitDoc(name_, doc_);
    });
    configuration_ = nullptr;
    ResumeNext([&] {
      if (result_) return;
      clsApp& app = Existing(ThisApp);
      const std::string quotedName = "\"" + name_ + "\"";
      app.LogMsg(NrvLogRaiseEvent,
                 app.Text(150) + "\r\n" + app.Text(148) + "\r\n" + app.Text(149) + kindText_ + " " +
                     quotedName + "\r\n",
                 kModule, kProc);
      // Reached only after a failed export: lightweight components get a message to the user on
      // top of the log entry.
      if (anyLightweightCompFound_)
        app.MsgToUser(Variant(app.Text(689) + "\r\n"), kModule, kProc, 0,
                      Variant(kindText_ + " " + quotedName), Variant::Missing(), Variant::Missing(),
                      0);
    });
  }

  ObjectRef& doc_;
  std::string& name_;
  bool traverseDown_;
  ProcScope& scope_;

  bool result_ = true;
  bool docWasOpen_ = false;
  std::int32_t docType_ = 0;
  Variant fileNameParts_;
  std::int32_t handling_ = 0;
  std::int32_t count_ = 0;
  Variant configNames_;
  // active_ is what the user had on screen and stays fixed after PrepareWalk; shown_ follows each
  // successful switch.
  std::string active_, shown_, parentConfig_;
  bool isDerived_ = false;
  Variant docKey_;
  bool isLibraryPart_ = false;
  bool allConfigs_ = false;
  bool activateDoc_ = false;
  std::int32_t index_ = 0;
  ObjectRef configuration_;
  std::string kindText_;
  bool anyReferencedNotOpen_ = false;
  bool anyLightweightCompFound_ = false;
  bool anySuppressedCompFound_ = false;
};

}  // namespace

bool SW_DocStructureToNorvane(ObjectRef& StartDocument, std::string& StartDocName,
                              bool TraverseDown) {
  ProcScope scope(kModule, kProc, {{"StartDocName", StartDocName}, {"TraverseDown", TraverseDown}});
  // The object lives for this one call, so no key, flag or configuration carries over to the next
  // export.
  return StructureExport(StartDocument, StartDocName, TraverseDown, scope).Run();
}

}  // namespace nrvsw
