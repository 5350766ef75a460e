// SW_OpenDoc opening a closed document: the question for a file that another user holds, the
// working folder, the folder search rules and the visibility of the opened document for the
// open, and SolidWorks' open with its error and warning values.
#include "app/clsApp.h"
#include "docops/mdlswDocMainFuncs_opening.h"
#include "docops/mdlswDocMainFuncs_state.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "nrv/INRV4CAD3D.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "session/mdlswDocErrors.h"
#include "session/mdlswFileFuncs.h"

namespace nrvsw::detail {

using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

constexpr std::int32_t kUseFolderSearchRules = 0;
// The answers Yes and No as the Windows message box numbers them. Any other answer matches neither
// test below, so the open goes on with the options unchanged.
constexpr std::int32_t kYes = 6;
constexpr std::int32_t kNo = 7;

// Asks before opening a file that another user holds; false when the user answers No. Yes opens
// it read-only.
bool MayOpenFileInUse(DocOpening& o) {
  // Norvane is asked about the file only when the caller switched the check on; without it the
  // open goes on with no question.
  if (!o.flags.CheckOpenByOtherUser || !Existing(gNRV4CAD3D).IsFileInUse(o.FullFileName))
    return true;
  const std::string user = CStr(GetFileUser(o.FullFileName));
  // Without a user name there is nobody to show in the question, so the file is opened as the
  // caller asked.
  if (user.empty()) return true;
  clsApp& app = Existing(ThisApp);
  const std::string question =
      "\"" + o.FullFileName + "\"" + app.Text(635) + user + app.Text(636) + "\r\n" + app.Text(637);
  const std::int32_t answer =
      app.MsgToUser(Variant(question), kDocMainFuncsModule, kOpenDocProc, 36);
  if (answer == kNo) return false;
  if (answer == kYes) o.Options |= kOpenReadOnlyBit;
  return true;
}

// Prepares SolidWorks for one open, runs it, and puts the changed settings back afterwards. The
// result lands in o.doc, which stays null when SolidWorks returned no document.
void Open(DocOpening& o, const ObjectRef& cad) {
  SetCurWorkDir(o.Folder);
  SetCurWinDir(o.Folder + "\\", kOpenDocProc);
  const bool searchRulesBefore =
      CBool(CallMethod(cad, "GetUserPreferenceToggle", kUseFolderSearchRules));
  // The toggle is touched only when the caller forces the rules and they were off. The last line
  // tests the same value, so rules that the user had switched on stay on.
  const bool switchSearchRules = o.ForceUseFolderSearchRules && !searchRulesBefore;
  if (switchSearchRules) CallMethod(cad, "SetUserPreferenceToggle", kUseFolderSearchRules, true);
  // Kept for FinishOpening, so that the dependencies are resolved with the same search rules as
  // the open.
  o.searchRulesInOpen = searchRulesBefore || switchSearchRules;
  const bool visible = Existing(ThisApp).CAD_ForceVisibleDocOnOpening(o.FullFileName, "");
  // This visibility goes by document type and not by file, so it is set back to true after the
  // open. The flag Visible plays no part yet; ShowAndActivate applies it later.
  CallMethod(cad, "DocumentVisible", visible, o.DocType);

  // The last two values are output slots: SolidWorks writes its errors and warnings there, read
  // back below as args[4] and args[5]. The mask drops everything above the six open-option bits.
  Args args{Variant(o.FullFileName), Variant(o.DocType), Variant(o.Options & kOpenOptionBits),
            Variant(o.OpenConfig),   Variant(0),         Variant(0)};
  const Variant answer = CallByName(cad, "OpenDoc6", InvokeKind::Method, args);
  if (answer.IsObject()) o.doc = answer.AsObject();
  o.openedHere = o.doc != nullptr;
  const std::int32_t errors = CLng(args[4]);
  const std::int32_t warnings = CLng(args[5]);
  if (warnings != 0)
    FileOpenWarningHandler(warnings, o.Options, o.doc, o.FullFileName, kOpenDocProc);
  if (errors != 0) FileOpenErrorHandler(errors, o.Options, o.doc, o.FullFileName, kOpenDocProc);

  CallMethod(cad, "DocumentVisible", true, o.DocType);
  if (switchSearchRules) CallMethod(cad, "SetUserPreferenceToggle", kUseFolderSearchRules, false);
}

}  // namespace

// Expects FindDocument and CloseForWriteAccess to have run. A document they left in o.doc only has
// its state recorded; one closed for write access counts as not open before, because its reference
// was cleared.
bool OpenClosedDocument(DocOpening& o) {
  if (o.doc) {
    o.WasOpenBefore = true;
    o.WasVisibleBefore = CBool(platform::automation::GetProperty(o.doc, "Visible"));
    return true;
  }
  o.WasOpenBefore = false;
  o.WasVisibleBefore = false;
  // GetOnlyOpenDoc normally forbids an open, but a document that this call closed itself may come
  // back. The types are 1 for a part, 2 for an assembly and 3 for a drawing; 0, an unknown type,
  // is refused.
  const bool mayOpen = (!o.flags.GetOnlyOpenDoc || o.IsReOpenDoc) && !o.CalledByEvent &&
                       o.DocType >= 1 && o.DocType <= 3;
  if (!mayOpen || !MayOpenFileInUse(o)) return false;
  Open(o, CadApplication());
  return o.doc != nullptr;
}

}  // namespace nrvsw::detail
