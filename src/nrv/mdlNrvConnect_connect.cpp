// Connecting to Norvane by callback object or DDE, testing and closing the two ways, preparing
// the DDE client object and checking the DDE conversation that a call needs.
#include "nrv/mdlNrvConnect_connect.h"

#include <string>

#include "foundation/mdlAppMainFuncs_isnumeric.h"
#include "dde/clsDDE.h"
#include "dde/clsDDEconst.h"
#include "dde/clsDdeEventListener.h"
#include "foundation/ProcScope.h"
#include "nrv/NrvEnums.h"
#include "nrv/mdlNrvConnect.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvConnect_texttable.h"
#include "nrv/mdlNrvErrorHandler.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/norvane/OxaCallback.h"

namespace nrvsw {

using detail::BoolText;
using detail::kNrvConnectModule;
using detail::NrvTrace;
using platform::automation::CBool;
using platform::automation::ObjectRef;
using platform::automation::Raise;
using platform::automation::Variant;

namespace {

// The recursion for the current connection ends because SetCurConnDefaultType is called here with
// the callback or DDE way. A stored default equal to NrvCurConnection would never end it. With
// type 3 and a stored default of 2 the text is "[current connection =] DDE"; an unknown number is
// written as it stands.
std::string WayName(std::int32_t type) {
  switch (type) {
    case NrvCbConnection: return "Callback";
    case NrvDdeConnection: return "DDE";
    case NrvCurConnection:
      return "[current connection =] " + WayName(detail::NrvState().locals.CurConnDefaultType);
    default: return std::to_string(type);
  }
}

std::string Instances() {
  return std::string("Instances = ") + std::to_string(detail::NrvState().globals.NrvInitCounter);
}

// The caller's text array receives the table when both have the same bounds, else Null.
void HandBackTexts(Variant& texArray) {
  const Variant& table = detail::NrvState().globals.TxTable;
  // The order of the tests matters: dimensions are asked only once both values are known to be
  // arrays, and bounds only once both have one dimension. Equal length is not enough: 0 to 20
  // against 1 to 21 does not fit.
  const bool fits = texArray.IsArray() && table.IsArray() && texArray.AsArray().Dimensions() == 1 &&
                    table.AsArray().Dimensions() == 1 && texArray.AsArray().ElementCount() > 0 &&
                    texArray.AsArray().LBound(1) == table.AsArray().LBound(1) &&
                    texArray.AsArray().UBound(1) == table.AsArray().UBound(1);
  texArray = fits ? table : Variant::Null();
}

bool LostAndNotAcknowledged(const std::shared_ptr<clsDDE>& dde) {
  // A missing client counts as not lost, so callers may pass the result of NrvDdeObject without a
  // check of their own.
  return dde && CBool(dde->DDE_Parameter(DDE_Conversation_IsLost)) &&
         !CBool(dde->DDE_Parameter(DDE_ConvLost_Acknowledged));
}

bool ListsLostConversation(const std::shared_ptr<clsDDE>& dde, const std::string& service,
                           const std::string& topic) {
  const Variant lost = dde->DDE_Parameter(DDE_LostConversations);
  if (!lost.IsArray()) return false;
  // The list is read as pairs of service and topic; elements of any other shape are skipped. Both
  // texts must match exactly, including case.
  for (const Variant& pair : lost.AsArray().Elements()) {
    if (!pair.IsArray() || pair.AsArray().ElementCount() != 2) continue;
    const auto& items = pair.AsArray().Elements();
    if (platform::automation::CStr(items[0]) == service &&
        platform::automation::CStr(items[1]) == topic) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Settles the texts and the way first, then hands the attempt to ConnectNrvCb or ConnectNrvDde.
// Only a success records the way and touches TexArray; after a failure the caller's array is left
// as it was.
bool NrvConnect(std::int32_t ConnType, const std::string& CAD_Initials,
                const std::string& OXA_AppProgID, const ObjectRef& Callback,
                const std::string& TexFileName, std::int32_t TexNrvOffset, Variant* TexArray,
                bool* ReConnectCbByDde) {
  ProcScope scope(kNrvConnectModule, "NrvConnect", {}, ScopeLines::None, NrvLogChannel());
  NrvTrace(8, "ConnType = " + WayName(ConnType) + kCrLf + Instances(), "NrvConnect");
  bool success = false;
  bool localReconnect = false;
  // ConnectNrvCb needs a flag to write to, so a local one takes the answer when the caller passed
  // no pointer.
  bool& reconnect = ReConnectCbByDde ? *ReConnectCbByDde : localReconnect;
  std::int32_t way = ConnType;
  try {
    auto& s = detail::NrvState();
    // The first non-empty value wins: once CAD_ID or NrvOxaAppProgID is filled, a later call with
    // another value does not change it. CAD_ID must be set before the attempt because LoadPaths
    // builds the help file name from it.
    if (s.globals.CAD_ID.empty() && !CAD_Initials.empty()) s.globals.CAD_ID = CAD_Initials;
    if (s.globals.NrvOxaAppProgID.empty() && !OXA_AppProgID.empty()) {
      s.globals.NrvOxaAppProgID = OXA_AppProgID;
    }
    // Has to come before the attempt, since InitializeDDEobject copies message texts into the DDE
    // client while connecting.
    InitStrings(TexFileName, TexNrvOffset, TexArray ? *TexArray : Variant::Missing());
    // Type 3 becomes the way tried last. If no way was tried yet, neither branch below runs and
    // the result is false.
    if (way == NrvCurConnection) way = s.locals.CurConnDefaultType;
    if (way == NrvCbConnection) {
      ObjectRef callback = Callback;
      success = ConnectNrvCb(callback, false, reconnect);
    } else if (way == NrvDdeConnection) {
      success = ConnectNrvDde(false);
    }
    if (success) {
      // The resolved way is stored, not the requested one, so ConnectType does not become 3 here
      // and NrvIsConnected can test it directly.
      s.locals.ConnectType = way;
      if (TexArray) HandBackTexts(*TexArray);
    }
  } catch (...) {
    scope.ReportError();
  }
  NrvTrace(
      16,
      "ConnType = " + WayName(way) + kCrLf + "Success = " + BoolText(success) + kCrLf + Instances(),
      "NrvConnect");
  return success;
}

// Type 3 goes by the way tried last, not by ConnectType, so the two can differ after a failed
// attempt. A type that resolves to neither way closes nothing.
void NrvDisConnect(std::int32_t ConnType) {
  ProcScope scope(kNrvConnectModule, "NrvDisConnect", {}, ScopeLines::None, NrvLogChannel());
  NrvTrace(8, "ConnType = " + std::to_string(ConnType), "NrvDisConnect");
  try {
    std::int32_t way = ConnType;
    if (way == NrvCurConnection) way = detail::NrvState().locals.CurConnDefaultType;
    if (way == NrvCbConnection) DisConnectNrvCb();
    if (way == NrvDdeConnection) DisConnectNrvDde();
  } catch (...) {
    scope.ReportError();
  }
  NrvTrace(16, "ConnType = " + std::to_string(ConnType), "NrvDisConnect");
}

// The test is a real connect attempt, not a look at stored flags: the callback is asked for its
// version again, or a DDE conversation is initiated. It can therefore change state; a failed
// callback test drops the stored callback and resets ConnectType.
bool NrvIsConnected(bool& ReConnectCbByDde, bool Silent) {
  ProcScope scope(kNrvConnectModule, "NrvIsConnected", {}, ScopeLines::None, NrvLogChannel());
  try {
    auto& locals = detail::NrvState().locals;
    std::int32_t way = locals.ConnectType;
    // After a failed callback test ConnectType is empty, and the way tried last takes its place,
    // so a later test can bring that way back.
    if (way == NrvNoConnection) way = locals.CurConnDefaultType;
    if (way == NrvCbConnection) {
      // A copy is passed because the failure path clears locals.Cb through DisConnectNrvCb while
      // the callee still holds its reference.
      ObjectRef callback = locals.Cb;
      return ConnectNrvCb(callback, Silent, ReConnectCbByDde);
    }
    if (way == NrvDdeConnection) return ConnectNrvDde(Silent);
    return false;
  } catch (...) {
    scope.ReportError();
    return false;
  }
}

// ReConnectCbByDde is written only when the callback test fails. After a success it keeps the
// value it came with, so callers must initialise it.
bool ConnectNrvCb(ObjectRef& Callback, bool Silent, bool& ReConnectCbByDde) {
  ProcScope scope(kNrvConnectModule, "ConnectNrvCb", {}, ScopeLines::None, NrvLogChannel());
  auto& s = detail::NrvState();
  NrvTrace(8,
           "Silent = " + BoolText(Silent) + kCrLf +
               "CbConnOnceEstablished = " + BoolText(s.flags.CbConnOnceEstablished),
           "ConnectNrvCb");
  bool connected = false;
  try {
    // Recorded before the test, so that a failed attempt still counts as the current way for type
    // 3 and for NrvIsConnected.
    SetCurConnDefaultType(NrvCbConnection);
    // The test itself is silent whatever the caller asked for; the caller's Silent takes effect in
    // OnConnectFailure, which keeps one failure from being reported twice.
    if (IsValidCb(Callback, true)) {
      // Must be stored before OnConnectSuccess: loading such as LoadPaths begins with a connection
      // test, and that test uses locals.Cb.
      s.locals.Cb = Callback;
      connected = true;
      OnConnectSuccess(NrvCbConnection);
    } else {
      // Answer 4 (Retry) only tells the caller to go on by DDE; nothing is connected by DDE here.
      // The callback is dropped whatever the answer was.
      ReConnectCbByDde = OnConnectFailure(NrvCbConnection, Silent) == 4;
      DisConnectNrvCb();
    }
  } catch (...) {
    scope.ReportError();
  }
  NrvTrace(16,
           "Connected = " + BoolText(connected) + kCrLf +
               "CbConnOnceEstablished = " + BoolText(s.flags.CbConnOnceEstablished),
           "ConnectNrvCb");
  return connected;
}

// Asks the callback for its main version and takes a numeric answer as proof that it works. An
// answer of "5" sets NrvMainVersion to 5 and returns true. An object without the callback
// interface, or a non-numeric answer, returns false, leaves the old version in place and is not
// counted as a failed request.
bool IsValidCb(const ObjectRef& Callback, bool Silent) {
  NrvTrace(8, "Silent=" + BoolText(Silent), "IsValidCb");
  const std::string expression = platform::norvane::kMainVersionExpression;
  bool valid = false;
  std::string answer;
  try {
    const auto cb = platform::automation::Query<platform::norvane::OxaCallback>(Callback);
    if (cb) {
      answer = cb->Prep(expression);
      if (App_IsNumeric(Variant(answer))) {
        detail::NrvState().globals.NrvMainVersion = platform::automation::CLng(Variant(answer));
        valid = true;
        detail::CountAnsweredCallbackTest();
      }
    }
  } catch (...) {
    valid = false;
    // A Norvane that cannot answer the test leaves the callers' later requests unasked (the
    // add-in goes on by DDE, whose failures come back as empty answers): unless a later test is
    // answered, the test counts as a failed request, so that a step watching its requests does
    // not take the missing work for done. A silent test drops the error without a report.
    detail::CountFailedCallbackTest();
    if (!Silent) {
      ProcScope scope(kNrvConnectModule, "IsValidCb", {}, ScopeLines::None, NrvLogChannel());
      scope.ReportError();
    }
  }
  NrvTrace(16,
           "Return = " + BoolText(valid) + kCrLf + "Expression = " + expression + kCrLf +
               "Answer = " + answer + kCrLf +
               "NrvMainVersion = " + std::to_string(detail::NrvState().globals.NrvMainVersion) +
               kCrLf + "Silent = " + BoolText(Silent),
           "IsValidCb");
  return valid;
}

// Releases only the module's own reference and its note of the connection. ConnectType is reset
// even if DDE was the way in use.
void DisConnectNrvCb() {
  auto& locals = detail::NrvState().locals;
  NrvTrace(8, "ConnectType = " + std::to_string(locals.ConnectType), "DisConnectNrvCb");
  locals.Cb = nullptr;
  locals.ConnectType = NrvNoConnection;
  NrvTrace(16, "ConnectType = " + std::to_string(locals.ConnectType), "DisConnectNrvCb");
}

// Opens a conversation on topic System to prove that the server answers. The channel number is not
// handed out; IsValidChannel opens the conversation for another topic itself.
bool ConnectNrvDde(bool Silent) {
  ProcScope scope(kNrvConnectModule, "ConnectNrvDde", {}, ScopeLines::None, NrvLogChannel());
  try {
    auto& s = detail::NrvState();
    SetCurConnDefaultType(NrvDdeConnection);
    // InitializeDDEobject catches its own errors, so a client that could not be created shows up
    // only at NrvDdeObjectOrRaise in the loop, which ends the attempt through the handler below.
    if (!detail::NrvDdeObject()) InitializeDDEobject();
    // Runs until a channel opens or OnConnectFailure answers 2 (Cancel); any other answer tries
    // again. A silent call therefore depends on OnConnectFailure returning 2, or it would not come
    // back while the server stays away.
    for (;;) {
      const auto dde = detail::NrvDdeObjectOrRaise();
      std::int32_t channel = 0;
      // Without a known server the version 5 service is tried first, then version 4, and the one
      // that answers fixes both the server name and NrvMainVersion. If the first returns 0 and the
      // second returns 7, the version becomes 4 and later attempts ask only the version 4 service.
      if (s.locals.DDEServerName.empty()) {
        channel = dde->DDEInitiate(platform::norvane::kDdeServiceV5, detail::kSystemTopic);
        if (channel != 0) {
          s.locals.DDEServerName = platform::norvane::kDdeServiceV5;
          s.globals.NrvMainVersion = 5;
        } else {
          channel = dde->DDEInitiate(platform::norvane::kDdeServiceV4, detail::kSystemTopic);
          if (channel != 0) {
            s.locals.DDEServerName = platform::norvane::kDdeServiceV4;
            s.globals.NrvMainVersion = 4;
          }
        }
      } else {
        channel = dde->DDEInitiate(s.locals.DDEServerName, detail::kSystemTopic);
      }
      if (channel != 0) {
        OnConnectSuccess(NrvDdeConnection);
        return true;
      }
      if (OnConnectFailure(NrvDdeConnection, Silent) == 2) return false;
    }
  } catch (...) {
    scope.ReportError();
    return false;
  }
}

// Conversations are ended while the client is still whole, then its links are cut and the slots
// emptied. An empty client slot makes the next ConnectNrvDde build and configure a new one.
// DDEServerName is kept here, so that attempt goes straight to the same service.
void DisConnectNrvDde() {
  detail::NrvState().locals.ConnectType = NrvNoConnection;
  if (!MyNRV()) return;
  if (const auto dde = detail::NrvDdeObject()) {
    dde->DDETerminateAll();
    dde->SetDDE(nullptr);
    detail::SetNrvDdeObject(nullptr);
  }
  if (const auto listener = detail::NrvDdeListener()) {
    // InitializeDDEobject made the client the listener's sink, so this link has to be cut as well
    // before the listener is let go.
    listener->SetEventSink(nullptr);
    detail::SetNrvDdeListener(nullptr);
  }
}

void InitializeDDEobject() {
  ProcScope scope(kNrvConnectModule, "InitializeDDEobject", {}, ScopeLines::None, NrvLogChannel());
  try {
    if (!detail::NrvDdeObject()) detail::SetNrvDdeObject(clsDDE::New());
    // Without a connection object the setter above stores nothing, and this call turns that into
    // an error before any parameter is set.
    const auto dde = detail::NrvDdeObjectOrRaise();
    if (!detail::NrvDdeListener()) {
      auto listener = std::make_shared<clsDdeEventListener>();
      detail::SetNrvDdeListener(listener);
      listener->SetEventSink(dde);
    }
    const auto& s = detail::NrvState();
    const bool debug = s.globals.NrvIsDebug;
    const std::int32_t mode = NRV_GetLogMode();
    dde->SetDDE_Parameter(DDE_DebugMode, 0, Variant(debug));
    // The log mode passes unchanged if bit 2 or 4 is set; otherwise its lowest six bits are
    // cleared. Mode 262 (256 + 4 + 2) stays 262, while mode 264 (256 + 8) becomes 256.
    dde->SetDDE_Parameter(DDE_Logmode, 0, Variant((mode & 6) != 0 ? mode : (mode & ~63)));
    const std::int32_t offset = s.locals.TxDdeOffset;
    // An empty slot leaves the DDE client its own message.
    for (std::int32_t i = 0; i <= 4; ++i) {
      const std::string text = detail::TxText(offset + i);
      if (!text.empty()) dde->SetDDE_Parameter(DDE_MsgStrings, i, Variant(text));
    }
    const std::int32_t errors = platform::automation::CLng(dde->DDE_Parameter(DDE_ErrorsCount));
    // Error texts follow the five messages in the table, and the client says how many it takes.
    // With an offset of 40 the messages are slots 40 to 44, and three errors use 45 to 47. The
    // layout of the text table must keep this order.
    for (std::int32_t i = 0; i < errors; ++i) {
      dde->SetDDE_Parameter(DDE_ErrMsgStrings, i, Variant(detail::TxText(offset + 5 + i)));
    }
    if ((mode & 256) == 0 && !debug) dde->SetDDE_Parameter(DDE_IgnoreError_Nr, 2, Variant(true));
    const Variant timeOut(static_cast<std::int32_t>(debug ? 900 : 300));
    dde->SetDDE_Parameter(DDE_Request_TimeOut, 0, timeOut);
    dde->SetDDE_Parameter(DDE_Execute_TimeOut, 0, timeOut);
  } catch (...) {
    scope.ReportError();
  }
}

// Channel is both input and output: a number other than 0 is taken as an open conversation, while
// 0 asks for one to be opened and receives its number. False means that the user was told or the
// error was reported.
bool IsValidChannel(std::int32_t& Channel, const std::string& Topic) {
  ProcScope scope(kNrvConnectModule, "IsValidChannel", {}, ScopeLines::None, NrvLogChannel());
  bool valid = false;
  try {
    if (Channel != 0) {
      // A conversation whose loss is not yet acknowledged brings the DDE way back first.
      if (LostAndNotAcknowledged(detail::NrvDdeObject())) ConnectNrvDde(false);
      return true;
    }
    // The raise is caught by the handler of this same procedure, so callers see false rather than
    // this error. A successful connect is also what fills DDEServerName, which the topic
    // conversation below needs.
    if (!ConnectNrvDde(false)) Raise(NrvErrNoConnNumb, {}, kNrvErrNoConnText);
    // ConnectNrvDde has just proved this topic, so no second conversation is opened. Channel stays
    // 0 although the result is true, and case is ignored in the comparison.
    if (platform::automation::StrComp(Topic, detail::kSystemTopic,
                                      platform::automation::CompareMode::Text) == 0) {
      return true;
    }
    const auto dde = detail::NrvDdeObjectOrRaise();
    const std::string& service = detail::NrvState().locals.DDEServerName;
    Channel = dde->DDEInitiate(service, Topic);
    if (Channel != 0) return true;
    std::string message = detail::ConnText(10) + kCrLf + detail::ConnText(11) + " (\"" + Topic +
                          "\")!" + kCrLf + kCrLf;
    // The extra line appears only if this very service and topic are among the lost conversations;
    // a loss on another topic does not add it.
    if (CBool(dde->DDE_Parameter(DDE_Conversation_IsLost)) &&
        ListsLostConversation(dde, service, Topic)) {
      message += detail::ConnText(12) + kCrLf;
    }
    std::int32_t buttons = 48;
    NRV_MsgToUser(Variant(message), kNrvConnectModule, "IsValidChannel", buttons);
  } catch (...) {
    scope.ReportError();
  }
  return valid;
}

}  // namespace nrvsw
