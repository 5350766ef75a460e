// The closing steps of a save-as run: the start document open again and active, the report,
// component and feature names, the save of the start document, its structure passed to Norvane
// when configured, and the saved-as list of the mode emptied. A step that does not run counts as
// success; the result is false only when a step that ran failed.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "structure/mdlswCompFuncs_recordnames.h"
#include "docops/mdlswDocMainFuncs.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "saveas/mdlswSaveAs.h"
#include "saveas/mdlswSaveAs_identify.h"
#include "saveas/mdlswSaveAs_reportfile.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswEnums.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_filerows_seams.h"
#include "structure/mdlswTraversals_state.h"

namespace nrvsw {

using namespace detail;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

namespace {

constexpr const char* kFnName = "DoAfterSaveAsCleanRefs";
constexpr const char* kProc = "SW_DoAfterSaveAsCleanRefs";
constexpr std::int32_t kDrawing = 3;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The start document among the open ones, or opened again when asked; the session's open with
// property update and graphics redraw.
ObjectRef OpenStartDoc(const std::string& name, bool onlyOpen, bool& wasOpen) {
  bool wasVisible = false;
  Variant dependencies, extReferences;
  // onlyOpen goes in twice, once as it is and once negated, so a search among the open documents
  // and a real opening differ in both places.
  return Existing(gSldWorks4EDM)
      .OpenDoc(name, "", 0, true, true, false, false, wasOpen, wasVisible, onlyOpen, false, true,
               !onlyOpen, false, false, dependencies, extReferences, false, false, false, false,
               true);
}

// Finds the start document by its name (or the session's current save-as file); false ends the
// steps.
bool FindStartDoc(ObjectRef& SaveAsStartDoc, std::string& SaveAsStartDocName,
                  bool& StartDocWasOpen) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  // A name given by the caller wins; the session's current save-as file only fills in for an empty
  // one. With neither, there is no start document and the closing steps end.
  if (SaveAsStartDocName.empty()) SaveAsStartDocName = session.CurrentSaveAsFile();
  if (SaveAsStartDocName.empty()) return false;
  bool wasOpen = false;
  // The first call only looks among the open documents, and its open state is kept in a local.
  // StartDocWasOpen is written only by the reopening below, so a document found open leaves the
  // caller's value unchanged.
  SaveAsStartDoc = OpenStartDoc(SaveAsStartDocName, true, wasOpen);
  if (SaveAsStartDoc) {
    session.SetCurrentSaveAsFile("");
    return true;
  }
  LogHiddenMessage(Quoted(SaveAsStartDocName) + " was originally open." + kCrLf +
                       "Therefore it now will be reopened.",
                   kProc);
  // A document reopened here was not open before; only a failed open ends the steps.
  SaveAsStartDoc = OpenStartDoc(SaveAsStartDocName, false, StartDocWasOpen);
  // Success is judged by the document alone, since StartDocWasOpen is about the state before the
  // call.
  return SaveAsStartDoc != nullptr;
}

// Returns true whenever there is nothing to transfer: the file is unknown to Norvane, the setting
// is off, or a document other than a drawing is handled without going down. Only the transfer
// itself can give false.
bool TransferStructure(const ObjectRef& doc, const std::string& name, std::int32_t docType,
                       bool DoTraverseDown) {
  Variant key;
  Variant configKey;
  bool libraryPart = false, wasOpen = true;
  // EDM_IsKnown takes the document as a changeable argument; the copy keeps the caller's reference
  // as it was for the transfer.
  ObjectRef document = doc;
  std::string defBased;
  if (!Existing(ThisApp).EDM_IsKnown(Variant(name), key, Variant(), configKey, libraryPart,
                                     document, wasOpen, defBased))
    return true;
  // The setting is looked up with the key that EDM_IsKnown has just filled in, so this must follow
  // that call.
  if (!IsTrueValue(
          Existing(gNRV4CAD3D)
              .ConfigValue("AutomaticStructureTransfer", NrvDocument, "", CStr(key), false)))
    return true;
  LogHiddenMessage("The document's structure of \"" + name + "\" will be passed to NORVANE.",
                   kProc);
  // Going down takes precedence over the type: a drawing with DoTraverseDown is passed with true,
  // without it with false.
  if (DoTraverseDown) return Existing(gSldWorks4EDM).DocStructureToNorvane(doc, name, true);
  if (docType == kDrawing) return Existing(gSldWorks4EDM).DocStructureToNorvane(doc, name, false);
  return true;
}

// Flags go to the other library as text; this gives the text form of a Boolean variant.
Variant BooleanText(bool value) { return Variant(CStr(Variant(value))); }

}  // namespace

bool SW_DoAfterSaveAsCleanRefs(ObjectRef& SaveAsStartDoc, std::string& SaveAsStartDocName,
                               ObjectRef& ActiveConfiguration, bool& StartDocWasOpen,
                               bool DocIsLibraryPart, bool DoTraverseDown, bool DoSaveAsCopy,
                               bool UpdateComponentNames, bool UpDateFeatureNames) {
  ProcScope scope(kSaveAsModule, kProc, {{"SaveAsStartDocName", SaveAsStartDocName}});
  bool namesOk = true, featuresOk = true, saveOk = true, structureOk = true;
  try {
    // The path of a given document replaces the name passed in, so the later steps, the log and
    // the caller all see the document's actual file.
    if (SaveAsStartDoc) SaveAsStartDocName = CStr(CallMethod(SaveAsStartDoc, "GetPathName"));
    if (RunsInOtherLibrary(kFnName)) {
      // The arguments are matched by position, so their order must stay as it is. The document
      // travels separately, and ActiveConfiguration is not handed over.
      Variant FnArgs(SafeArray::Of({Variant(SaveAsStartDocName), BooleanText(StartDocWasOpen),
                                    BooleanText(DocIsLibraryPart), BooleanText(DoTraverseDown),
                                    BooleanText(DoSaveAsCopy), BooleanText(UpdateComponentNames),
                                    BooleanText(UpDateFeatureNames)}));
      const bool forwarded = HandToOtherLibrary(kFnName, FnArgs, SaveAsStartDoc);
      scope.Var("Success", forwarded);
      return forwarded;
    }
    // A start document that cannot be found or reopened ends the run as a success, because no step
    // has run and failed.
    if (!SaveAsStartDoc && !FindStartDoc(SaveAsStartDoc, SaveAsStartDocName, StartDocWasOpen))
      return true;
    if (!SaveAsStartDoc) return true;

    const std::int32_t docType = CLng(CallMethod(SaveAsStartDoc, "GetType"));
    std::int32_t rebuildOptions = 0;
    SW_ActivateDoc(SaveAsStartDocName, true, false, rebuildOptions);

    // Copies and ordinary saves keep separate lists; the same choice decides which one is reported
    // here and emptied at the end.
    const char* list = DoSaveAsCopy ? "SavedAsCopyFiles" : "SavedAsFiles";
    if (EnumExists(list)) {
      LogHiddenMessage("The SaveAs-report will be printed.", kProc);
      SW_PrintSaveAsReport(DoSaveAsCopy, false);
    }
    LogHiddenMessage(
        "The feature names of components belonging to externally referenced parts will now be "
        "updated.",
        kProc);
    if (UpdateComponentNames)
      namesOk = Existing(gSldWorks4EDM).UpdateComponentNames(SaveAsStartDoc);
    if (UpDateFeatureNames) {
      // The values that SW_UpDateCompsFeatureNames may change are given as locals, which keeps its
      // changes away from the caller's StartDocWasOpen.
      Variant parts = AllFileNameParts(SaveAsStartDocName, true);
      bool wasOpen = StartDocWasOpen;
      bool libraryPart = DocIsLibraryPart;
      featuresOk = SW_UpDateCompsFeatureNames(SaveAsStartDoc, parts, ActiveConfiguration, wasOpen,
                                              libraryPart, DoTraverseDown);
    }
    LogHiddenMessage(Quoted(SaveAsStartDocName) + " will be saved.", kProc);
    std::int32_t saveError = 0, saveWarning = 0;
    // The save comes after both renaming steps so that the new names reach the file. The error and
    // warning codes are not evaluated; only the returned result counts.
    saveOk = Existing(gSldWorks4EDM).SaveDoc(SaveAsStartDoc, 0, saveError, saveWarning);
    structureOk = TransferStructure(SaveAsStartDoc, SaveAsStartDocName, docType, DoTraverseDown);
    // The list is emptied last because the report above reads it. An exception in an earlier step
    // skips this line, and the entries stay.
    ClearEnum(list, 0);
  } catch (...) {
    scope.ReportError();
    return false;
  }
  // A step that returns false does not stop the following ones; the results are joined only here.
  // An exception, in contrast, ends the steps at once with false.
  const bool result = namesOk && featuresOk && saveOk && structureOk;
  scope.Var("SaveAsStartDocName", SaveAsStartDocName);
  scope.Var("Success", result);
  return result;
}

void InstallClosingSteps() {
  TheFileRowSeams().SW_DoAfterSaveAsCleanRefs = SW_DoAfterSaveAsCleanRefs;
}

}  // namespace nrvsw
