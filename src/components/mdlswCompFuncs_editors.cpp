// Norvane's link and record editors for the selected components or configurations of a document.
// From the Norvane generation with modal editors on, each closed editor is followed by the update
// of the document after its record changed, and SolidWorks comes to the front at the end.
#include "app/clsApp.h"
#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_selcommands.h"
#include "foundation/Existing.h"
#include "nrv/INRV4CAD3D.h"
#include "nrv/NrvLayerSeams.h"
#include "platform/automation/Convert.h"
#include "app/clsISldWorks4EDM.h"

namespace nrvsw {

using detail::SelectedCommand;
using detail::SelectionEntry;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// Norvane's editors: modeless below this extended version, modal from it on.
constexpr std::int32_t kModalEditorsXVersion = 522;
constexpr std::int32_t kModeless = 0;
constexpr std::int32_t kModal = 1;
constexpr std::int32_t kLinkEditorText = 481;
constexpr std::int32_t kRecordEditorText = 480;

struct Editor {
  const char* ProcName;
  const char* FnName;
  std::int32_t DisplayText;
  decltype(NrvRecordSeams::NrvEditLinkInfo) NrvRecordSeams::*Dialog;
  const char* DialogName;
  // The wait before the follow-up: the record editor's is a definition setting.
  bool DelayFromDefinitions;
};

constexpr Editor kLinkEditor{"SW_EditSelCompEDMLink",          "EditSelectedLink", kLinkEditorText,
                             &NrvRecordSeams::NrvEditLinkInfo, "NrvEditLinkInfo",  false};
constexpr Editor kRecordEditor{"SW_EditSelCompEDMRecord", "EditSelectedRecord",
                               kRecordEditorText,         &NrvRecordSeams::NrvEditDocInfo,
                               "NrvEditDocInfo",          true};

// Milliseconds; an absent setting gives 0.
std::int32_t RecordChangeDelay() {
  std::int32_t action = 2;
  std::int32_t defsType = 0;
  const Variant delay =
      Existing(ThisApp).Def("OnEDMRecordChangeDelay", "", "", action, defsType, 0, 0, false);
  return delay.IsEmpty() ? 0 : platform::automation::CLng(delay);
}

void RunEditor(const Editor& editor, const ObjectRef& SuperDoc, std::string& SuperDocName,
               std::int32_t SelType) {
  std::int32_t DlgStyle = kModeless;
  SelectedCommand command;
  command.ProcName = editor.ProcName;
  command.FnName = editor.FnName;
  command.DisplayName = ThisApp ? ThisApp->Text(editor.DisplayText) : std::string();
  command.IsEditor = true;
  command.Prepare = [&] {
    DlgStyle = Existing(gNRV4CAD3D).XVersion() < kModalEditorsXVersion ? kModeless : kModal;
  };
  command.Operation = [&](const SelectionEntry& e) {
    std::string key = e.Key();
    Seam(TheNrvRecordFuncs().*editor.Dialog, editor.DialogName)(DlgStyle, e.FileName, key,
                                                                SuperDocName, e.IsLibraryPart);
    if (DlgStyle != kModal) return;
    const std::int32_t WaitDelay = editor.DelayFromDefinitions ? RecordChangeDelay() : 0;
    Existing(gSldWorks4EDM).OnEDMRecordChange(e.FileName, SuperDocName, e.ConfigORXKEY, WaitDelay);
  };
  command.Finish = [&] {
    if (DlgStyle == kModal) Existing(gSldWorks4EDM).Front();
  };
  detail::RunSelectedCommand(command, SuperDoc, SuperDocName, SelType);
}

}  // namespace

void SW_EditSelCompEDMLink(const ObjectRef& SuperDoc, std::string& SuperDocName,
                           std::int32_t SelType) {
  RunEditor(kLinkEditor, SuperDoc, SuperDocName, SelType);
}

void SW_EditSelCompEDMRecord(const ObjectRef& SuperDoc, std::string& SuperDocName,
                             std::int32_t SelType) {
  RunEditor(kRecordEditor, SuperDoc, SuperDocName, SelType);
}

}  // namespace nrvsw
