// The dialog's template lists: the scan of the template folders into one list per tab, the tabs,
// the view strip, the list view and its filling, and moving the shared controls on a tab change.
#include <array>
#include <functional>

#include "dialogs/frmSwDocTemplates.h"
#include "dialogs/mdlDialogHelpers.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/automation/Unicode.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabControls.h"
#include "platform/win/FileStatements.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw {

using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace ui = platform::ui;

namespace {
constexpr char kModule[] = "frmSwDocTemplates";
constexpr std::int32_t kKeyNotFound = 35601;
constexpr const char* kTemplatesFolderName = "Templates";
const ui::Font kListFont{"MS Sans Serif", 8, false};

// The view buttons by view mode: large icons, list, details.
struct ViewButton {
  // The key serves twice in InitTabStrip, as the button's key and as the last argument of Add, and
  // TbStrpViews_Click finds the view mode through it.
  const char* key;
  std::int32_t viewMode;
  std::int32_t toolTipText;
};
constexpr std::array<ViewButton, 3> kViewButtons = {{
    {"BtnIcon", ui::list_view::kIcon, 424},
    {"BtnList", ui::list_view::kList, 425},
    {"BtnReport", ui::list_view::kReport, 426},
}};

// The document-type bit of DocTemplateTypes: part 2, assembly 4, drawing 8.
std::int32_t DocTypeBit(std::int32_t docType) { return 1 << docType; }

// False for Empty, for a value that is no array and for an array without elements, so after True
// the callers may take the first element.
bool HasElements(const Variant& list) {
  return list.IsArray() && !list.AsArray().Elements().empty();
}
}  // namespace

std::int32_t frmSwDocTemplates::TabListCount() const {
  return HasElements(TemplateLists)
             ? static_cast<std::int32_t>(TemplateLists.AsArray().Elements().size())
             : 0;
}

Variant frmSwDocTemplates::TemplateListOf(std::int32_t tab) const {
  // An index outside the lists gives Empty, which FillListView answers by just clearing the list
  // view.
  if (tab < 0 || tab >= TabListCount()) return Variant();
  return TemplateLists.AsArray().Elements()[static_cast<std::size_t>(tab)];
}

// Each folder is read first by type and then joined into one list. The type filter tests one bit
// per type: with DocTemplateTypes 10 (2 + 8), type 1 tests bit 2 and is read, type 2 tests bit 4
// and is skipped, and type 3 tests bit 8 and is read.
void frmSwDocTemplates::ScanTemplates() {
  TemplateLists = Variant();
  const Variant folders = GetDocTemplatePaths();
  if (!HasElements(folders)) return;
  for (const Variant& entry : folders.AsArray().Elements()) {
    const std::string folder = platform::automation::Trim(CStr(entry));
    // Types that are not asked for stay Empty here and are passed over when the list is joined.
    std::array<Variant, 3> byType;
    bool any = false;
    for (std::int32_t docType = 1; docType <= 3; ++docType) {
      if ((DocTemplateTypes & DocTypeBit(docType)) == 0) continue;
      byType[docType - 1] = GetDocumentTemplates(folder, docType);
      any = any || !IsEmptyOrUnDim(byType[docType - 1]);
    }
    // A folder without matching templates adds no list. Tab numbers are indexes into
    // TemplateLists, so they count only the folders kept, not the configured ones.
    if (!any) continue;
    Variant templates;
    // The joined list holds parts first, then assemblies, then drawings; the list view shows them
    // in this order because its sorting is off.
    for (std::int32_t docType = 1; docType <= 3; ++docType) {
      if (!HasElements(byType[docType - 1])) continue;
      for (const Variant& file : byType[docType - 1].AsArray().Elements()) {
        // The pair has the file at index 0 and the type at index 1. FillListView and InitSSTabs
        // read it by these positions.
        AddItemToArray(templates, Variant(SafeArray::Of({file, Variant(docType)})));
      }
    }
    AddItemToArray(TemplateLists, templates);
  }
}

// TemplateLists must be filled before this runs, since the captions come from it. The tabs per row
// equal the tab count, which keeps all tabs in a single row.
void frmSwDocTemplates::InitSSTabs(std::int32_t TabCount) {
  RunReportingEachStep(
      kModule, "InitSSTabs",
      {[&] { Place(*ssTabTemplates_, 105, 150, 8640, 4590); },
       [&] { ssTabTemplates_->font = kListFont; }, [&] { ssTabTemplates_->visible = true; },
       [&] { ssTabTemplates_->SetTabs(TabCount); }, [&] { ssTabTemplates_->tabsPerRow = TabCount; },
       [&] { ssTabTemplates_->tabHeight = 295; }});
  for (std::int32_t tab = 0; tab < TabCount; ++tab) {
    RunReportingEachStep(
        kModule, "InitSSTabs", {[&] {
          const Variant list = TemplateListOf(tab);
          std::string caption;
          if (HasElements(list)) {
            // The tab is named after the folder of its first template: C:\Cad\Steel\a.prtdot gives
            // "Steel". A folder called "Templates", in upper or lower case, says little to the
            // user and gets a dialog text instead. A tab without a list has an empty caption.
            const std::string file = CStr(list.AsArray().Elements().front().AsArray().At(0));
            caption = GetFileName(GetFilePath(file, false));
            if (platform::automation::CompareNoCase(caption, kTemplatesFolderName) == 0)
              caption = DialogText(430);
          }
          ssTabTemplates_->SetTabCaption(tab, caption);
        }});
  }
}

void frmSwDocTemplates::InitTabStrip(std::int32_t ViewMode) {
  RunReportingEachStep(kModule, "InitTabStrip",
                       {[&] { Place(*tbStrpViews_, 5520, 480, 1080, 315); },
                        [&] {
                          tbStrpViews_->imageList = "ImgLstButtons";
                          tbStrpViews_->fixedWidth = true;
                          tbStrpViews_->tabFixedWidth = 319;
                          tbStrpViews_->tabFixedHeight = 319;
                        }});
  for (const ViewButton& button : kViewButtons) {
    RunReportingEachStep(kModule, "InitTabStrip", {[&] {
                           ui::TabButton& added = tbStrpViews_->Add(button.key, "", button.key);
                           added.toolTipText = DialogText(button.toolTipText);
                         }});
  }
  // The selection waits until all buttons exist. A view mode that is not in the table selects
  // nothing.
  for (const ViewButton& button : kViewButtons) {
    if (button.viewMode != ViewMode) continue;
    RunReportingEachStep(kModule, "InitTabStrip", {[&] { tbStrpViews_->Select(button.key); }});
  }
}

void frmSwDocTemplates::TbStrpViews_Click() {
  RunReportingEachStep(kModule, "TbStrpViews_Click", {[&] {
                         const std::string key = tbStrpViews_->SelectedItem().key;
                         for (const ViewButton& button : kViewButtons) {
                           // The button keys differ, so at most one entry sets the view.
                           if (key == button.key) lstVwTemplates_->view = button.viewMode;
                         }
                       }});
}

void frmSwDocTemplates::InitListView() {
  // The column widths are shares of 9, 3 and 5 seventeenths, in whole numbers: 2747 - 80 = 2667,
  // 915 and 1526. Together they make 5108, which leaves 82 twips of the 5190 free.
  const std::int32_t width = 5190;
  RunReportingEachStep(
      kModule, "InitListView",
      {[&] { Place(*lstVwTemplates_, 180, 450, width, 3930); },
       [&] { lstVwTemplates_->font = kListFont; }, [&] { lstVwTemplates_->visible = true; },
       [&] {
         lstVwTemplates_->multiSelect = false;
         // Without sorting the items keep the order of ScanTemplates, so the entry selected first
         // is also the first one shown.
         lstVwTemplates_->SetSorted(false);
         lstVwTemplates_->arrange = 2;  // from the top
         lstVwTemplates_->icons = "ImgLstTemplatesLarge";
         lstVwTemplates_->smallIcons = "ImgLstTemplatesSmall";
       },
       [&] { lstVwTemplates_->AddColumn("ColHeadName", DialogText(427), width * 9 / 17 - 80); },
       [&] { lstVwTemplates_->AddColumn("ColHeadSize", DialogText(428), width * 3 / 17); },
       [&] { lstVwTemplates_->AddColumn("ColHeadModified", DialogText(429), width * 5 / 17); }});
}

// Replaces the whole content of the list view by the given tab's templates. The file name is the
// item's key, by which the later calls for size, date and selection find the item again.
void frmSwDocTemplates::FillListView(const Variant& TemplateList) {
  auto step = [](const std::function<void()>& work) {
    RunReportingEachStep(kModule, "FillListView", {work});
  };
  step([&] { lstVwTemplates_->Clear(); });
  if (!HasElements(TemplateList)) return;
  const auto& entries = TemplateList.AsArray().Elements();
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const Variant& entry = entries[index];
    // Only an array with the bounds 0 and 1 is a (file, type) pair; anything else is skipped
    // without a report.
    if (!entry.IsArray() || platform::automation::LBound(entry) != 0 ||
        platform::automation::UBound(entry) != 1)
      continue;
    const std::string file = CStr(entry.AsArray().At(0));
    const std::int32_t docType = CLng(entry.AsArray().At(1));
    if (file.empty()) continue;
    ui::ListItem* item = nullptr;
    // A file listed twice is found here, and its item is reused instead of adding the same key
    // again. "Key not found" is the normal case and leads to AddItem; a different runtime error is
    // reported and ends the filling.
    try {
      item = &lstVwTemplates_->Item(file);
    } catch (const platform::automation::RuntimeError& error) {
      if (error.Number() != kKeyNotFound) {
        ReportCaughtError(kModule, "FillListView");
        return;
      }
    }
    step([&] {
      if (!item) item = &lstVwTemplates_->AddItem(file, "");
    });
    // Still null when AddItem failed; the remaining steps would use the item, so the entry is left
    // out.
    if (!item) continue;
    step([&] {
      // The icon number doubles as the document type: LstVwTemplates_ItemClick reads it back as
      // SelectedDocType. The image lists therefore need their pictures in the order part,
      // assembly, drawing.
      item->icon = docType;
      item->smallIcon = docType;
      item->text = GetFileBaseName(file);
      item->toolTipText = file;
    });
    if (index == 0) step([&] { lstVwTemplates_->Select(file); });
    // Size and date are separate steps, because each reads the file and can fail on its own.
    step([&] {
      lstVwTemplates_->SetSubItem(file, 2, std::to_string(platform::win::FileLen(file)),
                                  "FileSize");
      // SetSubItem counts columns from 1 with the name as the first, while subItems starts at 0
      // with the size: column 2 is subItems[0] and column 3 is subItems[1].
      item->subItems[0].toolTipText = file;
    });
    step([&] {
      lstVwTemplates_->SetSubItem(file, 3, CStr(Variant::Date(platform::win::FileDateTime(file))),
                                  "FileDateTime");
      item->subItems[1].toolTipText = file;
    });
  }
}

// The list, the view strip and the preview exist once and are carried from tab to tab. PreviousTab
// is the tab they are on when the change comes in.
void frmSwDocTemplates::OnTabChange(std::int16_t PreviousTab) {
  const std::int32_t newTab = ssTabTemplates_->Tab();
  if (PreviousTab == newTab || TabChangeBusy) return;
  const std::initializer_list<ui::Control*> shared{lstVwTemplates_, tbStrpViews_, fraPreview_,
                                                   lblPreview_};
  // The steps below switch tabs themselves; the flag turns away a change event that comes back
  // from them. From tab 0 to tab 2 the order is: hide, back to 0, detach, forward to 2, attach to
  // 2, show.
  TabChangeBusy = true;
  RunReportingEachStep(kModule, "OnTabChange",
                       {[&] {
                          for (ui::Control* control : shared) control->visible = false;
                        },
                        [&] { ssTabTemplates_->SetTab(PreviousTab); },
                        [&] {
                          // The controls are detached while their old tab is current and get the
                          // new tab as parent only after the switch.
                          for (ui::Control* control : shared) control->MoveInto(nullptr);
                        },
                        [&] { ssTabTemplates_->SetTab(newTab); },
                        [&] {
                          for (ui::Control* control : shared)
                            control->MoveInto(ssTabTemplates_, newTab);
                        },
                        [&] {
                          for (ui::Control* control : shared) control->visible = true;
                        }});
  TabChangeBusy = false;
  // Filled last, when the list view already sits on its new tab.
  FillListView(TemplateListOf(newTab));
}

}  // namespace nrvsw
