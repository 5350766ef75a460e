// The single-document save: a new record, a new version or a copy of one document in Norvane,
// the document saved under the name Norvane gives, its values sent and taken back, and the
// result filed in the save-as lists. A failed save-as keeps its name in the failed list, so the
// next attempt takes it up instead of making another record.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "docmgr/clsSwDocMgr.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "nrv/NrvLayerSeams.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrvrecords/mdlNrvDocFuncs.h"
#include "nrvrecords/mdlNrvDocFuncs_newmodal.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "docops/SingleDocumentSave.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_records.h"
#include "saveas/mdlswSaveAs_unnamedrecords.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswDocErrors.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using namespace detail;
using platform::automation::Args;
using platform::automation::ArrayBound;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::automation::VarType;

namespace {

constexpr const char* kProc = "SaveAsSingleDocument";
constexpr std::int32_t kSaveAsSilent = 1;
constexpr std::int32_t kSaveAsSilentCopy = 3;
constexpr std::int32_t kCurrentVersion = 0;
constexpr std::int32_t kSaveSilent = 1;
constexpr std::int32_t kExclamationOk = 48;
constexpr std::int32_t kDrawing = 3;

// One call: its arguments and the working values that its exit line shows.
struct SingleSave {
  ObjectRef& Document;
  const Variant& FileNameParts;
  std::string& ReturnORXKEY;
  bool& OldFileLoadStatus;
  const std::string& ComponentName;
  const std::string& ComponentConfigName;
  bool SaveAsCopy;
  ObjectRef& CopyDoc;
  bool& CopyDocWasOpen;
  bool ReturnCopyDoc;
  bool NewVersion;
  const std::string& ReferencingDocName;
  Variant& ConfigORXKEY;

  std::string SavedAsFileName{}, OldFileName{}, OrigFileName{}, OrigFileCreateDate{},
      OrigFileNameExtended{}, NewFileName{};
  std::string ShortName{}, ShortDescription{}, RecordKey{}, FileType{};
  const std::string DocIdent{};  // the entry names no ident
  std::int32_t DocType = 0;
  std::int32_t FileSaveAsOptions = kSaveAsSilent;
  Variant SaveAsSuccess = Variant(false);
  bool SavedAsNewFile = false, ResumedFailedSavedAs = false, NoDialog = false;
  bool SavedAsFailed = false, SaveSuccess = false;
  bool SavedAs = false;     // the save-as answered success
  bool Filed = false;       // the entry went to the save-as lists
  bool NameUnread = false;  // Norvane may have made the record without naming its file

  const char* FailedList() const {
    return SaveAsCopy ? "SavedAsCopyFailedFiles" : "SavedAsFailedFiles";
  }

  void ShowIn(ProcScope& scope) const {
    scope.Var("SavedAsFileName", SavedAsFileName);
    scope.Var("FileSaveAsOptions", FileSaveAsOptions);
    scope.Var("SaveAsSuccess", SaveAsSuccess);
    scope.Var("SavedAsFailed", SavedAsFailed);
    scope.Var("SaveAsCopy", SaveAsCopy);
    scope.Var("NewVersion", NewVersion);
    scope.Var("CopyDocWasOpen", CopyDocWasOpen);
    scope.Var("ReturnCopyDoc", ReturnCopyDoc);
    scope.Var("ReturnORXKEY", ReturnORXKEY);
    scope.Var("NoDialog", NoDialog);
    scope.Var("SaveSuccess", SaveSuccess);
    scope.Var("OldFileName", OldFileName);
    scope.Var("OrigFileName", OrigFileName);
    scope.Var("OrigFileCreateDate", OrigFileCreateDate);
    scope.Var("OrigFileNameExtended", OrigFileNameExtended);
    scope.Var("SavedAsNewFile", SavedAsNewFile);
    scope.Var("ResumedFailedSavedAs", ResumedFailedSavedAs);
  }
};

clsISldWorks4EDM& Session() { return Existing(gSldWorks4EDM); }

// The document at hand, found or opened read-only and invisible when the caller has none.
bool TakeDocument(SingleSave& s) {
  if (!s.Document) {
    std::string found;
    bool wasVisible = false, wasReadOnly = false, wasViewOnly = false;
    s.Document = GetOpenFileAnyway(s.OldFileName, s.ComponentConfigName, true, false, false, false,
                                   false, true, false, found, s.OldFileLoadStatus, wasVisible,
                                   wasReadOnly, wasViewOnly);
  }
  if (!s.Document) return false;
  s.DocType = CLng(CallMethod(s.Document, "GetType"));
  s.OldFileName = s.OrigFileName = CStr(CallMethod(s.Document, "GetPathName"));
  if (s.OrigFileName.empty()) {
    s.SavedAsNewFile = true;
    s.OldFileName = CStr(CallMethod(s.Document, "GetTitle"));
    if (s.ShortName.empty()) s.ShortName = s.OldFileName;
  }
  return true;
}

// An earlier attempt that failed left the name Norvane gave then.
void TakeUpFailedAttempt(SingleSave& s) {
  Variant entry;
  if (!QueryEnum(s.FailedList(), s.OldFileName, Variant(), entry, enum_query::kByKey, 5, -1, 0) ||
      !entry.IsArray())
    return;
  s.NewFileName = platform::automation::Trim(CStr(entry.AsArray().At(5)));
  s.ResumedFailedSavedAs = true;
}

bool DocumentKeyIsTrue(const char* key, const std::string& fileType) {
  return IsTrueValue(Existing(gNRV4CAD3D).ConfigValue(key, NrvDocument, fileType, "", false));
}

bool ImportSilently(const std::string& fileType) {
  const Variant global =
      Existing(gNRV4CAD3D).ConfigValue("ImportDocumentSilent", NrvGlobalVar, "", "", false);
  return IsTrueValue(global) || DocumentKeyIsTrue("ImportDocumentSilent", fileType);
}

std::string NewVersionCondition(const std::string& fileType) {
  const Variant value =
      Existing(gNRV4CAD3D).ConfigValue("NewVersionCondition", NrvDocument, fileType, "", false);
  return value.IsEmpty() || value.IsNull() ? std::string() : CStr(value);
}

void MakeNewVersion(SingleSave& s, std::int32_t style) {
  if (!NewVersionConditionMet(NewVersionCondition(s.FileType), s.OrigFileName)) return;
  std::string origKey, longDescription, ident;
  Variant setFields;
  s.NewFileName = Seam(TheNrvRecordFuncs().NrvNewDocumentVersion, "NrvNewDocumentVersion")(
      style, s.OrigFileName, origKey, s.ShortDescription, longDescription, ident, s.RecordKey,
      setFields);
}

void MakeCopy(SingleSave& s, std::int32_t style) {
  std::string origKey, longDescription, ident;
  Variant customFields;
  const Variant missing = Variant::Missing();
  s.NewFileName = Seam(TheNrvRecordFuncs().NrvCopyDocument, "NrvCopyDocument")(
      style, s.OrigFileName, "", origKey, false, s.ShortDescription, longDescription, ident,
      s.RecordKey, missing, missing, missing, customFields, missing, "");
}

void MakeNewRecord(SingleSave& s, std::int32_t style, const std::string& extension) {
  SendPreRecordValues(s.Document, s.OldFileName, kObjectDocument, NrvFolderEngDoc,
                      s.OldFileLoadStatus);
  Variant fields = DefinitionValues(s.Document, s.OldFileName, kObjectDocument, kTargetField,
                                    Variant(), s.OldFileLoadStatus);
  s.OrigFileNameExtended = ExtendedOrigFileName(s.OrigFileName, s.OrigFileCreateDate);
  std::string longDescription, ident;
  s.NewFileName = Seam(TheNrvRecordFuncs().NrvNewDocument, "NrvNewDocument")(
      style, s.OrigFileNameExtended.empty() ? s.OrigFileName : s.OrigFileNameExtended, extension,
      "", s.ShortDescription, longDescription, ident, s.RecordKey, fields);
}

// Norvane makes the record, the version or the copy, and names its file.
void MakeRecord(SingleSave& s) {
  if (!s.SaveAsCopy) s.ShortDescription = s.ShortName;
  const std::string extension = GetExtensionByDocType(s.DocType, false);
  s.FileType = NrvGetFileTypeByExtension(extension, false, false, false);
  const std::int32_t style = RecordDialogStyle(
      Existing(gNRV4CAD3D).XVersion(),
      [&s] {
        if (!s.SaveAsCopy) return ImportSilently(s.FileType);
        return DocumentKeyIsTrue(s.NewVersion ? "NewDocumentVersionSilent" : "CopyDocumentSilent",
                                 s.FileType);
      },
      s.NoDialog);
  if (s.SaveAsCopy && s.NewVersion) {
    MakeNewVersion(s, style);
  } else if (s.SaveAsCopy) {
    MakeCopy(s, style);
  } else {
    MakeNewRecord(s, style, extension);
  }
  Session().Front();
}

// Norvane failing to answer while it made the record, and not refusing the record itself, may
// have made one that no file is saved for (its file name could not be read): the failure ends
// the step through its error branch, whose error line names the file.
void MakeRecordOrRaise(SingleSave& s) {
  const FailedNorvaneRequests failed;
  const std::uint32_t refusedBefore = CreationsRefusedByNorvane();
  MakeRecord(s);
  if (s.NewFileName.empty() && failed.Any() && CreationsRefusedByNorvane() == refusedBefore) {
    s.NameUnread = true;
    failed.RaiseLast();
  }
}

void SaveUnderNewName(SingleSave& s) {
  MkSuperDir(s.NewFileName, kProc);
  Session().SetCurrentSaveAsFile(s.NewFileName);
  if (s.SaveAsCopy) s.FileSaveAsOptions = kSaveAsSilentCopy;
  std::int32_t errors = 0, warnings = 0;
  if (s.NewFileName != s.OrigFileName) {
    Args args{Variant(s.NewFileName), Variant(kCurrentVersion), Variant(s.FileSaveAsOptions),
              Variant(0), Variant(0)};
    s.SaveAsSuccess = CallByName(s.Document, "SaveAs4", InvokeKind::Method, args);
    errors = CLng(args[3]);
    warnings = CLng(args[4]);
  }
  s.SavedAsFileName = s.SaveAsCopy ? s.NewFileName : CStr(CallMethod(s.Document, "GetPathName"));

  const std::int32_t success = CLng(s.SaveAsSuccess);
  s.SavedAsFailed = success == 0;
  s.SavedAs = !s.SavedAsFailed;
  if (success != 0 && ~success != 0) {
    LogHiddenMessage("SaveAsSuccess=" + std::to_string(success) +
                         "\r\nNot SaveAsSuccess=" + std::to_string(~success),
                     kProc);
  }
  if (warnings != 0)
    FileSaveWarningHandler(warnings, s.FileSaveAsOptions, s.OldFileName, s.NewFileName, kProc);
  if (errors != 0)
    FileSaveErrorHandler(errors, s.FileSaveAsOptions, s.OldFileName, s.NewFileName, kProc);
}

void WarnSavedUnderOldName(const SingleSave& s) {
  const std::string br = kCrLf;
  const std::string name = "(" + s.OldFileName + ")";
  ThisApp->MsgToUser(Variant(SaveAsText(117) + br + name + br + SaveAsText(118) + br + name + br +
                             br + SaveAsText(119)),
                     kSaveAsModule, kProc, kExclamationOk);
}

// New configurations go to Norvane; Norvane's key of the saved file comes back.
void RegisterWithNorvane(SingleSave& s, ObjectRef& document, bool& wasOpen) {
  if (AutomaticConfigImport(s.RecordKey)) Session().DocConfigsAllNewToNorvane(document, "");
  Variant key(s.ReturnORXKEY);
  bool isLibraryPart = false;
  std::string defBasedFullName;
  const bool known =
      ThisApp->EDM_IsKnown(Variant(s.SavedAsFileName), key, Variant(s.ComponentConfigName),
                           s.ConfigORXKEY, isLibraryPart, document, wasOpen, defBasedFullName);
  s.ReturnORXKEY = key.IsEmpty() || key.IsNull() ? std::string() : CStr(key);
  if (known) s.RecordKey = s.ReturnORXKEY;
}

void OpenCopy(SingleSave& s) {
  const Variant options =
      Existing(gNRV4CAD3D).ConfigValue("AutomaticOpenOptions", NrvDocument, "", s.RecordKey, false);
  bool wasVisible = false;
  Variant dependencies = Variant::Missing(), references = Variant::Missing();
  s.CopyDoc = Session().OpenDoc(s.SavedAsFileName, s.ComponentConfigName, ConfigNumber(options),
                                true, false, false, false, s.CopyDocWasOpen, wasVisible, false,
                                false, false, false, true, false, dependencies, references, false,
                                false, false, false, true);
  if (s.CopyDoc) RegisterWithNorvane(s, s.CopyDoc, s.CopyDocWasOpen);
}

// The saved-as entry of the file, when Norvane keeps such entries (main version 5).
Variant SavedAsEntry(const SingleSave& s, const Variant& extRefsInfo) {
  if (NorvaneMainVersion() != 5) return Variant();
  SafeArray entry(VarType::Variant, {ArrayBound{0, 10}});
  entry.Set(0, Variant::Long(s.DocType));
  entry.Set(1, Variant(true));
  entry.Set(2, Variant(s.OldFileName));
  entry.Set(3, Variant(s.ShortName));
  entry.Set(4, extRefsInfo);
  // A failed entry keeps the name Norvane gave, under which the next attempt saves the file
  // (none when it could not be read).
  entry.Set(5, Variant(s.SavedAsFailed || s.NameUnread ? s.NewFileName : s.SavedAsFileName));
  entry.Set(6, Variant(s.ShortDescription));
  entry.Set(7, Variant(s.DocIdent));
  entry.Set(8, Variant(s.RecordKey));
  if (!s.ReferencingDocName.empty())
    entry.Set(9, Variant(SafeArray::Of({Variant(s.ReferencingDocName)})));
  return Variant(std::move(entry));
}

bool TakesBackValues() { return ThisApp->EDM_MainVersion() == 5; }

// Norvane's values of the new record go into the saved file.
// The saves after a save-as that failed: the file keeps what its save-as wrote, without the
// values taken back into it.
std::uint32_t theFailedFinalSaves = 0;

void TakeBackValues(const SingleSave& s, const ObjectRef& document, bool wasOpen) {
  if (TakesBackValues()) {
    Session().UpDateDocInfos(document, s.SavedAsFileName, s.ComponentConfigName,
                             Variant(s.RecordKey), false, wasOpen, false, true, 0, false);
  }
}

void FinishCopy(SingleSave& s) {
  TakeBackValues(s, s.CopyDoc, s.CopyDocWasOpen);
  if (!s.CopyDoc) return;
  if (s.DocType == kDrawing) platform::automation::SetProperty(s.CopyDoc, "Visible", true);
  std::int32_t errors = 0, warnings = 0;
  s.SaveSuccess = Session().SaveDoc(s.CopyDoc, kSaveSilent, errors, warnings);
  if (!s.SaveSuccess) ++theFailedFinalSaves;
  if (s.ReturnCopyDoc) return;
  s.CopyDoc = nullptr;
  if (!s.CopyDocWasOpen) Session().CloseDoc(s.SavedAsFileName, nullptr);
}

void FinishDocument(SingleSave& s) {
  TakeBackValues(s, s.Document, s.OldFileLoadStatus);
  std::int32_t errors = 0, warnings = 0;
  s.SaveSuccess = Session().SaveDoc(s.Document, kSaveSilent, errors, warnings);
  if (!s.SaveSuccess) ++theFailedFinalSaves;
}

// The external references and the saved-as entry go to the lists of the mode and outcome.
void FileEntry(SingleSave& s) {
  const Variant extRefsInfo = GetAllExtRefsInfo(s.Document);
  MarkForReplaceReferences(s.OldFileName, s.SavedAsFileName, SavedAsEntry(s, extRefsInfo),
                           s.SaveAsCopy, s.SavedAsFailed, s.SavedAsNewFile, true, true, extRefsInfo,
                           s.Document);
  s.Filed = true;
}

// A run-time error ended the step after Norvane had named the file but before the file was
// saved under that name: the entry goes to the failed list as after a failed save-as, so that
// the record is reported and the next attempt saves under that name instead of making another.
// A record whose name was never read has no name to resume under: its entry is kept for the
// report alone.
void FileFailedAfterError(SingleSave& s) {
  if (s.SavedAs || s.Filed) return;
  if (s.NameUnread) {
    KeepFileWithUnnamedRecord(SavedAsEntry(s, GetAllExtRefsInfo(s.Document)), s.SaveAsCopy);
    return;
  }
  if (s.NewFileName.empty()) return;
  s.SavedAsFailed = true;
  FileEntry(s);
}

void Run(SingleSave& s) {
  s.OldFileName = s.SavedAsFileName = FileNamePart(s.FileNameParts, 0);
  if (!gSwApp) return;
  s.ShortName = ShortNameOf(s.ComponentName, s.FileNameParts);
  if (!TakeDocument(s)) return;
  TakeUpFailedAttempt(s);
  if (s.NewFileName.empty()) MakeRecordOrRaise(s);
  if (s.NewFileName.empty()) return;
  if (!s.SaveAsCopy)
    WriteLinkedPartValues(s.Document, s.OldFileName, kObjectDocument, s.RecordKey, NrvFolderEngDoc,
                          s.OldFileLoadStatus);
  SaveUnderNewName(s);

  if (!s.SavedAsFailed) {
    if (s.SavedAsFileName == s.OldFileName) WarnSavedUnderOldName(s);
    if (TakesBackValues()) {
      if (s.SaveAsCopy)
        OpenCopy(s);
      else
        RegisterWithNorvane(s, s.Document, s.OldFileLoadStatus);
    }
    if (s.ResumedFailedSavedAs) RemoveFromEnum(s.FailedList(), s.OldFileName, 0);
  }
  FileEntry(s);
  if (s.SavedAsFailed) return;
  if (s.SaveAsCopy)
    FinishCopy(s);
  else
    FinishDocument(s);
}

// The procedure behind the single-document save's slot.
std::string SaveAsSingleDocumentStep(ObjectRef& Document, const Variant& FileNameParts,
                                     std::string& ReturnORXKEY, bool& OldFileLoadStatus,
                                     const std::string& ComponentName,
                                     const std::string& ComponentConfigName, bool SaveAsCopy,
                                     ObjectRef& CopyDoc, bool& CopyDocWasOpen, bool ReturnCopyDoc,
                                     bool NewVersion, const std::string& ReferencingDocName,
                                     Variant& ConfigORXKEY) {
  ProcScope scope(kSaveAsModule, kProc,
                  {{"ComponentName", ComponentName},
                   {"ComponentConfigName", ComponentConfigName},
                   {"SaveAsCopy", SaveAsCopy},
                   {"ReturnCopyDoc", ReturnCopyDoc},
                   {"NewVersion", NewVersion},
                   {"ReferencingDocName", ReferencingDocName}});
  SingleSave s{Document,       FileNameParts,       ReturnORXKEY, OldFileLoadStatus,
               ComponentName,  ComponentConfigName, SaveAsCopy,   CopyDoc,
               CopyDocWasOpen, ReturnCopyDoc,       NewVersion,   ReferencingDocName,
               ConfigORXKEY};
  try {
    Run(s);
  } catch (...) {
    // The error line carries the step's values: it names the file and the record that the step
    // may have made for it before the error kept the file from being saved.
    s.ShowIn(scope);
    scope.ReportError();
    try {
      FileFailedAfterError(s);
    } catch (...) {
      scope.ReportError();
    }
  }
  s.ShowIn(scope);
  return s.SavedAsFileName;
}

}  // namespace

std::uint32_t FinalSavesFailed() { return theFailedFinalSaves; }

void InstallSingleDocumentSave() {
  TheDocOpsSeams().SaveAsSingleDocument = SaveAsSingleDocumentStep;
}

}  // namespace nrvsw
