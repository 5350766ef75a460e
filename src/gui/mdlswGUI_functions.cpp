// The table of GUI function numbers: each number is one call with arguments fixed from the active
// document.
#include <limits>
#include <memory>

#include "dialogs/mdlDialogs.h"
#include "dialogs/frmAppInfo.h"
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/SharedNames.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "definitions/GuiReloadFunctions.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "gui/mdlswGUI.h"
#include "gui/mdlswGUI_busyswitches.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvEnums.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/automation/Strings.h"
#include "session/SessionApp.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

// The selection types passed as SelType. GetFuncTitle tells 0 and 20 apart for "SAVEASTONORVANE",
// so these values and the title code have to agree.
constexpr Long kSelNothing = 0;
constexpr Long kSelComponents = 20;
constexpr Long kSelConfigurations = 47;
// The largest Long, passed as the stop level by rows that should not be limited. Rows 34 and 69
// pass 1 instead.
constexpr Long kNoDepthLimit = std::numeric_limits<Long>::max();

// What a call fixes at its start.
struct StartDoc {
  // Read before the row runs and not updated afterwards. A row that opens or closes documents can
  // change the active one, while these values still describe the document it started from.
  std::string name;
  Long type = 0;
  ObjectRef document;
};

// Adds "*." itself, so the extension has to come without its dot. Masks for several types are
// joined with "|".
std::string Mask(Long DocType) { return "*." + GetExtensionByDocType(DocType, false); }
std::string PartAssemblyMask() { return Mask(1) + "|" + Mask(2); }

// The setting is looked up by the document type's extension, so parts, assemblies and drawings can
// have different options. The result is a set of bits that UpdateByOptions tests.
Long UpdatePropsOptions(Long DocType) {
  return CLng(Existing(gNRV4CAD3D)
                  .ConfigValue("UpDatePropsOptions", NrvDocument,
                               GetExtensionByDocType(DocType, false), "", false));
}

// After the save into Norvane: the clean-up runs once without the progress window, then again.
void CleanUpAfterSave(clsISldWorks4EDM& s, bool SaveAsCopy) {
  // SuppressForm only concerns the next function's window, so one that is still loaded has to be
  // closed first.
  UnloadFuncBusyWindow();
  {
    // The inner block limits the suppression to the first run. Its end clears SuppressForm, so the
    // second run, with the same arguments, is no longer suppressed.
    SuppressFuncBusyWindow suppressed;
    s.DoAfterSaveAsCleanRefs(nullptr, s.CurrentSaveAsFile(), nullptr, true, false, true, SaveAsCopy,
                             false, false);
  }
  s.DoAfterSaveAsCleanRefs(nullptr, s.CurrentSaveAsFile(), nullptr, true, false, true, SaveAsCopy,
                           false, false);
}

void ClearStoredConfigChanges(clsISldWorks4EDM& s) {
  // The event sink is called by member name, which needs its Dispatch interface. A missing sink
  // and one without that interface both give null here and raise the error below.
  const auto sink = std::dynamic_pointer_cast<platform::automation::Dispatch>(s.Events());
  if (!sink) platform::automation::RaiseNotSupported("clsSwEvents", "ClearStoredConfigChanges");
  platform::automation::CallMethod(sink, "ClearStoredConfigChanges", Variant(s.ActiveDocument()));
}

void BomObjectFile(clsISldWorks4EDM& s) {
  const std::string name = s.ActiveDocFullName();
  const std::string answer = Existing(gNRV4CAD3D)
                                 .PrepFunc("ManBomPos", Variant::Missing(), "Errorlevel", NrvRecord,
                                           false, name, "", NrvFolderAllDoc, "", "");
  // Only the answer "0" continues; another one, an empty one included, leaves the drawing
  // unchanged.
  if (answer != "0") return;
  // The table is expected beside the document under the same base name: plan.slddrw leads to
  // plan.xls. No separator is added between folder and name, so GetFilePath has to deliver it.
  s.InsertObjectFromFileOverBOM(GetFilePath(name, true) + GetFileBaseName(name) + ".xls",
                                s.ActiveDocument(), "", "");
}

void OpenByMask(clsISldWorks4EDM& s, const std::string& mask) {
  // These locals only fill OpenDoc's parameters; nothing reads them after the call.
  bool wasOpen = false;
  bool wasVisible = false;
  Variant dependencies = Variant::Missing();
  Variant references = Variant::Missing();
  s.OpenDoc(mask, "", 0, true, true, false, false, wasOpen, wasVisible, false, false, true, true,
            true, false, dependencies, references, false, false, true, false, true);
}

// The rows differ in the mask and the two flags. Row 5 passes NamedView true and InsertNewDoc
// false, row 15 false and false, row 25 false and true, row 38 true and true.
void Insert(clsISldWorks4EDM& s, const std::string& mask, bool NamedView, bool InsertNewDoc) {
  s.InsertDoc(mask, "", nullptr, nullptr, NamedView, true, InsertNewDoc, false);
}

// The document is the one active at the time of the call, while the name comes from the row. Most
// save rows pass the start name, which can be a mere title; row 69 passes the current full name.
void SaveInto(clsISldWorks4EDM& s, const std::string& name, Long SelType, bool CopyKnown,
              bool CheckKnownOnly, bool ReplaceRefs, bool HandleExtRefs, const Variant& Traverse,
              Long StopLevel) {
  s.SaveAsToNorvane(s.ActiveDocument(), name, SelType, CopyKnown, false, CheckKnownOnly, false,
                    ReplaceRefs, HandleExtRefs, Traverse, StopLevel);
}

void Update(clsISldWorks4EDM& s, bool Referenced, bool CompNames, bool ActiveConfigOnly,
            bool InAllOpenDocs, bool WriteableOnly, bool Save) {
  s.UpdateDocument(s.ActiveDocFullName(), 0, 0, Referenced, true, true, CompNames, ActiveConfigOnly,
                   InAllOpenDocs, WriteableOnly, false, Save, false, "");
}

void UpdateByOptions(clsISldWorks4EDM& s, Long Options, bool ActiveConfigOnly) {
  // One bit sets two arguments in opposite ways: with NrvSaveUpDateDocs set, Save is true and
  // WriteableOnly false; without it, Save is false and WriteableOnly true.
  const bool save = (Options & NrvSaveUpDateDocs) != 0;
  Update(s, (Options & NrvUpDateReferencedDocs) != 0, false, ActiveConfigOnly, false, !save, save);
}

void Replace(clsISldWorks4EDM& s, bool Newest, bool Copy, bool NewVersion, Long TemplateTypes) {
  s.ReplaceSelectedComponent(s.ActiveDocument(), s.ActiveDocFullName(), true, Newest, Copy,
                             NewVersion, Variant::Missing(), Variant::Missing(), TemplateTypes);
}

void UpdateComponent(clsISldWorks4EDM& s, Long SelType, bool Names, bool Props, bool AllDocs) {
  // Type 2 is an assembly. With another active document the call ends without a message.
  if (s.ActiveDocType() != 2) return;
  s.UpDateSelectedComponent(s.ActiveDocument(), s.ActiveDocFullName(), SelType, Names, Props,
                            AllDocs);
}

// Both ends belong to the range and the type is read afresh: 3 to 3 admits drawings only, 2 to 3
// assemblies and drawings. A type of 0 fits none of the ranges used below.
bool TypeIn(clsISldWorks4EDM& s, Long from, Long to) {
  const Long type = s.ActiveDocType();
  return type >= from && type <= to;
}

// Rows mix two views of the document: start holds what was active when the call began, while
// doc(), name() and TypeIn ask the session at the moment they run. Take care when swapping one for
// the other, because the start name falls back to the title and name() does not.
void RunRow(Long n, const StartDoc& start, Long options, clsISldWorks4EDM& s) {
  const Variant notGiven = Variant::Missing();
  const auto doc = [&s] { return s.ActiveDocument(); };
  const auto name = [&s] { return s.ActiveDocFullName(); };
  // Rows 8 and 33 need a part, assembly or drawing at the start and do nothing otherwise.
  const bool startTyped = start.type >= 1 && start.type <= 3;
  switch (n) {
    case 1: Existing(gNRV4CAD3D).Front(); break;
    case 2: s.NewDoc2("", 1); break;
    case 3: s.NewDoc2("", 2); break;
    case 4: s.NewDoc2("", 3); break;
    case 23: s.NewDoc2("", 0); break;
    case 5:
      // A part may be inserted into a part, so the range starts at 1. Row 6 inserts an assembly
      // and starts at 2; its title accordingly has no wording for a part.
      if (TypeIn(s, 1, 3)) Insert(s, Mask(1), true, false);
      break;
    case 6:
      if (TypeIn(s, 2, 3)) Insert(s, Mask(2), true, false);
      break;
    case 15:
      if (TypeIn(s, 3, 3)) Insert(s, Mask(1), false, false);
      break;
    case 16:
      if (TypeIn(s, 3, 3)) Insert(s, Mask(2), false, false);
      break;
    // Rows 25 and 26 do not check the active document's type, unlike the combined rows 35 to 38.
    case 25: Insert(s, Mask(1), false, true); break;
    case 26: Insert(s, Mask(2), false, true); break;
    case 35:
      if (TypeIn(s, 2, 3)) Insert(s, PartAssemblyMask(), true, false);
      break;
    case 36:
      if (TypeIn(s, 2, 3)) Insert(s, PartAssemblyMask(), false, false);
      break;
    case 37:
      if (TypeIn(s, 2, 3)) Insert(s, PartAssemblyMask(), false, true);
      break;
    case 38:
      if (TypeIn(s, 2, 3)) Insert(s, PartAssemblyMask(), true, true);
      break;
    case 7:
      SaveInto(s, start.name, kSelComponents, false, false, true, true, notGiven, kNoDepthLimit);
      break;
    case 8:
      if (!startTyped) break;
      {
        // Asked before the save and kept for afterwards, whereas row 33 asks only once its save is
        // done.
        const bool suppress = SuppressOpenDocsOnFuncInfoDialogShown(start.type);
        SaveInto(s, start.name, kSelNothing, false, false, true, true, notGiven, kNoDepthLimit);
        if (suppress) CleanUpAfterSave(s, false);
      }
      break;
    case 29:
      SaveInto(s, start.name, kSelComponents, true, false, false, false, notGiven, kNoDepthLimit);
      break;
    case 33:
      if (!startTyped) break;
      // Differs from row 8 in CopyKnown and in an explicit Traverse of true; its clean-up is
      // accordingly told that a copy was saved.
      SaveInto(s, start.name, kSelNothing, true, false, true, true, Variant(true), kNoDepthLimit);
      if (SuppressOpenDocsOnFuncInfoDialogShown(start.type)) CleanUpAfterSave(s, true);
      break;
    // The arguments of row 33 with a stop level of 1 and no clean-up afterwards.
    case 34: SaveInto(s, start.name, kSelNothing, true, false, true, true, Variant(true), 1); break;
    case 45:
      // Rows 45 and 46 set CheckKnownOnly and leave ReplaceRefs off, the reverse of rows 7 and 8.
      SaveInto(s, start.name, kSelComponents, false, true, false, true, notGiven, kNoDepthLimit);
      break;
    case 46:
      SaveInto(s, start.name, kSelNothing, false, true, false, true, notGiven, kNoDepthLimit);
      break;
    case 69: SaveInto(s, name(), kSelNothing, false, true, false, true, Variant(true), 1); break;
    // Rows 9 and 49 share the configured options and differ only in ActiveConfigOnly: true for 9,
    // false for 49.
    case 9: UpdateByOptions(s, options, true); break;
    case 49: UpdateByOptions(s, options, false); break;
    case 66: Update(s, false, true, true, true, false, false); break;
    case 10: SessionApp().ShowHelpFile(); break;
    case 11: AppInfoForm().Show(true); break;
    case 12: OpenByMask(s, Mask(1)); break;
    case 13: OpenByMask(s, Mask(2)); break;
    case 14: OpenByMask(s, Mask(3)); break;
    case 24: OpenByMask(s, Mask(1) + "|" + Mask(2) + "|" + Mask(3)); break;
    case 17: s.DocStructureToNorvane(doc(), name(), false); break;
    case 18: s.DocStructureToNorvane(doc(), name(), true); break;
    case 19:
      // The stored changes are dropped only after a true result; otherwise they stay with the
      // event sink.
      if (s.DocConfigsAllNewToNorvane(doc(), "")) ClearStoredConfigChanges(s);
      break;
    case 20:
      s.CleanRefsAfterSaveAs(false, true);
      s.CleanRefsAfterSaveAs(true, true);
      break;
    case 21: s.PrintSaveAsReport(false, false); break;
    case 22: s.PrintSaveAsReport(false, true); break;
    case 28: s.EditSelCompEDMRecord(doc(), name(), kSelNothing); break;
    case 27: s.EditSelCompEDMRecord(doc(), name(), kSelComponents); break;
    case 52: s.EditSelCompEDMRecord(doc(), name(), kSelConfigurations); break;
    case 48: s.EditSelCompEDMLink(doc(), name(), kSelNothing); break;
    case 47: s.EditSelCompEDMLink(doc(), name(), kSelComponents); break;
    case 53: s.EditSelCompEDMLink(doc(), name(), kSelConfigurations); break;
    // The numbers do not follow the order of the selection types: 54 is nothing, 55
    // configurations, 56 components. The same holds for 57 to 59 reversed at the end, so check the
    // constant, not the position.
    case 54: s.NewDrawingFromSelectedComponent(doc(), name(), kSelNothing, false); break;
    case 56: s.NewDrawingFromSelectedComponent(doc(), name(), kSelComponents, false); break;
    case 55: s.NewDrawingFromSelectedComponent(doc(), name(), kSelConfigurations, false); break;
    case 57: s.OpenDrawingFromSelectedComponent(doc(), name(), kSelNothing, false); break;
    case 59: s.OpenDrawingFromSelectedComponent(doc(), name(), kSelComponents, false); break;
    case 58: s.OpenDrawingFromSelectedComponent(doc(), name(), kSelConfigurations, false); break;
    // Rows 60 to 62 and 63 to 65 make the same three calls. Only the last argument differs, and it
    // matches CreateDataSheet in the title.
    case 60: s.SaveSelectedComponentAsNrvDocSec(doc(), name(), kSelNothing, false, false); break;
    case 62: s.SaveSelectedComponentAsNrvDocSec(doc(), name(), kSelComponents, false, false); break;
    case 61:
      s.SaveSelectedComponentAsNrvDocSec(doc(), name(), kSelConfigurations, false, false);
      break;
    case 63: s.SaveSelectedComponentAsNrvDocSec(doc(), name(), kSelNothing, false, true); break;
    case 65: s.SaveSelectedComponentAsNrvDocSec(doc(), name(), kSelComponents, false, true); break;
    case 64:
      s.SaveSelectedComponentAsNrvDocSec(doc(), name(), kSelConfigurations, false, true);
      break;
    case 39: UpdateComponent(s, kSelComponents, false, true, true); break;
    case 51: UpdateComponent(s, kSelConfigurations, false, true, true); break;
    case 67: UpdateComponent(s, kSelComponents, true, false, true); break;
    case 68: UpdateComponent(s, kSelConfigurations, true, false, true); break;
    case 30: Replace(s, false, false, false, 0); break;
    case 31: Replace(s, false, true, false, 0); break;
    case 32: Replace(s, false, true, true, 0); break;
    case 42: Replace(s, false, false, false, 2); break;
    case 43: Replace(s, false, false, false, 4); break;
    case 44: Replace(s, false, false, false, 6); break;
    case 71: Replace(s, true, false, false, 0); break;
    case 40:
      // The bill of materials rows 40 and 41 act on a drawing only.
      if (TypeIn(s, 3, 3)) s.BOMtoNORVANE(doc());
      break;
    case 41:
      if (TypeIn(s, 3, 3)) BomObjectFile(s);
      break;
    case 50:
      s.ExportDocInfosToNORVANE(doc(), name(), "", 1, -1, -1, notGiven, false, false, false);
      break;
    case 70: s.RectifyReferences(name(), true); break;
    // The braces are required: without them a later case label would jump past the initialisation
    // of blockForwarding, which does not compile.
    case kGuiFuncReloadIniDefs: {
      bool blockForwarding = false;
      SessionApp().ReloadIniDefs(blockForwarding);
      break;
    }
    case kGuiFuncReloadIniDefsNotForwarded: {
      bool blockForwarding = true;
      SessionApp().ReloadIniDefs(blockForwarding);
      break;
    }
    // A number without a row ends quietly, with no error.
    default: break;
  }
}

}  // namespace

void SW_CallFuncByGUICallback(Variant& Number) {
  ProcScope scope(kGuiModule, "SW_CallFuncByGUICallback", {{"Number", Number}});
  StartDoc start;
  try {
    clsISldWorks4EDM& s = Existing(gSldWorks4EDM);
    // Converted inside the try block, so a Number that cannot become a Long is reported like a
    // failing row.
    const Long n = CLng(Number);
    start.name = Trim(s.ActiveDocFullName());
    // A document that was never saved has no path, so its title stands in. The name can therefore
    // lack a folder and an extension.
    if (start.name.empty()) start.name = Trim(s.ActiveDocTitle());
    start.type = s.ActiveDocType();
    start.document = s.ActiveDocument();
    Long options = 0;
    // Read only for the two rows that use it, so the others do not depend on this setting.
    if (n == 9 || n == 49) options = UpdatePropsOptions(start.type);
    RunRow(n, start, options, s);
  } catch (...) {
    // The exception is caught here, so once it is reported RunNumber carries on, resets the
    // time-outs and returns true; the GUI is refreshed even after a failed row.
    scope.ReportError();
  }
  scope.Var("Number", Number);
  scope.Var("StartDocType", start.type);
  scope.Var("StartDocName", start.name);
}

}  // namespace nrvsw
