// SW_DocMgr_UpDateDocInfos: the summary fields and custom properties of a file that SolidWorks has
// not opened brought to what Norvane's update definitions want for its record, or for the record
// of one of its configurations. The document is changed, never saved.
#include "app/clsApp.h"
#include "definitions/mdlAppDefs.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos_state.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Convert.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr auto kProc = "SW_DocMgr_UpDateDocInfos";
constexpr auto kFnName = "UpDateDocInfos";

Variant Quoted(const std::string& text) { return Variant("\"" + text + "\""); }

// What one update works out, for its exit line.
struct Update {
  std::int32_t DocType = 0;
  bool IsLibraryPart = false;
  std::int32_t DefsObjectType = 0;
  std::string UpdateORXKEY;
  Variant ConfigORXKEY;
  bool AnySummInfoWritten = false;
  bool AnyCustInfoWritten = false;
};

// The other library runs its own update of the file, which it opens by the name it is given.
void HandOver(const std::string& DocFullName) {
  Variant FnArgs(SafeArray::Of({Variant(DocFullName)}));
  Existing(gSldWorks4EDM).CallFunc(kFnName, FnArgs, nullptr, 5, false, "", "", 0);
}

bool IsEmptyKey(const Variant& key) {
  return key.IsEmpty() || (key.IsString() && key.AsString().empty());
}

// The record to update and its definitions' object type: the document's record at the document
// level, the configuration's when it has one of its own. False when there is none to update.
bool ChooseRecord(Update& u, const std::string& DocFullName, const std::string& Config,
                  Variant& DocORXKEY) {
  ObjectRef noCadDocument;
  bool wasOpen = false;
  std::string defBasedFullName;
  const bool known = Existing(ThisApp).EDM_IsKnown(Variant(DocFullName), DocORXKEY, Variant(Config),
                                                   u.ConfigORXKEY, u.IsLibraryPart, noCadDocument,
                                                   wasOpen, defBasedFullName);
  if (!known) return false;
  if (DocORXKEY.IsMissing() || DocORXKEY.IsNull()) DocORXKEY = Variant();
  if (u.ConfigORXKEY.IsMissing() || u.ConfigORXKEY.IsNull()) u.ConfigORXKEY = Variant();
  if (IsEmptyKey(DocORXKEY)) return false;
  if (IsEmptyKey(u.ConfigORXKEY) || CStr(u.ConfigORXKEY) == CStr(DocORXKEY)) {
    if (!Config.empty()) return false;  // the configuration has no record of its own
    u.UpdateORXKEY = CStr(DocORXKEY);
    u.DefsObjectType = u.IsLibraryPart ? DefsObjStdPart : DefsObjEngDoc;
  } else {
    u.UpdateORXKEY = CStr(u.ConfigORXKEY);
    u.DefsObjectType = u.IsLibraryPart ? DefsObjStdConfig : DefsObjDocConfig;
  }
  return true;
}

// The update entries of the chosen record and their writing: the summary always the document's,
// the custom properties of the level chosen.
void Write(Update& u, const DmDocumentRef& Document, const std::string& DocFullName,
           const std::string& Config, bool IsInContext) {
  clsApp& app = Existing(ThisApp);
  const Variant summary = app.GetInfos(u.DocType, DefsActionUpDate, DefsTypeSummaryInfo,
                                       u.DefsObjectType, IsInContext, DocFullName, u.UpdateORXKEY);
  const Variant custom = app.GetInfos(u.DocType, DefsActionUpDate, DefsTypeCustomInfo,
                                      u.DefsObjectType, IsInContext, DocFullName, u.UpdateORXKEY);
  u.AnySummInfoWritten = SW_DocMgr_WriteSummaryInfos(Document, summary);
  u.AnyCustInfoWritten = SW_DocMgr_WriteCustomInfos(Document, custom, Config);
}

void Run(Update& u, DmDocumentRef& Document, std::string& DocFullName, const std::string& Config,
         Variant& DocORXKEY, bool IsInContext, bool& DocWasOpenBefore, bool Silent) {
  if (DocFullName.empty() && Document) {
    DocFullName = Document->FullName();
    if (DocFullName.empty()) DocFullName = Document->Title();
  }
  if (RunsInOtherLibrary(kFnName)) {
    HandOver(DocFullName);
    return;
  }
  if (!Document) {
    DocWasOpenBefore = false;
    std::string config = Config;
    std::int32_t options = Silent ? 1 : 0;
    bool forceNoUpDates = true;  // no second update from inside this one
    bool upDateInfos = false;
    bool upDateComps = false;
    Document = SW_DocMgr_OpenDoc(DocFullName, config, options, forceNoUpDates, upDateInfos,
                                 upDateComps, nullptr);
    if (!Document) return;
  }
  u.DocType = SW_DocMgr_GetDocumentType(DocFullName);
  if (!ChooseRecord(u, DocFullName, Config, DocORXKEY)) return;
  Write(u, Document, DocFullName, Config, IsInContext);
}

}  // namespace

bool SW_DocMgr_UpDateDocInfos(DmDocumentRef& Document, std::string& DocFullName,
                              const std::string& Config, Variant& DocORXKEY, bool IsInContext,
                              bool& DocWasOpenBefore, bool Silent) {
  ProcScope scope(std::string(detail::kDocMgrDocInfosModule), kProc,
                  {{"DocFullName", Quoted(DocFullName)},
                   {"Config", Quoted(Config)},
                   {"Silent", Silent},
                   {"DocIsNothing", Document == nullptr}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  Update u;
  bool failed = false;
  try {
    Run(u, Document, DocFullName, Config, DocORXKEY, IsInContext, DocWasOpenBefore, Silent);
  } catch (...) {
    scope.ReportError();
    failed = true;
  }
  const bool UpdateSuccess = !failed && (u.AnySummInfoWritten || u.AnyCustInfoWritten);
  const NameValues lines = {{"DocFullName", Quoted(DocFullName)},
                            {"Config", Quoted(Config)},
                            {"Silent", Silent},
                            {"DocIsNothing", Document == nullptr},
                            {"UpdateSuccess", UpdateSuccess},
                            {"AnySummInfoWritten", u.AnySummInfoWritten},
                            {"AnyCustInfoWritten", u.AnyCustInfoWritten},
                            {"DocType", u.DocType},
                            {"DocWasOpenBefore", DocWasOpenBefore},
                            {"IsLibraryPart", u.IsLibraryPart},
                            {"DefsObjectType", u.DefsObjectType},
                            {"UpdateORXKEY", u.UpdateORXKEY},
                            {"DocORXKEY", DocORXKEY.IsMissing() ? Variant() : DocORXKEY},
                            {"ConfigORXKEY", u.ConfigORXKEY}};
  for (const auto& [name, value] : lines) scope.Var(name, value);
  return UpdateSuccess;
}

void InstallDocMgrPropertyUpdate() {
  TheDocMgrOpenSeams().SW_DocMgr_UpDateDocInfos = SW_DocMgr_UpDateDocInfos;
}

}  // namespace nrvsw
