// Execute and poke transactions, and the instance's callback.
#include "dde/clsDDE.h"
#include "dde/mdlDDE.h"
#include "dde/mdlDDE_detail.h"
#include "dde/mdlDdeLogHandler.h"
#include "foundation/Err.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppErrorHandler.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using detail::Dde;
using detail::DdeProcScope;
using detail::kDdeModule;
using platform::automation::Variant;
namespace ddeml = platform::ddeml;

namespace {
// Sends one execute or poke; the transaction's return value (0: failed).
std::int32_t Transact(std::int32_t hDDEConv, const std::string& text, std::uint32_t hszItem,
                      ddeml::UINT format, ddeml::UINT type, std::int32_t timeoutMillis) {
  // Kept in a named local because the transaction reads its bytes through a raw pointer until it
  // returns.
  const std::string ansi = platform::automation::ToWindows1252(text);
  ddeml::DWORD result = 0;
  detail::TransactionPendingScope pending;
  // For these synchronous transactions DDEML returns a success value and no data handle, so
  // nothing has to be freed here.
  return static_cast<std::int32_t>(ddeml::DdeClientTransaction(
      reinterpret_cast<const std::uint8_t*>(ansi.data()), static_cast<ddeml::DWORD>(ansi.size()),
      static_cast<ddeml::HCONV>(hDDEConv), hszItem, format, type,
      static_cast<ddeml::DWORD>(timeoutMillis), &result));
}

// A conversation found ended is disconnected and the caller's channel set to 0.
bool EndedConversation(std::int32_t& hDDEConv) {
  // Callers test for channel 0 first, so a 0 never gets as far as the disconnect. After true the
  // caller's variable is already 0 and no transaction may be sent with it.
  if (DdeConvValid(hDDEConv)) return false;
  Dde_Disconnect(hDDEConv, true);
  hDDEConv = 0;
  return true;
}
}  // namespace

// False covers several cases: channel 0, a conversation that has ended, a command that failed, and
// an error raised before acceptance that a listener ended. Only a transaction that was really sent
// updates lastDdeError, so after the first two it still holds the index of an earlier call.
bool DDE_Execute(std::int32_t& hDDEConv, const std::string& sExecItem) {
  auto& s = Dde();
  DdeProcScope scope(
      "DDE_Execute",
      {{"hDDEConv", hDDEConv}, {"sExecItem", sExecItem}, {"DDE_ExecuteTimeOut", s.executeTimeOut}});
  std::int32_t lngReturn = 0;
  bool accepted = false;
  // Captures by reference, so the values are those at the moment of leaving, on the normal and on
  // the error path alike.
  auto exitVars = [&] {
    scope.Var("lngReturn", lngReturn);
    scope.Var("FuncReturn", accepted);
  };
  try {
    if (hDDEConv != 0 && !EndedConversation(hDDEConv)) {
      // An execute has no item and no data format, hence the two zeros; the command itself travels
      // as the data.
      lngReturn = Transact(hDDEConv, sExecItem, 0, 0, ddeml::XTYP_EXECUTE, s.executeTimeOut);
      accepted = lngReturn != 0;
      DDE_LogMsg(DdeLogExecutes, accepted ? "DDE Execute Success." : "DDE Execute Failure.",
                 kDdeModule, "DDE_Execute");
      s.lastDdeError = accepted ? 0
                                : DdeWinApiErrorHandler("DDE_Execute", "", "", sExecItem, "",
                                                        hDDEConv, s.lInstID);
    }
  } catch (...) {
    exitVars();
    scope.ReportError();
    return accepted;
  }
  exitVars();
  return accepted;
}

bool DDE_Poke(std::int32_t& hDDEConv, const std::string& sPokeItem, const std::string& sData) {
  auto& s = Dde();
  DdeProcScope scope("DDE_Poke", {{"hDDEConv", hDDEConv},
                                  {"sPokeItem", sPokeItem},
                                  {"sData", sData},
                                  {"DDE_PokeTimeOut", s.pokeTimeOut}});
  std::int32_t lngReturn = 0;
  bool accepted = false;
  auto exitVars = [&] {
    scope.Var("lngReturn", lngReturn);
    scope.Var("FuncReturn", accepted);
  };
  try {
    if (hDDEConv != 0 && !EndedConversation(hDDEConv)) {
      // Without an item name nothing is sent and lastDdeError stays as it was. Empty data is no
      // obstacle: it is sent as a poke of length 0.
      if (sPokeItem.empty()) {
        scope.SkipExitLine();
        return false;
      }
      // The handle has to stay valid for the whole transaction, so the scope object is declared
      // before it and lives to the end of this block.
      detail::ItemHandleScope item(sPokeItem);
      lngReturn =
          Transact(hDDEConv, sData, item.Handle(), ddeml::CF_TEXT, ddeml::XTYP_POKE, s.pokeTimeOut);
      accepted = lngReturn != 0;
      DDE_LogMsg(DdeLogPokes, accepted ? "DDE Poke Success" : "DDE Poke Failed", kDdeModule,
                 "DDE_Poke");
      s.lastDdeError = accepted ? 0
                                : DdeWinApiErrorHandler("DDE_Poke", "", "", sPokeItem, sData,
                                                        hDDEConv, s.lInstID);
    }
  } catch (...) {
    exitVars();
    scope.ReportError();
    return accepted;
  }
  exitVars();
  return accepted;
}

ddeml::HDDEDATA DDECallBack(ddeml::UINT uType, ddeml::UINT uFmt, ddeml::HCONV hConv,
                            ddeml::HSZ hsz1, ddeml::HSZ hsz2, ddeml::HDDEDATA hData,
                            std::uintptr_t /*dwData1*/, std::uintptr_t /*dwData2*/) {
  // Stays 0, and DDEML gets 0, when there is no current object or an error stops the call before
  // the event has answered.
  std::int32_t result = 0;
  // An entry from DDEML: nothing raised here may travel on into the library that called it.
  try {
    DdeProcScope scope("DDECallBack",
                       {{"DDE_ClientTransactionPending", Variant(Dde().transactionPending)}});
    std::string topic;
    std::string item;
    std::string requestedData;
    // Two layers catch errors. The inner one reports with the scope's details; if that report
    // raises the error again because no listener ended it, the outer one takes it, and the values
    // below are then not recorded.
    try {
      // A handle of 0 means that this transaction type has no such string, and the text stays
      // empty.
      if (hsz1 != 0) topic = detail::DdeHandleText(hsz1);
      if (hsz2 != 0) item = detail::DdeHandleText(hsz2);
      if (hData != 0) {
        requestedData = detail::DdeDataText(hData);
        ddeml::DdeFreeDataHandle(hData);
      }
      // The local shared_ptr keeps the object alive through the event, even if a listener replaces
      // or drops the current one.
      if (auto current = Dde().current) {
        Variant noError;
        result = current->RaiseDdeEvent("DdeCallback", Variant(static_cast<std::int32_t>(uType)),
                                        Variant(static_cast<std::int32_t>(uFmt)),
                                        Variant(static_cast<std::int32_t>(hConv)), Variant(topic),
                                        Variant(item), Variant(requestedData), noError);
      }
    } catch (...) {
      scope.ReportError();
    }
    // Set after the inner catch, so the exit values are also recorded when an error was reported
    // and ended.
    scope.Var("TransactionType", static_cast<std::int32_t>(uType));
    scope.Var("ClipboardDataFormat", static_cast<std::int32_t>(uFmt));
    scope.Var("Channel", static_cast<std::int32_t>(hConv));
    scope.Var("Topic", topic);
    scope.Var("Item", item);
    scope.Var("RequestedData", requestedData);
    scope.Var("ReturnValue", result);
  } catch (...) {
    ReportCaughtError(kDdeModule, "DDECallBack");
  }
  return static_cast<ddeml::HDDEDATA>(result);
}

}  // namespace nrvsw
