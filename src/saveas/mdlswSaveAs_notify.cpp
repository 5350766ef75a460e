// SW_SetNotifySaveAsName: a save-as that the user starts in SolidWorks is taken over by Norvane.
// SolidWorks notifies before it writes the file; the document then gets the file name of a
// Norvane record (a copy of its known record, a new record, an earlier failed attempt or the
// identified saved-as file) as the name to save under, and the values go both ways.
#include "app/clsApp.h"
#include "docmgr/clsSwDocMgr.h"
#include "docops/mdlswDocMainFuncs.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_origfield.h"
#include "saveas/mdlswSaveAs_records.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswFuncCalls_filerows_seams.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CallMethod;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

constexpr const char* kProc = "SW_SetNotifySaveAsName";
constexpr const char* kFnName = "SetNotifySaveAsName";
constexpr std::int32_t kYesNoQuestion = 36;
constexpr std::int32_t kAnswerNo = 7;
constexpr std::int32_t kRebuildOptions = 0;
constexpr std::int32_t kNotifyDrawing = 3;

// What one notification finds out; the names are those of the exit log line.
struct NotifyRun {
  std::string NotifyFileName;
  ObjectRef Document;
  std::int32_t DocType = 0;
  bool SaveAsHandled = false;
  std::int32_t lngReturn = 0;
  bool RanHere = false;
  std::string NotifyFullFileName, OrigFileName, NrvSaveAsName, SaveAsIgnoreName;
  std::string DocExtension, NrvFileType, ORXKEY, DocID, ShortName, ShortDescription;
  std::string OrigFileCreateDate, OrigFileNameExtended, OrigORXKEY;
  bool IsNewFile = false, IsNrvKnown = false, IsSavedAsInCurrentRun = false;
  bool SaveAsCopy = false, IsLibraryPart = false;
  // Element 8 of the entry holds the key only when a record function made it.
  bool KeyFromRecordFunc = false;
  Variant FoundFileInfo;
};

clsISldWorks4EDM& Session() { return Existing(gSldWorks4EDM); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string PathOf(const ObjectRef& document) {
  return Trim(CStr(CallMethod(document, "GetPathName")));
}

ObjectRef Activated(const std::string& fileName) {
  std::int32_t rebuildOptions = kRebuildOptions;
  return SW_ActivateDoc(fileName, true, true, rebuildOptions);
}

// The hand-over to the library that holds the CAD session.
void Forward(NotifyRun& r) {
  if (r.Document) r.NotifyFullFileName = PathOf(r.Document);
  r.SaveAsIgnoreName = Session().CurrentSaveAsFile();
  const Variant args(
      SafeArray::Of({Variant(r.NotifyFileName), Variant(std::to_string(r.DocType))}));
  r.lngReturn =
      CallElsewhere(kFnName, args, Session().IsAddInSession() ? NrvStrVarReturn : NrvCbCallReturn);
  r.SaveAsHandled = r.lngReturn == 0;
  r.NrvSaveAsName = Session().CurrentSaveAsFile();
  if (!r.SaveAsIgnoreName.empty() && r.NrvSaveAsName == r.SaveAsIgnoreName) r.NrvSaveAsName.clear();
}

// The document of the notification; false when there is none of the notified type.
bool FindDocument(NotifyRun& r) {
  if (r.NotifyFileName.empty()) return false;
  if (!r.Document) {
    r.Document = Activated(r.NotifyFileName);
    const ObjectRef cadApp = Session().Session();
    if (!r.Document && cadApp) {
      const Variant active = platform::automation::GetProperty(cadApp, "ActiveDoc");
      if (active.IsObject()) r.Document = active.AsObject();
    }
    if (!r.Document) return false;
  }
  return platform::automation::CLng(CallMethod(r.Document, "GetType")) == r.DocType;
}

// The notification of the add-in's own save-as: the marker names the file being written, or this
// very document. The name comes first: a component's model has no window to activate.
bool IsOwnSaveAs(NotifyRun& r) {
  r.SaveAsIgnoreName = Session().CurrentSaveAsFile();
  if (r.SaveAsIgnoreName.empty()) return false;
  if (platform::automation::EqualsNoCase(Trim(r.NotifyFileName), r.SaveAsIgnoreName)) return true;
  if (!r.Document) return false;
  const ObjectRef marked = Activated(r.SaveAsIgnoreName);
  return marked && marked == r.Document;
}

// A saved document without a record may be the original of a saved-as file or have a record of
// its name. False when the user declines the identified file.
bool IdentifySavedDocument(NotifyRun& r) {
  r.IsNrvKnown = IsKnownRecord(r.NotifyFullFileName, r.OrigORXKEY, r.IsLibraryPart);
  if (!r.IsNrvKnown) {
    const std::int32_t mode = TransferCheckMode();
    std::string foundCreate, checkCreate;
    DmDocumentRef checkDocument;
    bool identified =
        IsSaveAsOrigFile(r.NotifyFullFileName, false, !r.SaveAsCopy, r.SaveAsCopy, true, true, mode,
                         true, r.IsSavedAsInCurrentRun, r.NrvSaveAsName, r.FoundFileInfo,
                         foundCreate, checkDocument, checkCreate, true);
    if (!identified) {
      identified =
          IsSameFileNameKnown(r.NotifyFullFileName, r.IsLibraryPart, true, mode, r.NrvSaveAsName,
                              r.FoundFileInfo, foundCreate, checkDocument, checkCreate, true);
    }
    if (identified && IsTrueValue(Existing(gNRV4CAD3D)
                                      .ConfigValue("ShowReplaceMsgOnSaveAsOrigFile", NrvDocument,
                                                   r.NrvFileType, "", false))) {
      const std::string message = SaveAsText(100) + SaveAsText(105) + kCrLf +
                                  Quoted(r.NrvSaveAsName) + kCrLf + kCrLf + SaveAsText(624) +
                                  kCrLf + Quoted(r.NotifyFullFileName) + kCrLf + SaveAsText(131);
      if (Existing(ThisApp).MsgToUser(Variant(message), kSaveAsModule, kProc, kYesNoQuestion) ==
          kAnswerNo)
        return false;
    }
  }
  r.ShortName = GetFileBaseName(GetFileName(r.NotifyFullFileName));
  return true;
}

void CopyKnownRecord(NotifyRun& r) {
  std::string shortDescription, longDescription, ident;
  Variant customFields;
  const Variant missing = Variant::Missing();
  r.NrvSaveAsName = Seam(TheNrvRecordFuncs().NrvCopyDocument, "NrvCopyDocument")(
      NrvModal, r.OrigFileName, "", r.OrigORXKEY, false, shortDescription, longDescription, ident,
      r.ORXKEY, missing, missing, missing, customFields, missing, "");
  r.KeyFromRecordFunc = true;
  Session().Front();
}

// A file name from the failed list, a drawing's data sheet or a new record.
void NameForUnknownDocument(NotifyRun& r) {
  Variant failed;
  if (QueryEnum("SavedAsFailedFiles", r.NotifyFullFileName, Variant::Missing(), failed,
                enum_query::kByKey, 5, -1, 0)) {
    r.NrvSaveAsName = Trim(CStr(failed.AsArray().At(5)));
    RemoveFromEnum("SavedAsFailedFiles", r.NotifyFullFileName, 0);
  }
  if (!r.NrvSaveAsName.empty()) return;
  Variant fields;
  if (!r.IsNewFile) {
    bool wasOpen = false;
    SendPreRecordValues(r.Document, r.NotifyFullFileName, kObjectDocument, NrvFolderEngDoc,
                        wasOpen);
    fields = DefinitionValues(r.Document, r.NotifyFullFileName, kObjectDocument, kTargetField,
                              Variant(), wasOpen);
  }
  r.ShortDescription = r.ShortName;
  if (NorvaneMainVersion() != 5) return;
  if (r.DocType == kNotifyDrawing) {
    std::string title = CStr(CallMethod(r.Document, "GetTitle"));
    std::string drawingName = r.OrigFileName;
    r.NrvSaveAsName = SW_NewDrawingDataSheetFromModel(r.Document, drawingName, title, true, true);
  }
  if (r.NrvSaveAsName.empty() || r.NrvSaveAsName == r.OrigFileName) {
    r.OrigFileNameExtended = ExtendedOrigFileName(r.OrigFileName, r.OrigFileCreateDate);
    std::string longDescription;
    r.NrvSaveAsName = Seam(TheNrvRecordFuncs().NrvNewDocument, "NrvNewDocument")(
        NrvModal, r.OrigFileNameExtended.empty() ? r.OrigFileName : r.OrigFileNameExtended,
        r.NrvFileType, "", r.ShortDescription, longDescription, r.DocID, r.ORXKEY, fields);
    r.KeyFromRecordFunc = true;
  }
  Session().Front();
}

// The saved-as entry of a handled notification (without the referencing documents).
Variant NotifySavedAsEntry(const NotifyRun& r, const Variant& extRefsInfo) {
  SafeArray entry(platform::automation::VarType::Variant, {{0, 9}});
  entry.Set(0, Variant(r.DocType));
  entry.Set(1, Variant(true));
  entry.Set(2, Variant(r.NotifyFullFileName));
  entry.Set(3, Variant(r.ShortName));
  entry.Set(4, extRefsInfo);
  entry.Set(5, Variant(r.NrvSaveAsName));
  entry.Set(6, Variant(r.ShortDescription));
  entry.Set(7, Variant(r.DocID));
  entry.Set(8, Variant(r.KeyFromRecordFunc ? r.ORXKEY : std::string()));
  return Variant(std::move(entry));
}

// The saved-as entry, filed for a document that had no record.
void FileSavedAsEntry(NotifyRun& r) {
  const Variant extRefsInfo = GetAllExtRefsInfo(r.Document);
  if (NorvaneMainVersion() != 5) return;
  r.FoundFileInfo = NotifySavedAsEntry(r, extRefsInfo);
  if (r.IsNrvKnown) return;
  AddToEnum(r.IsNewFile ? "SavedAsNewFiles" : "SavedAsFiles", enum_item::kSaveAsRecord,
            r.FoundFileInfo, true, 0);
}

// After SolidWorks was handed the name: linked part values, configurations, Norvane's values
// back into the document, and the new folder as SolidWorks' working folder.
void CompleteHandledSaveAs(NotifyRun& r) {
  bool wasOpen = false;
  WriteLinkedPartValues(r.Document, r.NotifyFullFileName, kObjectDocument, r.ORXKEY,
                        NrvFolderEngDoc, wasOpen);
  std::string activeConfig;
  if (!r.ORXKEY.empty() && AutomaticConfigImport(r.ORXKEY)) {
    bool isDerived = false;
    std::string parentConfig;
    activeConfig = Session().ActiveConfigurationName(Variant(r.Document), isDerived, parentConfig);
    Session().DocConfigsAllNewToNorvane(r.Document, r.NrvSaveAsName);
  }
  Variant key(r.ORXKEY), configKey;
  bool isLibraryPart = false, docWasOpen = false;
  std::string defBasedFullName;
  if (Existing(ThisApp).EDM_IsKnown(Variant(r.NrvSaveAsName), key, Variant(activeConfig), configKey,
                                    isLibraryPart, r.Document, docWasOpen, defBasedFullName))
    r.ORXKEY = RecordKeyText(configKey);
  Session().UpDateDocInfos(r.Document, r.NrvSaveAsName, "", Variant(r.ORXKEY), false, false, false,
                           true, 0, false);
  const std::string folder = GetFilePath(r.NrvSaveAsName, false);
  SetCurWorkDir(folder);
  SetCurWinDir(r.NrvSaveAsName, kProc);
  if (IsTrueValue(
          Existing(gNRV4CAD3D)
              .ConfigValue("AddDocPathsToSearchRules", NrvApplication, "SolidWorks", "", false))) {
    std::string previous;
    AddToSearchFolders(folder, Variant::Missing(), false, previous);
  }
}

void RunHere(NotifyRun& r) {
  if (!FindDocument(r)) return;
  if (IsOwnSaveAs(r)) return;
  r.DocExtension = GetExtensionByDocType(r.DocType, false);
  r.NrvFileType = NrvGetFileTypeByExtension(r.DocExtension, false, false, false);
  r.NotifyFullFileName = r.OrigFileName = PathOf(r.Document);
  if (r.OrigFileName.empty()) {
    r.IsNewFile = true;
    r.IsNrvKnown = false;
    r.NotifyFullFileName = r.ShortName = Trim(r.NotifyFileName);
  } else if (!IdentifySavedDocument(r)) {
    return;
  }
  if (r.IsNrvKnown) {
    CopyKnownRecord(r);
  } else {
    NameForUnknownDocument(r);
  }
  if (r.NrvSaveAsName.empty()) {
    LogHiddenMessage(SaveAsText(110), kProc);
    return;
  }
  FileSavedAsEntry(r);
  MkSuperDir(r.NrvSaveAsName, kProc);
  CallMethod(r.Document, "SetSaveAsFileName", r.NrvSaveAsName);
  r.SaveAsHandled = true;
  CompleteHandledSaveAs(r);
}

void ExitLines(ProcScope& scope, const NotifyRun& r) {
  scope.Var("SaveAsHandled", r.SaveAsHandled);
  scope.Var("lngReturn", r.lngReturn);
  scope.Var("DocType", r.DocType);
  for (const auto& [name, value] :
       {std::pair<const char*, const std::string&>{"NotifyFileName", r.NotifyFileName},
        {"NotifyFullFileName", r.NotifyFullFileName},
        {"NrvSaveAsName", r.NrvSaveAsName},
        {"SaveAsIgnoreName", r.SaveAsIgnoreName}})
    scope.Var(name, value);
  if (!r.RanHere) return;
  for (const auto& [name, value] :
       {std::pair<const char*, const std::string&>{"DocExtension", r.DocExtension},
        {"NrvFileType", r.NrvFileType},
        {"ORXKEY", r.ORXKEY},
        {"DocID", r.DocID},
        {"ShortName", r.ShortName},
        {"OrigFileName", r.OrigFileName},
        {"OrigFileCreateDate", r.OrigFileCreateDate},
        {"OrigFileNameExtended", r.OrigFileNameExtended}})
    scope.Var(name, value);
  scope.Var("IsNewFile", r.IsNewFile);
  scope.Var("IsNrvKnown", r.IsNrvKnown);
  scope.Var("IsSavedAsInCurrentRun", r.IsSavedAsInCurrentRun);
  scope.Var("SaveAsCopy", r.SaveAsCopy);
}

}  // namespace

bool SW_SetNotifySaveAsName(std::string NotifyFileName, ObjectRef& Document,
                            std::int32_t& DocType) {
  ProcScope scope(kSaveAsModule, kProc, {{"NotifyFileName", NotifyFileName}, {"DocType", DocType}});
  NotifyRun r;
  r.NotifyFileName = NotifyFileName;
  r.Document = Document;
  r.DocType = DocType;
  try {
    if (RunsElsewhere(kFnName)) {
      // The other library does not know this one's marker and would take over another document.
      if (!IsOwnSaveAs(r)) Forward(r);
    } else {
      r.RanHere = true;
      RunHere(r);
    }
  } catch (...) {
    scope.ReportError();
  }
  // The end ignores its errors.
  DropError([&r] { Session().SetCurrentSaveAsFile(r.RanHere ? r.NrvSaveAsName : std::string()); });
  Document = r.Document;
  ExitLines(scope, r);
  return r.SaveAsHandled;
}

void InstallSaveAsNotification() {
  auto& slots = TheFileRowSeams();
  slots.SW_SetNotifySaveAsName = SW_SetNotifySaveAsName;
  slots.SW_UpDateOrigFileField = SW_UpDateOrigFileField;
}

}  // namespace nrvsw
