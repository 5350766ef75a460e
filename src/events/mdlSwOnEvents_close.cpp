// The closing of a document: one that was saved in this session and has a Norvane record tells
// Norvane of the close and runs the structure transfer and property export that its type's
// settings keep for the close (value 2), after asking when the document has unsaved changes.
#include "app/clsApp.h"
#include "events/mdlSwOnEvents.h"
#include "events/mdlSwOnEvents_detail.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::EventLog;
using detail::EventLogText;
using detail::kOnEventsModule;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SW_OnDocDestroy";
constexpr std::int32_t kCloseTimeWork = 2;
constexpr std::int32_t kYesNo = 4;
constexpr std::int32_t kAnswerNo = 7;

// The close-time works that the settings ask for.
struct CloseTimeWork {
  bool structure = false;
  bool properties = false;
};

// The question for a document with unsaved changes: the works named in its third line.
std::string CloseQuestion(const std::string& FileName, const CloseTimeWork& work) {
  clsApp& app = Existing(ThisApp);
  std::string msg = app.Text(638) + " \"" + FileName + "\" " + app.Text(639) + "\r\n" +
                    app.Text(640) + "\r\n" + app.Text(641);
  if (work.properties) msg += " " + app.Text(642);
  if (work.properties && work.structure) msg += " / ";
  if (work.structure) msg += " " + app.Text(643);
  return msg + " " + app.Text(644);
}

void RunCloseTimeWork(ObjectRef& ModelDoc, std::string& FileName, const detail::DocRecord& record,
                      bool FileDirtyFlag) {
  clsISldWorks4EDM& session = detail::EventSession();
  // Norvane hears of the close whatever the custom-event switch says.
  Existing(ThisApp).EDM_OnAppCloseFile(ModelDoc, FileName, "", record.key, record.isLibraryPart,
                                       record.defBasedFullName);
  CloseTimeWork work;
  if (session.CustomEventHandlingEnabled()) {
    work.structure = detail::SettingIs("AutomaticStructureTransfer", record.key, kCloseTimeWork);
    work.properties = detail::SettingIs("AutomaticPropertyImport", record.key, kCloseTimeWork);
  }
  if (!work.structure && !work.properties) return;
  if (FileDirtyFlag && Existing(ThisApp).MsgToUser(Variant(CloseQuestion(FileName, work)),
                                                   kOnEventsModule, kProc, kYesNo) == kAnswerNo) {
    return;
  }
  if (work.structure) session.DocStructureToNorvane(ModelDoc, FileName, false);
  if (work.properties) {
    session.ExportDocInfosToNORVANE(ModelDoc, FileName, "", 1, -1, -1, Variant::Missing(), false,
                                    false, false);
  }
}

}  // namespace

void SW_OnDocDestroy(ObjectRef& Document, ObjectRef& ModelDoc, std::int32_t& DocType) {
  ProcScope scope(kOnEventsModule, kProc, {}, ScopeLines::None);
  std::string FileName;
  std::string DocTitle;
  std::string DocORXKEY;
  bool FileDirtyFlag = false;
  bool DocSaved = false;
  try {
    if (ModelDoc) {
      FileName =
          platform::automation::CStr(platform::automation::CallMethod(ModelDoc, "GetPathName"));
      DocTitle = platform::automation::CStr(platform::automation::CallMethod(ModelDoc, "GetTitle"));
      FileDirtyFlag = detail::FileDirtyFlagOf(ModelDoc);
      // The sink's flag of the last save: only a document saved in this session reaches Norvane.
      if (Document) {
        DocSaved =
            platform::automation::CBool(platform::automation::GetProperty(Document, "Saved"));
      }
      EventLog(NrvLogProcEntry, kProc,
               EventLogText({{"FileName=", FileName},
                             {"DocTitle=", DocTitle},
                             {"DocType=", DocType},
                             {"FileDirtyFlag=", FileDirtyFlag},
                             {"DocSaved=", DocSaved}}));
      if (detail::IsCadDocType(DocType) && !FileName.empty() && DocSaved) {
        const detail::DocRecord record = detail::FindRecord(FileName, ModelDoc);
        DocORXKEY = record.key;
        if (record.known) RunCloseTimeWork(ModelDoc, FileName, record, FileDirtyFlag);
      }
      if (ModelDoc) FileDirtyFlag = detail::FileDirtyFlagOf(ModelDoc);
    } else {
      EventLog(NrvLogProcEntry, kProc,
               EventLogText({{"FileName=", FileName},
                             {"DocTitle=", DocTitle},
                             {"DocType=", DocType},
                             {"ModelDoc=[NOTHING]"}}));
    }
  } catch (...) {
    scope.ReportError(ReportLists::Without);
  }
  EventLog(NrvLogProcExit, kProc,
           EventLogText({{"FileName=", FileName},
                         {"DocTitle=", DocTitle},
                         {"DocType=", DocType},
                         {"DocORXKEY=", DocORXKEY},
                         {"FileDirtyFlag=", FileDirtyFlag},
                         {"DocSaved=", DocSaved}}));
}

}  // namespace nrvsw
