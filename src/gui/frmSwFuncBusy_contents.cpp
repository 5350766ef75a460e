// What the function progress window shows for one function (its title and picture, the
// direction between SolidWorks and Norvane, the file concerned) and its two item lists.
#include <vector>

#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "gui/frmSwFuncBusy.h"
#include "gui/frmSwFuncBusy_tables.h"
#include "gui/frmSwFuncBusy_wording.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ImageCombo.h"
#include "platform/ui/Pictures.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using platform::automation::Variant;
using Long = frmSwFuncBusy::Long;

namespace {

constexpr const auto& kModule = kFrmSwFuncBusyModule;
// ShowDirection puts this text and kTarget on the two program pictures and swaps them with the
// direction.
constexpr const char* kSource = "Source Application";
constexpr const char* kTarget = "Target Application";
// VB's error for an element of a control array that does not exist.
constexpr std::int32_t kNoSuchControlArrayElement = 340;

// The values the window's lookups take from a function's arguments.
struct FuncValues {
  // Stays empty when the function names no file. InitForm then uses document type 0, which the
  // picture lookup treats as a type not known yet.
  std::string SelectFileName;
  bool InsertNewDoc = false;
  bool NamedView = false;
  bool TraverseDown = false;
  bool AppendData = false;
  bool AsByCopy = false;
  bool CreateDataSheet = false;
  Long SelType = 0;
};

using Flag = bool FuncValues::*;

// Which elements of the argument array a function's values come from; -1 for none.
struct ArgumentRow {
  // Upper-case dispatch names, because ReadValues converts the name before it searches.
  std::vector<detail::TableKey> keys;
  std::int32_t fileElement = 0;
  // Pairs a member of FuncValues with the zero-based element that fills it, so a new flag needs a
  // table entry and no new branch.
  std::vector<std::pair<Flag, std::int32_t>> flags;
  std::int32_t selTypeElement = -1;
};

// Maps dispatch names to argument positions. For INSERTDOC, element 0 is the file, element 1 sets
// NamedView and element 3 sets InsertNewDoc. The positions must match the order in which callers
// build the argument array. A name without a row leaves the defaults of FuncValues in place.
const std::vector<ArgumentRow>& ArgumentRows() {
  using V = FuncValues;
  // Built on the first call and kept on the heap without a delete, so the table is not destroyed
  // at program exit and later calls get the same rows.
  static const auto* rows = new std::vector<ArgumentRow>{
      {{"NEWDOC", "OPENDOC", "PRINTDOC", "EDITSELECTEDRECORD", "EDITSELECTEDLINK",
        "ONEDMRECORDCHANGE", "UPDATEDOCINFOS", "UPDATEPROPS", "UPDATECOMPNAMES",
        "UPDATESELECTEDCOMPONENT", "EXPORTDOCINFOSTONORVANE", "SAVEASTIFF", "BOMTONORVANE",
        "ORXDBOM", "DOCCONFIGSALLNEWTONORVANE", "DOCCONFIGSINGLECHANGETONORVANE",
        "EDMONAPPSAVEFILE", "EDMONAPPCLOSEFILE"},
       0,
       {},
       -1},
      {{"INSERTDOC"}, 0, {{&V::NamedView, 1}, {&V::InsertNewDoc, 3}}, -1},
      {{"SAVEASTONORVANE"}, 0, {}, 1},
      {{"DOAFTERSAVEASCLEANREFS"}, 0, {{&V::TraverseDown, 3}}, -1},
      {{"DOCSTRUCTURETONORVANE"}, 0, {{&V::TraverseDown, 1}}, -1},
      {{"PRINTSAVEASREPORT"}, -1, {{&V::AppendData, 0}}, -1},
      {{"REPLACESELECTEDCOMPONENT"}, 0, {{&V::AsByCopy, 2}}, -1},
      {{"NEWDRAWINGFROMMODEL", "OPENDRAWINGFROMMODEL", "SAVEASNRVDOCSEC"},
       0,
       {{&V::CreateDataSheet, 4}},
       -1},
      {{"NEWDRAWINGFROMSELECTEDCOMPONENT", "OPENDRAWINGFROMSELECTEDCOMPONENT",
        "SAVESELECTEDCOMPONENTASNRVDOCSEC"},
       0,
       {{&V::CreateDataSheet, 3}},
       1},
  };
  return *rows;
}

// Reads the values in place, so that a value that does not convert leaves those before it.
void ReadValues(const std::string& FuncName, const Variant& FnArgs, FuncValues& values) {
  // A function known by its number alone has no name to search for, so its arguments are not read
  // and the defaults stand.
  if (FuncName.empty()) return;
  const std::string name = platform::automation::UCase(FuncName);
  // Set before the arguments are looked at, so an insertion counts as a named view even if the
  // array is missing or has no element 1. An element 1 that is present overrides it.
  if (name == "INSERTDOC") values.NamedView = true;
  const ArgumentRow* row = detail::FindRow(Variant(name), ArgumentRows());
  if (!row || !FnArgs.IsArray()) return;
  const platform::automation::SafeArray& args = FnArgs.AsArray();
  if (args.ElementCount() == 0) return;
  const auto element = [&args](std::int32_t n, auto&& use) {
    // Skips the -1 of a row that has no such element and positions beyond the end of a shorter
    // array. With an upper bound of 1, INSERTDOC still gets its file and NamedView, while
    // InsertNewDoc keeps false.
    if (n < 0 || args.UBound() < n) return;
    // Each value goes through trimmed text before its own conversion, so a file name made of
    // blanks counts as no file.
    use(Variant(platform::automation::Trim(platform::automation::CStr(args.At(n)))));
  };
  element(row->fileElement,
          [&](const Variant& v) { values.SelectFileName = platform::automation::CStr(v); });
  for (const auto& [flag, n] : row->flags) {
    element(n,
            [&, flag = flag](const Variant& v) { values.*flag = platform::automation::CBool(v); });
  }
  element(row->selTypeElement,
          [&](const Variant& v) { values.SelType = platform::automation::CLng(v); });
}

}  // namespace

// Works in two phases: first all values are looked up, then the controls are written. If reading
// the arguments or asking for the active document's type raises, the error is reported and the
// window keeps its former contents.
void frmSwFuncBusy::InitForm(Long FuncNumber, const std::string& FuncName, const Variant& FnArgs) {
  ProcScope scope(kModule, "InitForm", {{"FuncNumber", FuncNumber}, {"FuncName", FuncName}});
  scope.Var("FuncNumber", FuncNumber);
  scope.Var("FuncName", FuncName);
  try {
    // Key for the lookups that take it ready-made. The picture, file and list title lookups get
    // number and name instead and form the key themselves.
    const Variant Func = FuncKey(FuncNumber, FuncName);
    FuncValues v;
    ReadValues(FuncName, FnArgs, v);
    // The type of the file named in the call, as opposed to TargetDocType, the type of the
    // document active in SolidWorks. Inserting a part into an open drawing gives 1 here and 3
    // there.
    const Long SelectDocType =
        v.SelectFileName.empty() ? 0 : GetDocTypeByFileName(v.SelectFileName);
    const Long TargetDocType = Existing(gSldWorks4EDM).ActiveDocType();

    const Long arrowIndex = GetFuncArrowIndex(Func);
    // Kept in the window, not shown: the delay belongs to the later start of the call.
    triggerDelay_ = GetTriggerDelay(Func, defaultTriggerDelay_, oxaCallTriggerDelay_);
    const std::string title =
        GetFuncTitle(Func, v.InsertNewDoc, v.NamedView, v.TraverseDown, v.AppendData, v.SelType,
                     TargetDocType, SelectDocType, v.AsByCopy, v.CreateDataSheet);
    const Long imageIndex = GetFuncImgIndex(FuncNumber, FuncName, v.InsertNewDoc, v.NamedView,
                                            TargetDocType, SelectDocType, v.AsByCopy);
    const std::string fileItem = GetMainFileItem(FuncNumber, FuncName, v.SelectFileName);
    const std::string swItemsTitle = GetSwItemsTitle(FuncNumber, FuncName);
    const std::string nrvItemsTitle = GetNrvItemsTitle(FuncNumber, FuncName);

    lblSwFunc_->SetCaption(title);
    // The index counts from 1, as the image list is filled, and GetFuncImgIndex falls back to 1,
    // so there is a picture to show even after a failed lookup.
    picFunc_->picture = imgLstNrvSWFuncs_->Picture(imageIndex);
    picFunc_->toolTipText = title;
    ShowDirection(arrowIndex);
    ShowFile(fileItem);
    imgCmbSW_->toolTipText = swItemsTitle;
    imgCmbNrv_->toolTipText = nrvItemsTitle;
  } catch (...) {
    scope.ReportError();
  }
}

// Shows one of two arrows that lie on the same spot and labels both programs to match. Index 0
// means SolidWorks gives and Norvane receives; index 1 is the reverse.
void frmSwFuncBusy::ShowDirection(Long arrowIndex) {
  // The index goes straight into the two-element imgArrow_ array below, so anything but 0 or 1
  // must stop here. The raised error ends up in InitForm's report.
  if (arrowIndex < 0 || arrowIndex > 1) {
    platform::automation::Raise(kNoSuchControlArrayElement);
  }
  imgArrow_[arrowIndex]->visible = true;
  // 1 - arrowIndex picks the other arrow: 1 for 0, and 0 for 1.
  imgArrow_[1 - arrowIndex]->visible = false;
  const bool fromSolidWorks = arrowIndex == 0;
  picSW_->toolTipText = fromSolidWorks ? kSource : kTarget;
  picNrv_->toolTipText = fromSolidWorks ? kTarget : kSource;
}

// Takes whatever GetMainFileItem answers: a path, a pattern such as *.sldprt, a message or a bare
// function name. The caption is set for all of them, the picture and tooltip just for recognised
// document types.
void frmSwFuncBusy::ShowFile(const std::string& fileItem) {
  if (fileItem.empty()) {
    lblActiveFile_->SetCaption("");
    return;
  }
  const std::string name = GetFileName(fileItem);
  // Set before the type is checked, so text that is no SolidWorks file still appears.
  lblActiveFile_->SetCaption(name);
  const std::string extension = GetFileExtension(name);
  const Long type = GetDocTypeByExtension(extension);
  // Types 1 to 3 are part, assembly and drawing, the kinds for which the item image list holds
  // pictures. Other text leaves the picture and its tooltip as they are.
  if (type < 1 || type > 3) return;
  // The short extensions have a type but no picture: the lookup raises.
  picActiveFile_->picture = imgLstNrvSWItems_->Picture(
      imgLstNrvSWItems_->IndexOf(platform::automation::UCase(extension)));
  // The caption shows the name without its folder; the tooltip gives the whole item.
  picActiveFile_->toolTipText = fileItem;
}

// Passes the address of the list pointer, not the pointer itself, because AddItem may have to load
// the window before the pointer can be used.
void frmSwFuncBusy::AddSwItem(const std::string& SwItem, bool ItemIsFile) {
  AddItem(&swComboItems_, "AddSwItem", "SwItem", SwItem, ItemIsFile);
}

void frmSwFuncBusy::AddNrvItem(const std::string& NrvItem, bool ItemIsFile) {
  AddItem(&nrvComboItems_, "AddNrvItem", "NrvItem", NrvItem, ItemIsFile);
}

// Shared by both lists. The caller's procedure name and label go into the log, so entries remain
// distinguishable by side. Failures are reported here and do not reach the caller.
void frmSwFuncBusy::AddItem(platform::ui::ImageCombo* const* items, const char* proc,
                            const char* itemLabel, const std::string& item, bool ItemIsFile) {
  ProcScope scope(kModule, proc, {{itemLabel, item}, {"ItemIsFile", ItemIsFile}});
  // Declared outside the try block so that the lines at the end can log what was worked out, even
  // after a failure.
  std::string SwDocName;
  std::string SwDocExt;
  Long SwDocType = 0;
  try {
    // The window loads when its lists are first used, as any form does.
    if (!Loaded()) LoadForm();
    // The list pointer is read here, after the load above, and not at the call, so a pointer set
    // during loading is seen.
    platform::ui::ComboItem& added = (*items)->Add("", "");
    if (ItemIsFile) {
      SwDocName = GetFileName(item);
      SwDocExt = GetFileExtension(SwDocName);
      SwDocType = GetDocTypeByExtension(SwDocExt);
    }
    // The type stays 0 when ItemIsFile is false, so a plain text that happens to look like a file
    // name gets no picture.
    if (SwDocType >= 1 && SwDocType <= 3) {
      added.image = imgLstNrvSWItems_->Picture(
          imgLstNrvSWItems_->IndexOf(platform::automation::UCase(SwDocExt)));
      // Keeps the full path, since the visible text holds just the file name.
      added.tag = item;
      added.text = SwDocName;
    } else {
      added.text = item;
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var(itemLabel, item);
  scope.Var("ItemIsFile", ItemIsFile);
  scope.Var("SwDocName", SwDocName);
  scope.Var("SwDocExt", SwDocExt);
  scope.Var("SwDocType", SwDocType);
}

}  // namespace nrvsw
