// The save handlers: before SolidWorks writes a document, after it wrote it, and its own save
// under a new name. For a document with a Norvane record they do what the document type's settings
// ask; while Norvane cannot be reached they keep the work as a stored call for later.
#include "app/clsApp.h"
#include "events/mdlSwOnEvents.h"
#include "events/mdlSwOnEvents_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::Admitted;
using detail::DocRecord;
using detail::EventLog;
using detail::EventLogText;
using detail::EventSession;
using detail::FileDirtyFlagOf;
using detail::FindRecord;
using detail::IsCadDocType;
using detail::kOnEventsModule;
using detail::SettingIs;
using detail::SettingOn;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

// The options of the session's OpenDoc that a stored save call and the save-as test use: open
// options 1 and 2, not visible, not activated, no configuration choice, only a document already
// open, no updates.
constexpr std::int32_t kOpenOnlyOpenDoc = 6019;
constexpr std::int32_t kSaveTypeSave = 1;
constexpr std::int32_t kSaveTypeSaveAs = 2;

// Keeps the save event as a call for the replay; true when the call is in the store.
bool StoreSaveCall(const char* FnName, std::initializer_list<Variant> FnArgValues,
                   const ObjectRef& ModelDoc) {
  Variant FnArgs(SafeArray::Of(FnArgValues));
  return EventSession().StoreFunc(FnName, FnArgs, ModelDoc, NrvEngDoc, false, "", "", 0) == 0;
}

// The save's outcome: 0 or -1 for SolidWorks, and the sink's Saved flag, set through the sink's
// dispatch interface (a replayed save has no sink).
std::int32_t SaveResult(const ObjectRef& Document, bool OnSaveSuccess) {
  if (Document) {
    ResumeNext([&] { platform::automation::SetProperty(Document, "Saved", OnSaveSuccess); });
  }
  return OnSaveSuccess ? 0 : -1;
}

// The three steps before the save of a document with a record, as its type's settings ask.
bool PreSaveWork(std::string& FileName, ObjectRef& ModelDoc, const std::string& DocORXKEY) {
  bool OnSaveSuccess = true;
  clsISldWorks4EDM& session = EventSession();
  if (SettingOn("AutomaticConfigUpDate", DocORXKEY) && ModelDoc) {
    OnSaveSuccess = session.DocConfigsStoredChangesToNORVANE(ModelDoc);
  }
  if (session.CustomEventHandlingEnabled() && SettingOn("AutomaticComponentCheck", DocORXKEY)) {
    session.SaveAsToNorvane(ModelDoc, FileName, 0, false, false, true, true, false, true,
                            Variant(true), 1);
  }
  if (session.CustomEventHandlingEnabled() && SettingIs("AutomaticPropertyImport", DocORXKEY, 1)) {
    session.ExportDocInfosToNORVANE(ModelDoc, FileName, "", 1, -1, -1, Variant::Missing(), false,
                                    false, false);
  }
  return OnSaveSuccess;
}

// The document open under the save-as name, when it is only looked up among the open ones.
ObjectRef OpenSaveAsDocument(const std::string& SaveAsFile) {
  bool wasOpenBefore = false, wasVisibleBefore = false;
  Variant docDependencies = Variant::Missing();
  Variant extReferences = Variant::Missing();
  return EventSession().OpenDoc(SaveAsFile, "", kOpenOnlyOpenDoc, false, false, false, false,
                                wasOpenBefore, wasVisibleBefore, false, false, false, false, true,
                                false, docDependencies, extReferences, false, false, false, false,
                                true);
}

}  // namespace

std::int32_t SW_OnFileSave(std::string& FileName, ObjectRef& Document, ObjectRef& ModelDoc,
                           std::int32_t& DocType) {
  constexpr const char* kProc = "SW_OnFileSave";
  ProcScope scope(kOnEventsModule, kProc, {}, ScopeLines::None);
  bool OnSaveSuccess = true;
  bool DoUpDatesNow = false;
  bool FileDirtyFlag = false;
  std::string DocORXKEY;
  try {
    if (!ModelDoc) {
      EventLog(
          NrvLogProcEntry, kProc,
          EventLogText({{"FileName=", FileName}, {"DocType=", DocType}, {"ModelDoc=[NOTHING]"}}));
    } else {
      FileDirtyFlag = FileDirtyFlagOf(ModelDoc);
      EventLog(
          NrvLogProcEntry, kProc,
          EventLogText(
              {{"FileName=", FileName}, {"DocType=", DocType}, {"FileDirtyFlag=", FileDirtyFlag}}));
      if (IsCadDocType(DocType) && !FileName.empty()) {
        DoUpDatesNow = Admitted(false, true, true, true);
        if (DoUpDatesNow) {
          const DocRecord record = FindRecord(FileName, ModelDoc);
          DocORXKEY = record.key;
          if (record.known) OnSaveSuccess = PreSaveWork(FileName, ModelDoc, DocORXKEY);
        } else {
          // Kept whatever the custom-event switch says: the save must reach Norvane later.
          OnSaveSuccess = StoreSaveCall(
              "OnFileSave",
              {Variant(FileName), Variant::Long(kOpenOnlyOpenDoc), Variant::Long(DocType)},
              ModelDoc);
        }
      }
      if (ModelDoc) FileDirtyFlag = FileDirtyFlagOf(ModelDoc);
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    OnSaveSuccess = false;
  }
  const std::int32_t result = SaveResult(Document, OnSaveSuccess);
  EventLog(NrvLogProcExit, kProc,
           EventLogText({{"Return=", result},
                         {"OnSaveSuccess=", OnSaveSuccess},
                         {"FileName=", FileName},
                         {"DocORXKEY=", DocORXKEY},
                         {"DocType = ", DocType},
                         {"DoUpDatesNow=", DoUpDatesNow},
                         {"FileDirtyFlag=", FileDirtyFlag}}));
  return result;
}

std::int32_t SW_PostFileSave(std::int32_t& SaveType, std::string& FileName, ObjectRef& Document,
                             ObjectRef& ModelDoc, std::int32_t& DocType,
                             bool& IsStoredEventExecution) {
  constexpr const char* kProc = "SW_PostFileSave";
  ProcScope scope(kOnEventsModule, kProc, {}, ScopeLines::None);
  bool OnSaveSuccess = true;
  bool DoUpDatesNow = false;
  bool FileDirtyFlag = false;
  std::string DocORXKEY;
  const bool documentSaved = IsCadDocType(DocType) && !FileName.empty();

  // The structure transfer, or the stored call while it cannot run now. A save-as that left the
  // document under its old name needs nothing.
  const auto postSaveWork = [&] {
    clsISldWorks4EDM& session = EventSession();
    if (SaveType == kSaveTypeSaveAs) {
      const std::string saveAsFile = session.CurrentSaveAsFile();
      if (!saveAsFile.empty()) {
        const ObjectRef saveAsDoc = OpenSaveAsDocument(saveAsFile);
        if (saveAsDoc && saveAsDoc.get() == ModelDoc.get()) return;
      }
    }
    if (!documentSaved) return;
    DoUpDatesNow = Admitted(true, true, true, true);
    if (DoUpDatesNow) {
      const DocRecord record = FindRecord(FileName, ModelDoc);
      DocORXKEY = record.key;
      if (record.known && SettingIs("AutomaticStructureTransfer", DocORXKEY, 1)) {
        session.DocStructureToNorvane(ModelDoc, FileName, false);
      }
    } else if (session.CustomEventHandlingEnabled()) {
      OnSaveSuccess =
          StoreSaveCall("PostFileSave",
                        {Variant(FileName), Variant::Long(kOpenOnlyOpenDoc), Variant::Long(DocType),
                         Variant::Long(SaveType), Variant(IsStoredEventExecution)},
                        ModelDoc);
    }
  };

  try {
    if (!ModelDoc) {
      EventLog(NrvLogProcEntry, kProc,
               EventLogText({{"FileName=", FileName},
                             {"saveType=", SaveType},
                             {"DocType=", DocType},
                             {"ModelDoc=[NOTHING]"},
                             {"IsStoredEventExecution=", IsStoredEventExecution}}));
    } else {
      FileDirtyFlag = FileDirtyFlagOf(ModelDoc);
      EventLog(NrvLogProcEntry, kProc,
               EventLogText({{"FileName=", FileName},
                             {"saveType=", SaveType},
                             {"DocType=", DocType},
                             {"FileDirtyFlag=", FileDirtyFlag},
                             {"IsStoredEventExecution=", IsStoredEventExecution}}));
      if (SaveType == kSaveTypeSave || SaveType == kSaveTypeSaveAs) postSaveWork();
      // Norvane hears of every plain save of a document with a record.
      if (SaveType == kSaveTypeSave && documentSaved) {
        DocRecord record = FindRecord(FileName, ModelDoc);
        if (record.known) {
          DocORXKEY = record.key;
          Existing(ThisApp).EDM_OnAppSaveFile(ModelDoc, FileName, "", DocORXKEY,
                                              record.isLibraryPart, record.defBasedFullName);
        }
      }
      if (ModelDoc) FileDirtyFlag = FileDirtyFlagOf(ModelDoc);
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    OnSaveSuccess = false;
  }
  const std::int32_t result = SaveResult(Document, OnSaveSuccess);
  EventLog(NrvLogProcExit, kProc,
           EventLogText({{"Return=", result},
                         {"OnSaveSuccess=", OnSaveSuccess},
                         {"FileName=", FileName},
                         {"saveType=", SaveType},
                         {"DocORXKEY=", DocORXKEY},
                         {"DocType = ", DocType},
                         {"DoUpDatesNow=", DoUpDatesNow},
                         {"FileDirtyFlag=", FileDirtyFlag},
                         {"IsStoredEventExecution=", IsStoredEventExecution}}));
  return result;
}

std::int32_t SW_OnFileSaveAs(std::string& NotifyFileName, ObjectRef& ModelDoc,
                             std::int32_t& DocType) {
  constexpr const char* kProc = "SW_OnFileSaveAs";
  ProcScope scope(kOnEventsModule, kProc, {}, ScopeLines::None);
  bool SaveAsHandled = false;
  EventLog(NrvLogProcEntry, kProc,
           EventLogText({{"NotifyFileName=", NotifyFileName}, {"DocType=", DocType}}));
  try {
    if (IsCadDocType(DocType) && !NotifyFileName.empty()) {
      SaveAsHandled = EventSession().SetNotifySaveAsName(NotifyFileName, ModelDoc, DocType);
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  const std::int32_t result = SaveAsHandled ? -1 : 0;
  EventLog(NrvLogProcExit, kProc,
           EventLogText({{"Return=", result},
                         {"SaveAsHandled=", SaveAsHandled},
                         {"NotifyFileName=", NotifyFileName},
                         {"DocType=", DocType}}));
  return result;
}

}  // namespace nrvsw
