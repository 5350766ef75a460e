// The two ways to Norvane below the call procedures: the callback object's Call and Prep, and the
// choice (and opening) of the DDE conversation for a context.
#include <string>

#include "dde/clsDDE.h"
#include "dde/clsDDEconst.h"
#include "foundation/ProcScope.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "nrv/mdlNrvConnect_connect.h"
#include "nrv/mdlNrvConnect_detail.h"
#include "nrv/mdlNrvConnect_state.h"
#include "nrv/mdlNrvLogHandler.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/norvane/OxaCallback.h"

namespace nrvsw {

using detail::kNrvConnectModule;
using detail::NrvTrace;
using platform::automation::Raise;
using platform::automation::Variant;

namespace {

// What the callback's Call answers when Norvane does not accept the execution.
constexpr std::int32_t kCbCallRefused = -1;

std::shared_ptr<platform::norvane::OxaCallback> CallbackOrRaise() {
  auto cb =
      platform::automation::Query<platform::norvane::OxaCallback>(detail::NrvState().locals.Cb);
  if (!cb) Raise(platform::automation::err::kObjectVariableNotSet);
  return cb;
}

// Opens (or reuses) the conversation on the topic and stores it in the channel; error 5002 when
// the channel check refuses it.
void OpenConversation(std::int32_t& channel, const std::string& topic) {
  const auto dde = detail::NrvDdeObjectOrRaise();
  channel = dde->DDEInitiate(detail::NrvState().locals.DDEServerName, topic);
  if (!IsValidChannel(channel, topic)) {
    Raise(NrvErrNoDdeChannelNumb, {}, kNrvErrNoDdeChannelText);
  }
}

}  // namespace

std::int32_t CbCall(const std::string& FnName, const std::string& Arg1, const std::string& Arg2) {
  ProcScope scope(kNrvConnectModule, "CbCall", {}, ScopeLines::None, NrvLogChannel());
  if (NRV_TakesLine(10)) {
    NrvTrace(10, "FnName=" + FnName + kCrLf + "Arg1=" + Arg1 + kCrLf + "Arg2=" + Arg2, "CbCall");
  }
  std::int32_t result = 0;
  try {
    result = CallbackOrRaise()->Call(FnName, Arg1, Arg2);
  } catch (...) {
    scope.ReportError();
    // A call Norvane did not carry out reads as refused, never as accepted.
    result = kCbCallRefused;
  }
  if (NRV_TakesLine(18)) {
    NrvTrace(18,
             "Return: " + std::to_string(result) + " = Cb.Call(" + FnName + "," + Arg1 + "," +
                 Arg2 + ")",
             "CbCall");
  }
  return result;
}

std::string CbPrep(const std::string& Expression) {
  ProcScope scope(kNrvConnectModule, "CbPrep", {}, ScopeLines::None, NrvLogChannel());
  if (NRV_TakesLine(12)) NrvTrace(12, "Expression = " + Expression, "CbPrep");
  bool failed = false;
  // The answer is made where the caller takes it, without a move.
  std::string result = [&]() -> std::string {
    try {
      return CallbackOrRaise()->Prep(Expression);
    } catch (...) {
      failed = true;
      detail::CountFailedRequest();
      scope.ReportError();
      return {};
    }
  }();
  // After an error the exit line repeats the entry text.
  if (NRV_TakesLine(20)) {
    NrvTrace(20, failed ? "Expression = " + Expression : result + " = Cb.Prep(" + Expression + ")",
             "CbPrep");
  }
  return result;
}

std::int32_t PrepareDDE(std::int32_t Context, const std::string& ContextORXKEY,
                        const Variant& ReturnMode) {
  ProcScope scope(kNrvConnectModule, "PrepareDDE", {}, ScopeLines::None, NrvLogChannel());
  try {
    auto& s = detail::NrvState();
    auto& locals = s.locals;
    bool lost = false;
    if (const auto dde = detail::NrvDdeObject()) {
      lost = platform::automation::CBool(dde->DDE_Parameter(DDE_Conversation_IsLost)) &&
             !platform::automation::CBool(dde->DDE_Parameter(DDE_ConvLost_Acknowledged));
    }
    if (locals.DDEServerName.empty() || lost) {
      if (!ConnectNrvDde(false)) Raise(NrvErrNoConnNumb, {}, kNrvErrNoConnText);
    }
    const std::int32_t mainVersion = s.globals.NrvMainVersion;
    enum class Conv { None, System, Database, Record };
    Conv conv = Conv::None;
    switch (Context) {
      case NrvGlobal: conv = Conv::System; break;
      case NrvRecord: conv = mainVersion == 4 ? Conv::Database : Conv::Record; break;
      case NrvAllDoc:
      case NrvEngDoc: conv = mainVersion == 4 ? Conv::Database : Conv::System; break;
      case NrvFolder:
      case NrvStdPart:
      case NrvPart: conv = mainVersion == 4 ? Conv::None : Conv::System; break;
      default: break;
    }
    bool withSystem = conv == Conv::System;
    if (!ReturnMode.IsMissing() && platform::automation::IsNumeric(ReturnMode)) {
      const std::int32_t mode = platform::automation::CLng(ReturnMode);
      withSystem = withSystem || mode == NrvErrorlevelReturn || mode == NrvStrVarReturn;
    }
    if (withSystem) OpenConversation(locals.SysChannel, detail::kSystemTopic);
    switch (conv) {
      case Conv::System: return locals.SysChannel;
      case Conv::Database:
        OpenConversation(locals.DBChannel, locals.DBName);
        return locals.DBChannel;
      case Conv::Record: OpenConversation(locals.AKChannel, ContextORXKEY); return locals.AKChannel;
      case Conv::None: break;
    }
    Raise(NrvErrNoDdeChannelNumb, {}, kNrvErrNoDdeChannelText);
  } catch (...) {
    scope.ReportError();
    return 0;
  }
}

}  // namespace nrvsw
