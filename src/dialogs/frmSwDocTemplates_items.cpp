// What the user does with the list's items: a click takes the template and shows its preview, a
// double-click on the selected item accepts it.
#include "app/clsApp.h"
#include "app/mdlAppGlobals.h"
#include "dialogs/frmSwDocTemplates.h"
#include "dialogs/mdlDialogHelpers.h"
#include "foundation/mdlAppErrorHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using platform::automation::Variant;
namespace ui = platform::ui;

namespace {
// The same name stands in the list code of this class, so reports from both go under one dialog.
constexpr char kModule[] = "frmSwDocTemplates";
constexpr std::int32_t kDrawing = 3;
// Hidden message and procedure exit.
constexpr std::int32_t kPreviewLogLevel = 48;

// An unknown key makes IndexOf raise a RuntimeError, which is read here as "not in the list";
// other exception types pass through to the caller.
bool HasItem(const ui::ListView& list, const std::string& key) {
  try {
    list.IndexOf(key);
    return true;
  } catch (const platform::automation::RuntimeError&) {
    return false;
  }
}
}  // namespace

// FillListView stores the document type as the item's icon number and the full file name as its
// key, so both results are read straight from the item. The RapidDraft option is cleared at each
// click, so that a tick made for one drawing template does not carry over to the next.
void frmSwDocTemplates::LstVwTemplates_ItemClick(ui::ListItem& Item) {
  RunReportingEachStep(kModule, "LstVwTemplates_ItemClick",
                       {[&] { SelectedDocType = Item.icon; },
                        [&] { chkRapidDraft_->visible = SelectedDocType == kDrawing; },
                        [&] { chkRapidDraft_->SetValue(0); }, [&] { SelectedTemplate = Item.key; },
                        [&] {
                          if (!SelectedTemplate.empty()) ShowPreview(SelectedTemplate);
                        }});
}

void frmSwDocTemplates::LstVwTemplates_MouseUp(std::int32_t Button, std::int32_t, std::int32_t x,
                                               std::int32_t y) {
  // DblClick gets no position, so the last one is kept here. Another button stores -1, which
  // misses an item whose rectangle starts at 0 or beyond.
  const bool left = Button == ui::mouse::kLeft;
  LastMouseUpX = left ? x : -1;
  LastMouseUpY = left ? y : -1;
}

void frmSwDocTemplates::LstVwTemplates_DblClick() {
  RunReportingEachStep(kModule, "LstVwTemplates_DblClick", {[&] {
                         // SelectedTemplate may belong to a tab whose list has since been
                         // replaced, so its presence is tested before the list is asked about that
                         // key.
                         if (!HasItem(*lstVwTemplates_, SelectedTemplate)) return;
                         if (!lstVwTemplates_->Selected(SelectedTemplate)) return;
                         const ui::TwipsRect rect = lstVwTemplates_->ItemRect(SelectedTemplate);
                         // Both edges count as inside: with left 100 and width 900, x from 100 to
                         // 1000 is accepted. A double-click on the empty area beside the item
                         // therefore does not close the dialog.
                         const bool inside =
                             rect.left <= LastMouseUpX && LastMouseUpX <= rect.left + rect.width &&
                             rect.top <= LastMouseUpY && LastMouseUpY <= rect.top + rect.height;
                         if (inside) OnOK(false);
                       }});
}

bool frmSwDocTemplates::ShowPreview(const std::string& DocFullName) {
  bool success = false;
  // Declared outside the try block so that the log line below can show it; 0 there means no
  // preview was attempted.
  platform::win::Hwnd shownIn = 0;
  try {
    // Only SolidWorks' own process draws previews; outside it there is none for templates.
    if (gSwApp && gSldWorks4EDM && gSldWorks4EDM->IsAddInSession()) {
      shownIn = fraPreview_->hWnd();
      success = platform::automation::CBool(platform::automation::CallMethod(
          gSwApp, "PreviewDoc", static_cast<std::int32_t>(shownIn), DocFullName));
    }
  } catch (...) {
    // An error ends here and leaves success False; the log line is still written.
    ReportCaughtError(kModule, "ShowPreview");
  }
  if (ThisApp) {
    ThisApp->LogMsg(kPreviewLogLevel,
                    "DocFullName=\"" + DocFullName + "\"\r\nShowInHWnd=\"" +
                        std::to_string(shownIn) + "\"\r\nSuccess=\"" +
                        platform::automation::CStr(Variant(success)) + "\"",
                    kModule, "ShowPreview");
  }
  return success;
}

}  // namespace nrvsw
