// The end of a connect attempt: the books of the connection and the first-time reads and loading
// after a success, the switch between the two ways, and the failure message with the user's
// answer.
#include <string>

#include "dde/clsDDE.h"
#include "dde/clsDDEconst.h"
#include "foundation/ProcScope.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "nrv/mdlNrvLogHandler.h"
#include "foundation/FoundationSeams.h"
#include "foundation/mdlAppMainFuncs_isnumeric.h"
#include "platform/automation/Convert.h"
#include "platform/ui/MessageBox.h"

namespace nrvsw {

using detail::BoolText;
using detail::ConnText;
using detail::kNrvConnectModule;
using detail::NrvTrace;
using platform::automation::CBool;
using platform::automation::Variant;

namespace {

// The box's answer for Cancel. OnConnectFailure also uses it for failures that show no box, and an
// "accepted" flag is set exactly when the answer equals this value.
constexpr std::int32_t kCancel = 2;
// Windows message box style: 5 for the Retry and Cancel buttons plus 16 for the stop icon gives
// 21.
constexpr std::int32_t kRetryCancelStop = 21;

// Read afresh at each call, so the entry and exit traces of one connect attempt show the flags
// before and after the change.
std::string Flags() {
  const auto& f = detail::NrvState().flags;
  return std::string("CbConnOnceEstablished = ") + BoolText(f.CbConnOnceEstablished) + kCrLf +
         "CbConnFailureAccepted = " + BoolText(f.CbConnFailureAccepted) + kCrLf +
         "DdeConnOnceEstablished = " + BoolText(f.DdeConnOnceEstablished) + kCrLf +
         "DdeConnFailureAccepted = " + BoolText(f.DdeConnFailureAccepted);
}

std::string State() {
  const auto& locals = detail::NrvState().locals;
  return std::string("IsOxaAddIn = ") + BoolText(locals.IsOxaAddIn) + kCrLf +
         "IsJobserver = " + BoolText(locals.IsJobserver) + kCrLf +
         "hWnd = " + std::to_string(locals.hWnd);
}

// The job-server answer as a truth value: empty is False, else a number or the words True/False.
bool TruthOf(const std::string& answer) { return !answer.empty() && CBool(Variant(answer)); }

// The flag is set before the first request. If a read below raises, the error ends in
// OnConnectSuccess and these reads are not tried again at the next success; they run again once
// NrvResetGlobals or NrvInitializeLocals has cleared the flag.
void ReadNorvaneOnce() {
  auto& s = detail::NrvState();
  s.locals.RepeatedConnectSuccess = true;
  s.locals.IsJobserver = TruthOf(NrvPrep("IsJobserver", "$", NrvGlobal));
  const std::string extended = NrvPrep("_NRVXVER", "$", NrvGlobal);
  // An empty or non-numeric answer is no error: NrvXVersion keeps the value it had, which is 0
  // after NrvResetGlobals.
  if (App_IsNumeric(Variant(extended))) {
    s.globals.NrvXVersion = platform::automation::CLng(Variant(extended));
  }
  // The limit itself still counts as the older title: 559 gives "NORVANE", 560 gives "Brisvale",
  // and an unread version of 0 gives "NORVANE".
  SetConnVar("MinTitle", Variant(s.globals.NrvXVersion > 559 ? "Brisvale" : "NORVANE"));
  NrvGetWindowProcessInfo();
  NrvCheckIsAddIn();
}

void ReloadOxaAddIn() {
  std::string progID = detail::NrvState().globals.NrvOxaAppProgID;
  std::string function = "LoadOxaAddIn";
  std::string key;
  NrvOxaCall(progID, function, Variant::Missing(), NrvEngDoc, false, {}, &key, NrvCbCallReturn);
}

}  // namespace

// Records the new way first, then does the one-time work or closes the way it replaces. An error
// in a later step is reported here and not passed on, so the caller sees nothing of it, and the
// connection type and flags already written stay as they are.
void OnConnectSuccess(std::int32_t NewConnectType) {
  ProcScope scope(kNrvConnectModule, "OnConnectSuccess", {}, ScopeLines::None, NrvLogChannel());
  NrvTrace(8,
           "NewConnectType = " + std::to_string(NewConnectType) + kCrLf + State() + kCrLf + Flags(),
           "OnConnectSuccess");
  auto& s = detail::NrvState();
  bool firstConnect = false;
  bool firstInit = false;
  try {
    // The former type has to be saved before it is overwritten, because the branches below need it
    // to tell a switch between the ways from a reconnect on the same one. GetSyntaxForContext
    // chooses its syntax by ConnectType, so the new value must stand before Norvane is asked
    // anything.
    const std::int32_t oldType = s.locals.ConnectType;
    s.locals.ConnectType = NewConnectType;
    auto& f = s.flags;
    if (NewConnectType == NrvCbConnection) {
      // Only a repeated success takes back an accepted failure, after which the next loss of this
      // way asks the user again. The first success leaves that flag alone and just records that
      // the way has worked.
      if (f.CbConnOnceEstablished) f.CbConnFailureAccepted = false;
      f.CbConnOnceEstablished = true;
    } else if (NewConnectType == NrvDdeConnection) {
      if (f.DdeConnOnceEstablished) f.DdeConnFailureAccepted = false;
      f.DdeConnOnceEstablished = true;
    }
    // Both answers must be taken before the steps below set the Repeated flags, otherwise the
    // first-time branches would never run. They are kept apart because a failed read in
    // ReadNorvaneOnce can leave the loading still to be done at the next success.
    firstConnect = !s.locals.RepeatedConnectSuccess;
    firstInit = !s.locals.RepeatedInitialization;
    if (NewConnectType == NrvCbConnection) {
      if (firstConnect) ReadNorvaneOnce();
      if (firstInit) {
        // Set before the loading, so an error in one of the four steps does not make the next
        // success start them over.
        s.locals.RepeatedInitialization = true;
        LoadPaths();
        LoadStrings();
        LoadInfos();
        LoadSettings();
      }
      // The callback way has taken over from DDE, so the old conversation is closed. On a first
      // success there is nothing recorded as replaced and this is skipped.
      if (!firstConnect && oldType == NrvDdeConnection) DisConnectNrvDde();
    } else if (NewConnectType == NrvDdeConnection) {
      if (firstConnect) {
        InitializeDDEobject();
      } else if (oldType == NrvCbConnection) {
        DisConnectNrvCb();
      } else if (oldType == NrvDdeConnection) {
        // DDE followed DDE, so this is a reconnect. Only a loss that nobody has acknowledged yet
        // needs work here.
        const auto dde = detail::NrvDdeObject();
        if (dde && CBool(dde->DDE_Parameter(DDE_Conversation_IsLost)) &&
            !CBool(dde->DDE_Parameter(DDE_ConvLost_Acknowledged))) {
          // Acknowledging the loss keeps the reload to one per loss. PrepareDDE tests the same
          // pair of parameters, so it too stops treating the conversation as lost from here on.
          dde->SetDDE_Parameter(DDE_ConvLost_Acknowledged, 0, Variant(true));
          if (!s.locals.IsOxaAddIn) ReloadOxaAddIn();
        }
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  NrvTrace(16,
           "NewConnectType = " + std::to_string(NewConnectType) + kCrLf + State() + kCrLf +
               "FirstConnect = " + BoolText(firstConnect) + kCrLf +
               "FirstInitialization = " + BoolText(firstInit) + kCrLf + Flags(),
           "OnConnectSuccess");
}

// Returns the answer for the caller's decision to try again. It is settled in one of three ways:
// Cancel without a box, the user's answer to the message built below, or Cancel after an error.
// The answer then decides the "accepted" flag of the way that failed.
std::int32_t OnConnectFailure(std::int32_t ConnType, bool Silent) {
  ProcScope scope(kNrvConnectModule, "OnConnectFailure", {}, ScopeLines::None, NrvLogChannel());
  auto& s = detail::NrvState();
  auto& f = s.flags;
  NrvTrace(8,
           "ConnType = " + std::to_string(ConnType) + kCrLf + "Silent = " + BoolText(Silent) +
               kCrLf + State() + kCrLf + Flags(),
           "OnConnectFailure");
  // Zero means not yet decided; the box is shown only if it is still zero once the message has
  // been built.
  std::int32_t answer = 0;
  try {
    std::string title;
    std::string message;
    const std::string tail = kCrLf + std::string(kCrLf) + ConnText(9) + kCrLf;
    // Unattended, a box would answer its default button, Retry, and the DDE connect would try
    // again for ever: the failure ends as Cancel without a box. With nobody to answer, the same
    // holds for the DDE way's loop; the callback way does not repeat, so its box still shows
    // that Norvane cannot be reached.
    const bool unattended =
        AppIsUnattended() || (ConnType == NrvDdeConnection && !platform::ui::AnybodyCanAnswer());
    if (Silent || unattended) {
      // This Cancel also sets the "accepted" flag at the end, so a silent failure keeps later
      // failures of the same way from showing a box until the flag is cleared.
      answer = kCancel;
    } else if (ConnType == NrvCbConnection && !f.CbConnFailureAccepted) {
      // A way that has worked before is reported as lost (title text 1, with text 7 added), one
      // that never worked as not started (title text 0).
      if (f.CbConnOnceEstablished) {
        title = ConnText(1);
        message = "Das NORVANE-Callback-Objekt " + ConnText(4) + kCrLf + kCrLf + ConnText(6) + " " +
                  ConnText(7) + " " + ConnText(8) + tail;
      } else {
        title = ConnText(0);
        message = "Kein NORVANE-Callback-Objekt verfügbar!" + std::string(kCrLf) + kCrLf +
                  ConnText(6) + " " + ConnText(8) + tail;
      }
    } else if (ConnType == NrvDdeConnection && !f.DdeConnFailureAccepted) {
      const std::string service = " (\"" + s.locals.DDEServerName + "\") ";
      if (f.DdeConnOnceEstablished) {
        title = ConnText(1);
        message = ConnText(3) + service + ConnText(4) + kCrLf + kCrLf + ConnText(6) + " " +
                  ConnText(7) + " " + ConnText(8) + tail;
      } else if (s.locals.DDEServerName.empty()) {
        // Without a server name there is nothing to put between the quotes, so text 2 is used,
        // which stands without one.
        title = ConnText(0);
        message = ConnText(2) + kCrLf + kCrLf + ConnText(6) + " " + ConnText(8) + tail;
      } else {
        title = ConnText(0);
        message = ConnText(3) + service + ConnText(5) + kCrLf + kCrLf + ConnText(6) + " " +
                  ConnText(8) + tail;
      }
    }
    // No message was built, either because the user has already accepted this failure or because
    // the type is neither of the two ways. Such a case must not open an empty box.
    if (answer == 0 && message.empty()) answer = kCancel;
    if (answer == 0) {
      std::int32_t buttons = kRetryCancelStop;
      answer = NRV_MsgToUser(Variant(message), kNrvConnectModule, "OnConnectFailure", buttons,
                             Variant(title));
    }
  } catch (...) {
    // An error while building or showing the message counts as Cancel, so a caller that repeats on
    // Retry comes to an end.
    answer = kCancel;
    scope.ReportError();
  }
  // Retry clears the flag, so the next failure asks again. A type that is neither of the two ways
  // changes neither flag.
  if (ConnType == NrvCbConnection) f.CbConnFailureAccepted = answer == kCancel;
  if (ConnType == NrvDdeConnection) f.DdeConnFailureAccepted = answer == kCancel;
  NrvTrace(16,
           "Return=" + std::to_string(answer) + kCrLf + "ConnType = " + std::to_string(ConnType) +
               kCrLf + "Silent = " + BoolText(Silent) + kCrLf + Flags(),
           "OnConnectFailure");
  return answer;
}

}  // namespace nrvsw
