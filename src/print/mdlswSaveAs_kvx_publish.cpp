// SW_PublishKVX and SW_StartPublishKVXDialog: a publication directly or through the publisher's
// dialog, whose senders act later on the user-interface thread.
#include "foundation/Existing.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "print/clsSendkeys.h"
#include "print/mdlswSaveAs_kvx.h"
#include "print/mdlswSaveAs_kvx_detail.h"
#include "print/mdlswSaveAs_senders.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFileFuncs.h"
#include "session/mdlswFuncCalls.h"

namespace nrvsw {

using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::ObjectRef;
using platform::automation::Variant;

namespace {

// These three values are compared with what GetType reports for an open document and what
// GetDocTypeByFileName reports for a mere name.
constexpr std::int32_t kPart = 1;
constexpr std::int32_t kAssembly = 2;
constexpr std::int32_t kDrawing = 3;
// In the keystroke notation % is the Alt key, so this is Alt+F4, which closes the window that has
// the focus.
constexpr auto kCloseMessage = "%{F4}";

// Besides finding the type, this overwrites the name with the document's own path whenever a
// document is given, even if the caller passed another name. Without a document the type comes
// from the file name, and an empty name gives 0.
std::int32_t DocTypeOf(const ObjectRef& doc, std::string& name) {
  if (!doc) return name.empty() ? 0 : GetDocTypeByFileName(name);
  name = CStr(CallMethod(doc, "GetPathName"));
  return CLng(CallMethod(doc, "GetType"));
}

// Parts and assemblies go to the publisher and drawings to the print definitions. Any other type,
// 0 included, returns false with nothing published.
bool PublishWithoutDialog(const ObjectRef& doc, const std::string& name, std::int32_t type,
                          std::int32_t options, const std::string& config,
                          const std::string& target) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  if (type == kPart || type == kAssembly)
    return session.PublishKVXNoDialog(doc, name, options, config, target);
  if (type == kDrawing) return session.PrintOutKVX(doc, name, options, config, target);
  return false;
}

// Arms the sender that types the target into the publisher's dialog; false without a main window.
bool ArmFillSender(const std::string& fillKeys, std::int32_t fillDelay) {
  clsISldWorks4EDM& session = Existing(gSldWorks4EDM);
  if (session.hwnd() == 0) return false;
  session.Front();
  // The shared reference keeps the sender alive after this function returns, until its timer
  // fires. Assigning it drops the reference to an earlier fill sender, and a sender released
  // before it has acted never acts.
  detail::PendingKeystrokeSender = clsSendkeys::New();
  std::string message = fillKeys;
  std::int32_t delay = fillDelay;
  detail::PendingKeystrokeSender->StartSendkeysTimer(message, delay);
  // True says only that the timer is armed; no key has been typed yet.
  return true;
}

}  // namespace

// Chooses between direct publication and the dialog. In dialog mode two timers cooperate: one
// sender opens the dialog and later closes the viewer, the other types the target into the dialog
// in between, so the delays must fit together.
bool SW_PublishKVX(ObjectRef& DocToSaveAs, std::string& DocToSaveAsName,
                   std::int32_t& FileOpenOptions, std::string& Config,
                   std::string& SaveAsFullFileName, std::int32_t& StartDialogDelay,
                   std::int32_t& FillDialogDelay, std::int32_t& CloseKVXDelay,
                   bool& WasOpenBefore) {
  // Both delays must be positive: a start delay of 5 with a fill delay of 0 publishes directly.
  bool useDialog = StartDialogDelay > 0 && FillDialogDelay > 0;
  ProcScope scope(detail::kSaveAsModule, "SW_PublishKVX",
                  {{"DocToSaveAsName", DocToSaveAsName},
                   {"WasOpenBefore", WasOpenBefore},
                   {"SaveAsFullFileName", SaveAsFullFileName},
                   {"UsePublishKVXDialog", useDialog},
                   {"StartDialogDelay", StartDialogDelay},
                   {"FillDialogDelay", FillDialogDelay},
                   {"CloseKVXDelay", CloseKVXDelay}});
  bool success = false;
  std::string fillKeys;
  try {
    const std::int32_t type = DocTypeOf(DocToSaveAs, DocToSaveAsName);
    // Drawings are printed by the ini definitions and have no dialog, so the delays are
    // disregarded for them.
    if (type == kDrawing) useDialog = false;
    if (useDialog) {
      // The last argument becomes MustCloseDoc: a document that was not open before is to be
      // closed once the dialog's work is done.
      Existing(gSldWorks4EDM)
          .StartPublishKVXDialog(DocToSaveAs, DocToSaveAsName, FileOpenOptions, Config,
                                 StartDialogDelay, CloseKVXDelay, !WasOpenBefore);
    }
    // The start delay is handed over negated so that the receiving SW_PublishKVX finds it not
    // positive: 5 arrives as -5, useDialog becomes false there, and no second dialog is started.
    if (RunsInOtherLibrary("PublishKVX")) {
      // The other side publishes directly: the dialog, when wanted, was started from here.
      success =
          !DocToSaveAsName.empty() &&
          detail::HandOverKvx("PublishKVX",
                              {Variant(DocToSaveAsName), Variant(FileOpenOptions), Variant(Config),
                               Variant(SaveAsFullFileName), Variant(-StartDialogDelay),
                               Variant(FillDialogDelay), Variant(CloseKVXDelay)});
    } else if (DocToSaveAs) {
      MkSuperDir(SaveAsFullFileName, "SW_PublishKVX");
      if (!useDialog) {
        success = PublishWithoutDialog(DocToSaveAs, DocToSaveAsName, type, FileOpenOptions, Config,
                                       SaveAsFullFileName);
      } else {
        // Characters special to the keystroke notation would type other keys and change the file.
        fillKeys = KeystrokesTyping(SaveAsFullFileName) + "{ENTER}";
        // An existing target makes the dialog ask about replacing it, and the extra keys answer
        // that question. For C:\a(1).x the keys are C:\a{(}1{)}.x{ENTER}, followed by
        // {LEFT}{ENTER} if the file exists. Existence is tested now, not when the keys are typed.
        if (FileExists(SaveAsFullFileName)) fillKeys += "{LEFT}{ENTER}";
        // In dialog mode success means that the fill sender was armed; the file itself is written
        // later, if at all.
        success = ArmFillSender(fillKeys, FillDialogDelay);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("DocToSaveAsName", DocToSaveAsName);
  scope.Var("WasOpenBefore", WasOpenBefore);
  scope.Var("SaveAsFullFileName", SaveAsFullFileName);
  scope.Var("UsePublishKVXDialog", useDialog);
  scope.Var("StartDialogDelay", StartDialogDelay);
  scope.Var("FillDialogDelay", FillDialogDelay);
  scope.Var("CloseKVXDelay", CloseKVXDelay);
  scope.Var("KVXFileNameMessage", fillKeys);
  return success;
}

// Arms the sender that opens the publisher's dialog after DialogStartDelay and carries the closing
// keys, their delay and the document to close. It returns at once, so true means a timer is
// running, not that a dialog is open.
bool SW_StartPublishKVXDialog(ObjectRef& DocToClose, std::string& DocToCloseName,
                              std::int32_t& DocToCloseOpenOptions, std::string& DocToCloseConfig,
                              std::int32_t& DialogStartDelay, std::int32_t& KVXCloseRetard,
                              bool& MustCloseDoc) {
  std::string closeMessage = kCloseMessage;
  ProcScope scope(detail::kSaveAsModule, "SW_StartPublishKVXDialog",
                  {{"DialogStartDelay", DialogStartDelay},
                   {"KVXCloseRetard", KVXCloseRetard},
                   {"KVXCloseMessage", closeMessage},
                   {"DocToCloseName", DocToCloseName},
                   {"MustCloseDoc", MustCloseDoc}});
  bool started = false;
  try {
    if (!RunsInOtherLibrary("StartPublishKVXDialog")) {
      ObjectRef publisher = detail::LookUpKvxPublisher();
      if (publisher) {
        // This role has its own reference, so the fill sender that SW_PublishKVX arms next does
        // not release this one. It is stored before the timer starts.
        detail::PendingDialogSender = clsSendkeys::New();
        Existing(gSldWorks4EDM).Front();
        detail::PendingDialogSender->StartDialogTimer(publisher, DialogStartDelay, closeMessage,
                                                      KVXCloseRetard, DocToClose, DocToCloseName,
                                                      MustCloseDoc);
        started = true;
      }
    } else {
      // The document travels by name only, and the closing keys are not passed on.
      started = detail::HandOverKvx(
          "StartPublishKVXDialog",
          {Variant(DocToCloseName), Variant(DocToCloseOpenOptions), Variant(DocToCloseConfig),
           Variant(DialogStartDelay), Variant(KVXCloseRetard), Variant(MustCloseDoc)});
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("DialogTimerStarted", started);
  scope.Var("DialogStartDelay", DialogStartDelay);
  scope.Var("KVXCloseRetard", KVXCloseRetard);
  scope.Var("KVXCloseMessage", closeMessage);
  scope.Var("DocToCloseName", DocToCloseName);
  scope.Var("MustCloseDoc", MustCloseDoc);
  return started;
}

}  // namespace nrvsw
