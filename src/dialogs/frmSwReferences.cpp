/*
 * Builds the modal reference-repair dialog and carries its data in and out.
 * DisplayObsoleteReferences filters the traverse entries into two parallel arrays, prepares tab,
 * columns and rows, and then waits in Show until the window closes; what OnOK has put into
 * ChosenReferences by then is the result. Each row is keyed by its obsolete reference, and a
 * chosen replacement lives only in the row's first sub-item, which the row handlers write and OnOK
 * reads. Any closing other than OK leaves those replacements behind with the rows.
 */
#include "dialogs/frmSwReferences.h"

#include <functional>
#include <initializer_list>

#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "dialogs/mdlDialogHelpers.h"
#include "foundation/ErrorSteps.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TabControls.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace ui = platform::ui;

namespace {
constexpr char kModule[] = "frmSwReferences";
// The error number that FillObsoleteListView takes as "no row has this key yet". Any other number
// ends the fill.
constexpr std::int32_t kKeyNotFound = 35601;
constexpr std::int32_t kListLeft = 120;
constexpr std::int32_t kListTop = 450;
constexpr std::int32_t kListWidth = 15000;
constexpr std::int32_t kListHeight = 6900;
const ui::Font kListFont{"MS Sans Serif", 8, false};
// Procedure entry and exit lines of the log.
constexpr std::int32_t kEntryLevel = 8;
constexpr std::int32_t kExitLevel = 16;

// Does nothing while ThisApp is null, so the form can be created and destroyed without the
// application object.
void LogLine(std::int32_t level, const char* proc) {
  if (ThisApp) ThisApp->LogMsg(level, "", kModule, proc);
}

// Here n is an index within the array's own bounds, not an offset from LBound. An index outside
// them gives an empty string: with bounds 0 to 2, n = 3 yields "". The entry must already be known
// to be an array.
std::string Element(const Variant& entry, std::int32_t n) {
  const SafeArray& e = entry.AsArray();
  return n >= e.LBound() && n <= e.UBound() ? CStr(e.At(n)) : std::string();
}
}  // namespace

frmSwReferences::frmSwReferences() : Form("frmSwReferences") {}

// The control pointers are null until this has run, and the methods that fill and read the dialog
// use them without a check.
void frmSwReferences::BuildLayout() {
  UseDialogWindowStyle(*this, false, 15645, 8520);
  startUpPosition = ui::StartUpPosition::CenterScreen;
  SetCaption("RectifyReferences");

  ssTabReferences_ = &Add<ui::TabbedDialog>("SSTabReferences");
  Place(*ssTabReferences_, 225, 150, 15240, 7500);
  ssTabReferences_->SetTabs(1);
  ssTabReferences_->SetTabCaption(0, "ObsoleteReferences");
  lstVwObsoleteReferences_ = &Add<ui::ListView>("LstVwObsoleteReferences");
  Place(*lstVwObsoleteReferences_, kListLeft, kListTop, kListWidth, kListHeight);
  lstVwObsoleteReferences_->MoveInto(ssTabReferences_, 0);
  const DialogButtons cmds = AddOkCancelHelpButtons(*this, 7920, 5805, 7185, 8535);
  cmdOK_ = cmds.ok;
  cmdCancel_ = cmds.cancel;
  cmdHelp_ = cmds.help;

  AddDocTypeImageLists(*this);
  // Part of the layout, but never filled or shown.
  auto& currentPaths = Add<ui::ListView>("LstVwCurrentPaths");
  Place(currentPaths, 360, 9000, 15000, 6900);
  currentPaths.visible = false;
  currentPaths.AddColumn("ColHeadPath", "");
  auto& buttons = Add<ui::ImageList>("ImgLstButtons");
  buttons.imageWidth = 16;
  buttons.imageHeight = 15;

  lstVwObsoleteReferences_->onColumnClick = [this](const ui::ColumnHeader& c) {
    LstVwObsoleteReferences_ColumnClick(c);
  };
  lstVwObsoleteReferences_->onItemClick = [this](ui::ListItem& item) {
    LstVwObsoleteReferences_ItemClick(item);
  };
  // The double-click event carries no position, so the last mouse-up is kept for
  // ChooseFileForClickedRow to test against the row.
  lstVwObsoleteReferences_->onMouseUp = [this](std::int32_t b, std::int32_t s, std::int32_t x,
                                               std::int32_t y) {
    LstVwObsoleteReferences_MouseUp(b, s, x, y);
  };
  lstVwObsoleteReferences_->onDblClick = [this] { LstVwObsoleteReferences_DblClick(); };
  cmdOK_->onClick = [this] { CmdOK_Click(); };
  cmdCancel_->onClick = [this] { CmdCancel_Click(); };
  cmdHelp_->onClick = [this] { CmdHelp_Click(); };
}

void frmSwReferences::Form_Initialize() {
  LogLine(kEntryLevel, "Form_Initialize");
  LogLine(kExitLevel, "Form_Initialize");
}

void frmSwReferences::Form_Terminate() {
  LogLine(kEntryLevel, "Form_Terminate");
  LogLine(kExitLevel, "Form_Terminate");
}

void frmSwReferences::Form_Load() { BringToForeground(*this); }

// The steps run in the order listed, and Show must stay the last one: it is modal, so anything
// after it would happen when the user has already finished.
Variant frmSwReferences::DisplayObsoleteReferences(const Variant& DocumentTraverseInfos) {
  Variant obsoleteRefs;
  Variant referencingDocs;
  RunReportingEachStep(
      kModule, "DisplayObsoleteReferences",
      {[&] { SetCaption("RectifyReferences"); },
       [&] {
         Load();
         LoadConnectionIcon(*this);
       },
       [&] {
         // This return leaves only the current step. Without an array both lists stay Empty and
         // the dialog opens with no rows.
         if (!DocumentTraverseInfos.IsArray()) return;
         for (const Variant& entry : DocumentTraverseInfos.AsArray().Elements()) {
           // Element 2 is the found flag. An entry (a, b, False, 1) goes on as obsolete reference
           // a held by document b, while (a, b, True, 1) is skipped.
           if (!entry.IsArray() || CBool(entry.AsArray().At(2))) continue;
           const std::string reference = Element(entry, 0);
           // Skipped before either array grows, so that index i means the same entry in both.
           // FillObsoleteListView pairs them by index.
           if (reference.empty()) continue;
           AddItemToArray(obsoleteRefs, Variant(reference));
           AddItemToArray(referencingDocs, Variant(Element(entry, 1)));
         }
       },
       [&] { cmdOK_->SetCaption(DialogText(85)); },
       [&] { cmdCancel_->SetCaption(DialogText(382)); },
       [&] { cmdHelp_->SetCaption(DialogText(432)); }, [&] { InitSSTabs(1); },
       [&] { InitListView(); }, [&] { ssTabReferences_->SetTab(0); },
       [&] { FillObsoleteListView(obsoleteRefs, referencingDocs); }, [&] { Show(true); }});
  return ChosenReferences;
}

void frmSwReferences::InitSSTabs(std::int32_t TabCount) {
  RunReportingEachStep(
      kModule, "InitSSTabs",
      {[&] { ssTabReferences_->font = kListFont; }, [&] { ssTabReferences_->visible = true; },
       [&] { ssTabReferences_->SetTabs(TabCount); },
       [&] { ssTabReferences_->tabsPerRow = TabCount; }, [&] { ssTabReferences_->tabHeight = 295; },
       [&] { ssTabReferences_->SetTabCaption(0, "ObsoleteReferences"); }});
}

void frmSwReferences::InitListView() {
  ui::ListView& list = *lstVwObsoleteReferences_;
  // The three columns get 4920, 4920 and 5000, together 14840, which is 160 less than the list's
  // width of 15000.
  const std::int32_t third = kListWidth / 3;
  RunReportingEachStep(
      kModule, "InitListView",
      {[&] { Place(list, kListLeft, kListTop, kListWidth, kListHeight); },
       [&] { list.font = kListFont; }, [&] { list.visible = true; },
       [&] {
         list.SetSorted(false);
         // Without multiple selection the double-click could never find two selected rows, and the
         // folder choice would be out of reach.
         list.multiSelect = true;
         list.view = ui::list_view::kReport;
         list.icons = "ImgLstTemplatesLarge";
         list.smallIcons = "ImgLstTemplatesSmall";
       },
       [&] { list.AddColumn("ColHeadName1", "Alte_Referenzen", third - 80); },
       [&] { list.AddColumn("ColHeadName2", "Neue_Referenzen", third - 80); },
       [&] { list.AddColumn("ColHeadName3", "Referenzierendes Dokument", third); }});
}

void frmSwReferences::FillObsoleteListView(const Variant& ObsoleteRefs,
                                           const Variant& ReferencingDocs) {
  ui::ListView& list = *lstVwObsoleteReferences_;
  RunReportingEachStep(kModule, "FillObsoleteListView", {[&] { list.Clear(); }});
  // Checked after the clearing, so that missing input still empties the list.
  if (!ObsoleteRefs.IsArray() || !ReferencingDocs.IsArray()) return;
  const SafeArray& refs = ObsoleteRefs.AsArray();
  const SafeArray& docs = ReferencingDocs.AsArray();
  for (std::int32_t i = refs.LBound(); i <= refs.UBound(); ++i) {
    if (i < docs.LBound() || i > docs.UBound()) continue;
    const std::string ref = CStr(refs.At(i));
    const std::string doc = CStr(docs.At(i));
    if (ref.empty()) continue;
    bool isNew = false;
    // The list is asked for the key and the error tells that it is absent. The outcome decides
    // below whether a row is added or the existing one reused.
    try {
      list.Item(ref);
    } catch (const platform::automation::RuntimeError& e) {
      if (e.Number() != kKeyNotFound) {
        ReportCaughtError(kModule, "FillObsoleteListView");
        return;
      }
      isNew = true;
    }
    // A new row reports its failures; a repeated one keeps its first document silently.
    const auto step = [&](const std::function<void()>& work) {
      if (isNew) {
        RunReportingEachStep(kModule, "FillObsoleteListView", {work});
      } else {
        DropError(work);  // a repeated row passes over its failures silently
      }
    };
    step([&] {
      const std::int32_t docType = GetDocTypeByFileName(ref);
      // The reference serves as both key and text, and the document type as the index of both
      // icons.
      ui::ListItem& row = isNew ? list.AddItem(ref, ref, docType, docType) : list.Item(ref);
      row.text = ref;
      row.icon = row.smallIcon = docType;
      row.toolTipText = GetFileBaseName(GetFileName(ref));
    });
    step([&] {
      if (i == 0) list.Select(ref);
    });
    step([&] {
      // Raised on purpose for a repeated reference: DropError swallows it and the two sub-item
      // lines are passed over. If documents A and B both hold reference r, the list shows one row
      // for r with A, and a replacement already in the row is not blanked.
      if (!isNew) platform::automation::Raise(35602);
      // SetSubItem counts columns from 1 with the row text as the first, so 2 and 3 here are
      // subItems[0] and subItems[1] when read back.
      list.SetSubItem(ref, 2, "", "ColNewReferences");
      list.SetSubItem(ref, 3, doc, "ColReferencingDoc");
    });
  }
}

// Collects the rows before unloading, because the replacements exist nowhere else. The Unload
// comes from code, so Form_QueryUnload does not treat it as Cancel.
void frmSwReferences::OnOK() {
  RunReportingEachStep(
      kModule, "OnOK",
      {[&] { lstVwObsoleteReferences_->SetSorted(false); },
       [&] {
         ui::ListView& list = *lstVwObsoleteReferences_;
         // Rows are numbered from 1, unlike the sub-items, which start at 0.
         for (std::int32_t i = 1; i <= list.Count(); ++i) {
           const ui::ListItem& row = list.ItemAt(i);
           const std::string newRef = row.subItems.size() > 0 ? row.subItems[0].text : "";
           const std::string doc = row.subItems.size() > 1 ? row.subItems[1].text : "";
           // A row without a replacement is left out of the result, so OK with nothing chosen adds
           // nothing.
           if (doc.empty() || row.key.empty() || newRef.empty()) continue;
           AddItemToArray(
               ChosenReferences,
               Variant(SafeArray::Of({Variant(doc), Variant(row.key), Variant(newRef)})));
         }
       },
       [&] { Unload(); }, [&] { LastChosenFolder.clear(); }});
}

// ChosenReferences needs no reset here, since among the dialog's methods OnOK alone appends to it.
void frmSwReferences::OnCancel() {
  SelectedObsoleteReference.clear();
  LastChosenFolder.clear();
}

void frmSwReferences::CmdOK_Click() { OnOK(); }

void frmSwReferences::CmdCancel_Click() {
  // Must be called here: the Unload below counts as a closing from code, for which
  // Form_QueryUnload skips OnCancel.
  OnCancel();
  RunReportingEachStep(kModule, "CmdCancel_Click", {[&] { Unload(); }});
}

// The Help button has no help topic of its own.
void frmSwReferences::CmdHelp_Click() {}

void frmSwReferences::Form_QueryUnload(std::int32_t&, std::int32_t UnloadMode) {
  // A closing that the dialog's code did not start counts as Cancel.
  if (UnloadMode != ui::unload_mode::kCode) OnCancel();
}

}  // namespace nrvsw
