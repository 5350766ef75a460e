// The opening of a document by the user: the session brings the open document up to date from
// Norvane, unless the definitions switch it off, and can keep the progress window away meanwhile.
#include "app/clsApp.h"
#include "events/mdlSwOnEvents.h"
#include "events/mdlSwOnEvents_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "gui/mdlswGUI_busyswitches.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using detail::EventLog;
using detail::EventLogText;
using detail::kOnEventsModule;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// A switch of the definitions for the file's type; missing means off.
bool InfoOn(const char* key, std::int32_t DocType) {
  std::int32_t defsAction = 2;
  std::int32_t defsType = 0;
  return platform::automation::CBool(Existing(ThisApp).GetInfo(
      key, "", "", defsAction, defsType, 0, DocType, true, "", "", Variant::Nothing(), false));
}

// The document already open under that name, with the updates of the opening run on it.
ObjectRef UpdateOpenDocument(const std::string& FileName) {
  bool wasOpenBefore = false, wasVisibleBefore = false;
  Variant docDependencies = Variant::Missing();
  Variant extReferences = Variant::Missing();
  return detail::EventSession().OpenDoc(
      FileName, "", 0, true, true, false, false, wasOpenBefore, wasVisibleBefore, true, false, true,
      true, false, false, docDependencies, extReferences, false, false, false, false, true);
}

}  // namespace

void SW_OnFileOpen(std::string& FileName, ObjectRef&, std::int32_t& DocType) {
  constexpr const char* kProc = "SW_OnFileOpen";
  ProcScope scope(kOnEventsModule, kProc, {}, ScopeLines::None);
  bool SuppressOpenDocUpDates = false;
  bool SuppressFuncInfoDialog = false;
  ObjectRef openDoc;
  EventLog(NrvLogProcEntry, kProc, EventLogText({{"FileName = ", FileName}}));
  try {
    if (!FileName.empty()) {
      DocType = GetDocTypeByFileName(FileName);
      if (detail::IsCadDocType(DocType)) {
        SuppressOpenDocUpDates = InfoOn("SuppressOpenDocUpDatesOnFileOpenEvent", DocType);
        if (!SuppressOpenDocUpDates) {
          SuppressFuncInfoDialog = InfoOn("SuppressFuncInfoDialogOnFileOpenEvent", DocType);
          if (SuppressFuncInfoDialog) {
            UnloadFuncBusyWindow();
            // Cleared on every way out, so that a failed update leaves no later function
            // without its window.
            const SuppressFuncBusyWindow suppressed;
            openDoc = UpdateOpenDocument(FileName);
          } else {
            openDoc = UpdateOpenDocument(FileName);
          }
        }
      }
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  if (openDoc) {
    ResumeNext([&] {
      DocType = platform::automation::CLng(platform::automation::CallMethod(openDoc, "GetType"));
    });
  }
  EventLog(NrvLogProcExit, kProc,
           EventLogText({{"FileName = ", FileName},
                         {"DocType = ", DocType},
                         {"SuppressOpenDocUpDatesOnFileOpenEvent = ", SuppressOpenDocUpDates},
                         {"SuppressFuncInfoDialogOnFileOpenEvent = ", SuppressFuncInfoDialog}}));
}

}  // namespace nrvsw
