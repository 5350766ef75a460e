// SW_InsertDoc: the run-or-forward decision, the target, the document to insert, the checks, the
// save that Norvane asks for, and the exit step that every way out takes.
#include "app/clsApp.h"
#include "docops/NorvaneRecordKeys.h"
#include "docops/mdlswDocMainFuncs.h"
#include "docops/mdlswDocMainFuncs_inserting.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "docops/SingleDocumentSave.h"
#include "session/DocOperationSeams.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::SetProperty;
using platform::automation::Variant;

namespace {

using detail::DocInsertion;
constexpr std::int32_t kExclamation = 48;

// The checks' warnings have one title.
void Warn(std::int32_t text) { detail::WarnInsertion(text, 361); }

// Norvane's record key of a file: the document's, or the configuration's when one is named.
std::string RecordKeyOf(const std::string& fullName, const std::string& config) {
  // The lookup insists on these outputs, but they are dropped here. Its true or false is dropped
  // as well: a file without a record shows up as an empty key.
  bool isLibraryPart = false, wasOpen = false;
  ObjectRef document;
  std::string defBasedName, docKey, configKey;
  detail::FindNorvaneRecordKeys(fullName, config, isLibraryPart, document, wasOpen, defBasedName,
                                docKey, configKey);
  return config.empty() ? docKey : configKey;
}

Variant RecordSetting(const char* key, const std::string& recordKey) {
  return Existing(gNRV4CAD3D).ConfigValue(key, NrvDocument, "", recordKey, false);
}

ObjectRef Activate(const std::string& path, bool editRebuild) {
  // Activation wants a variable that it can write to; the value is not used afterwards. The calls
  // here are silent.
  std::int32_t rebuildOptions = 0;
  return SW_ActivateDoc(path, true, editRebuild, rebuildOptions);
}

// The arguments as the other library's function table unpacks them.
Variant ForwardedArgs(const DocInsertion& run) {
  // The three flags travel as the texts "1" and "0", while the default-insertion-point flag stays
  // a Boolean. With NamedView alone set, the list is name, "1", "0", "0", configuration, False.
  // The order is part of the contract with the other library. Neither the document to insert nor
  // the target is in the list.
  auto flag = [](bool value) { return Variant(value ? "1" : "0"); };
  return Variant(
      SafeArray::Of({Variant(run.InsertDocFullName), flag(run.NamedView), flag(run.SelectConfig),
                     flag(run.InsertNewDoc), Variant(run.ConfigName),
                     Variant(run.UseAlwaysDefaultInsertionPoint)}));
}

// The target and its record key; a target never saved is saved into Norvane first.
bool FindTarget(DocInsertion& run, const ObjectRef& TargetDoc) {
  // A target handed in wins; otherwise the session's active document is refreshed and taken.
  run.target = TargetDoc;
  if (!run.target) {
    clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
    session.SetActiveDoc();
    run.target = session.ActiveDocument();
  }
  if (!run.target) {
    Warn(369);
    return false;
  }
  run.targetType = CLng(CallMethod(run.target, "GetType"));
  run.targetPath = CStr(CallMethod(run.target, "GetPathName"));
  // An empty path marks a document that was never saved. It needs a path for the later activations
  // and a record key for the save setting. If the save returns no path, the run ends without a
  // further warning.
  if (run.targetPath.empty()) {
    std::string recordKey;
    bool docWasOpen = false, savedWasOpen = false;
    ObjectRef savedDocument;
    Variant configKey;
    run.targetPath = Seam(TheDocOpsSeams().SaveAsSingleDocument, "SaveAsSingleDocument")(
        run.target, Variant(), recordKey, docWasOpen, "", "", false, savedDocument, savedWasOpen,
        false, false, "", configKey);
    if (run.targetPath.empty()) return false;
  }
  // When there is no active configuration object, the name stays empty and RecordKeyOf answers
  // with the document's own key.
  const Variant configuration = CallMethod(run.target, "GetActiveConfiguration");
  const std::string configName = configuration.IsObject() && !configuration.IsNothing()
                                     ? CStr(GetProperty(configuration.AsObject(), "Name"))
                                     : "";
  run.targetKey = RecordKeyOf(run.targetPath, configName);
  if (run.targetType < 1 || run.targetType > 3) {
    Warn(362);
    return false;
  }
  return true;
}

// A new document, or the one handed in.
bool TakeDocumentAtHand(DocInsertion& run, const ObjectRef& DocToInsert) {
  // A request for a new document takes precedence over one handed in. madeByRun records that
  // ExitStep has to close it again.
  if (run.InsertNewDoc) {
    run.doc = Existing(gSldWorks4EDM).NewDoc2(run.InsertDocFullName, 0, false, "", 0, "", 0, 0, 0);
    run.madeByRun = run.doc != nullptr;
    return run.doc != nullptr;
  }
  if (DocToInsert) {
    run.doc = DocToInsert;
    // A document handed in counts as open before the run, which keeps ExitStep from closing it.
    run.WasOpenBefore = true;
    run.WasVisibleBefore = CBool(GetProperty(run.doc, "Visible"));
  }
  // Also true with no document at all; NameDocument then goes by the file name.
  return true;
}

// The name and type of the document to insert; Norvane's selection when no name is given.
bool NameDocument(DocInsertion& run, const Variant& forwardedArgs) {
  if (run.doc) {
    run.InsertDocFullName = CStr(CallMethod(run.doc, "GetPathName"));
    run.docType = CLng(CallMethod(run.doc, "GetType"));
    return true;
  }
  // The file name is kept before a pattern clears the full name, because the selection still needs
  // it. A name ending in "\*.sldprt" leaves "*.sldprt" for the selection and an empty
  // InsertDocFullName.
  const std::string fileName = GetFileName(run.InsertDocFullName);
  if (fileName.empty() || fileName.find('*') != std::string::npos) run.InsertDocFullName.clear();
  if (!run.InsertDocFullName.empty()) {
    run.docType = GetDocTypeByFileName(run.InsertDocFullName);
    return true;
  }
  std::int32_t templateTypes = 0;
  run.InsertDocFullName = Existing(ThisApp).EDM_SelectDocument(
      1, fileName, templateTypes, true, true, 1, "", "INSERT", forwardedArgs, run.ConfigName);
  if (run.InsertDocFullName.empty()) return false;
  run.docType = GetDocTypeByFileName(run.InsertDocFullName);
  // The selection may yield a part (1) or an assembly (2); anything else ends the run without a
  // warning.
  if (run.docType != 1 && run.docType != 2) return false;
  // This replaces the caller's flag: the configuration is asked for later if none is named once
  // the selection is done.
  run.SelectConfig = run.ConfigName.empty();
  return true;
}

// A part target accepts a part and needs no insertion points. For assemblies and drawings, a
// drawing (type 3) is refused before the points are fetched, so that nobody picks points for
// nothing. No points ends the run without a warning.
bool CheckAgainstTarget(DocInsertion& run) {
  if (run.targetType == 1) {
    if (run.docType == 1) return true;
    Warn(363);
    return false;
  }
  if (run.docType < 0 || run.docType > 2) {
    Warn(362);
    return false;
  }
  run.points = detail::GetInsertionPointsByAll(run.target, run.targetType,
                                               run.UseAlwaysDefaultInsertionPoint);
  if (IsEmptyOrUnDim(run.points)) return false;
  if (run.docType != 1 && run.docType != 2) {
    Warn(362);
    return false;
  }
  return true;
}

// Opens the document to insert into an assembly or drawing, in the configuration asked for.
bool OpenDocumentToInsert(DocInsertion& run) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  // A document already at hand is used as it is; the open options of the record matter just for
  // one opened by name.
  if (!run.doc && !run.InsertDocFullName.empty()) {
    const Variant setting =
        RecordSetting("AutomaticOpenOptions", RecordKeyOf(run.InsertDocFullName, run.ConfigName));
    // The setting may hold something that is no number; it then counts as 0 instead of going
    // through CLng.
    const std::int32_t options = Existing(ThisApp).IsNumeric(setting) ? CLng(setting) : 0;
    Variant dependencies = Variant::Missing(), references = Variant::Missing();
    run.doc =
        session.OpenDoc(run.InsertDocFullName, run.ConfigName, options, true, false, false, false,
                        run.WasOpenBefore, run.WasVisibleBefore, false, true, false, false, false,
                        false, dependencies, references, false, false, false, false, true);
    // Set when this call opened the document, so that ExitStep leaves alone one that was open
    // already.
    run.madeByRun = run.doc && !run.WasOpenBefore;
  }
  // The checks went by a type that may come from the file name, so the document itself has to
  // confirm it.
  if (!run.doc || CLng(CallMethod(run.doc, "GetType")) != run.docType) return false;
  if (run.SelectConfig) {
    const Variant answer = session.SelectConfiguration(Variant(run.doc), true, true, false);
    // Null means that no configuration was chosen, and the run ends before anything is inserted.
    // Otherwise the choice goes into run.ConfigName and from there back to the caller.
    if (answer.IsNull()) return false;
    run.ConfigName = CStr(answer);
  }
  return true;
}

// Norvane's "SaveOnChangesInDocStructure": any number but 0 saves the target after an insertion.
void SaveWhenAsked(DocInsertion& run) {
  const std::int32_t saveOnChanges =
      CLng(RecordSetting("SaveOnChangesInDocStructure", run.targetKey));
  // Both conditions are needed: a failed insertion does not save the target, whatever the setting
  // says.
  if (!run.InsertSuccess || saveOnChanges == 0) return;
  std::int32_t errors = 0, warnings = 0;
  Existing(gSldWorks4EDM).SaveDoc(run.target, 1, errors, warnings);
}

// Steps 2 to 14; false when the run ends before the save.
bool RunHere(DocInsertion& run, const ObjectRef& DocToInsert, const ObjectRef& TargetDoc,
             const Variant& forwardedArgs) {
  if (!FindTarget(run, TargetDoc)) return false;
  if (!TakeDocumentAtHand(run, DocToInsert)) return false;
  // Creating a document in the step before can change the active one, so the target is activated
  // again before the selection and the insertion points.
  Activate(run.targetPath, false);
  if (!NameDocument(run, forwardedArgs)) return false;
  if (!CheckAgainstTarget(run)) return false;
  // A part target skips the opening, so run.doc can still be Nothing when InsertIntoTarget starts.
  if (run.targetType != 1 && !OpenDocumentToInsert(run)) return false;
  if (!detail::InsertIntoTarget(run)) return false;
  SaveWhenAsked(run);
  // This time rebuilding is asked for, since the insertion may have left the target in need of it.
  Activate(run.targetPath, true);
  return true;
}

// Closes what this run created or opened; a document that stays loaded as a reference of the
// target is hidden unless it was visible before. Documents open before the run stay as they were.
void ExitStep(DocInsertion& run) {
  if (!run.madeByRun || run.WasOpenBefore) return;
  ResumeNext([&] {
    Existing(gSldWorks4EDM).QuitDoc(run.InsertDocFullName, run.doc);
    // The run gives up its own reference before it looks whether the document is still loaded.
    run.doc = nullptr;
    const ObjectRef stillOpen = SW_GetOpenDocumentByName(run.InsertDocFullName);
    if (stillOpen && CBool(GetProperty(stillOpen, "Visible")) && !run.WasVisibleBefore)
      SetProperty(stillOpen, "Visible", false);
  });
}

}  // namespace

// Both numbers are text numbers that are looked up in the application's texts, not the texts
// themselves.
void detail::WarnInsertion(std::int32_t text, std::int32_t title) {
  clsApp& app = Existing(ThisApp);
  app.MsgToUser(Variant(app.Text(text)), kDocMainFuncsModule, kInsertDocProc, kExclamation,
                Variant(app.Text(title)));
}

bool SW_InsertDoc(std::string& InsertDocFullName, std::string& ConfigName,
                  const ObjectRef& DocToInsert, const ObjectRef& TargetDoc, bool NamedView,
                  bool& SelectConfig, bool InsertNewDoc, bool UseAlwaysDefaultInsertionPoint) {
  ProcScope scope(detail::kDocMainFuncsModule, detail::kInsertDocProc,
                  {{"InsertDocFullName", detail::QuotedName(InsertDocFullName)}},
                  ScopeLines::EntryAndExit, AppLogChannel(), ValueQuotes::Bare);
  // The run works on copies of the caller's values. They are written back at the end, after an
  // error too, so the caller sees how far the run came.
  DocInsertion run;
  run.InsertDocFullName = InsertDocFullName;
  run.ConfigName = ConfigName;
  run.NamedView = NamedView;
  run.SelectConfig = SelectConfig;
  run.InsertNewDoc = InsertNewDoc;
  run.UseAlwaysDefaultInsertionPoint = UseAlwaysDefaultInsertionPoint;
  try {
    // Built before the decision because both paths use it: the forwarded call, and Norvane's
    // selection when the run stays here.
    Variant forwardedArgs = ForwardedArgs(run);
    if (RunsInOtherLibrary("InsertDoc")) {
      // An answer of 0 counts as success. The run's names are not changed on this path, so the
      // caller gets its own values back.
      run.InsertSuccess =
          Existing(gSldWorks4EDM)
              .CallFunc("InsertDoc", forwardedArgs, nullptr, 5, false, "", "", 0) == 0;
    } else {
      RunHere(run, DocToInsert, TargetDoc, forwardedArgs);
    }
  } catch (...) {
    scope.ReportError();
  }
  // Placed after the try block so that an early return or an error in RunHere still closes what
  // the run opened. After a forwarded call it has nothing to do.
  ExitStep(run);
  scope.Var("InsertSuccess", run.InsertSuccess);
  scope.Var("InsertDocFullName", detail::QuotedName(run.InsertDocFullName));
  InsertDocFullName = run.InsertDocFullName;
  ConfigName = run.ConfigName;
  SelectConfig = run.SelectConfig;
  return run.InsertSuccess;
}

void InstallDocumentInsertion() { TheDocOperations().SW_InsertDoc = SW_InsertDoc; }

}  // namespace nrvsw
