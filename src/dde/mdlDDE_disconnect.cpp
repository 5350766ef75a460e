// Ending conversations and testing them.
#include <exception>

#include "dde/mdlDDE.h"
#include "dde/mdlDDE_detail.h"
#include "dde/mdlDdeLogHandler.h"
#include "foundation/ProcScope.h"

namespace nrvsw {

using detail::Dde;
using detail::DdeProcScope;
using detail::kDdeModule;
using platform::automation::Variant;
namespace ddeml = platform::ddeml;

namespace {
// DdeDisconnect for one conversation with its line; the error handler is given `reportedHandle`.
void DisconnectOne(std::int32_t hDDEConv, std::int32_t reportedHandle) {
  auto& s = Dde();
  NameValues pairs{{"hDDEConv", Variant(hDDEConv)}};
  // The names only enrich the log line: a handle that is not in the table is disconnected all the
  // same, and its line goes without them.
  for (const auto& entry : s.DdeConversations) {
    if (entry.hDDEConv != hDDEConv) continue;
    pairs.emplace_back("sService", Variant(entry.sService));
    pairs.emplace_back("sTopic", Variant(entry.sTopic));
    break;
  }
  const bool ok = ddeml::DdeDisconnect(static_cast<ddeml::HCONV>(hDDEConv));
  pairs.emplace_back("lngReturn", Variant(ok ? 1 : 0));
  DDE_LogMsg(DdeLogAnyMsg, ok ? "DDE Disconnect Success!" : "DDE Disconnect Failure!", kDdeModule,
             "DdeDisconnect", NameValueList(pairs));
  if (ok) {
    s.lastDdeError = 0;
  } else {
    // If the handler raises, this assignment does not take place and lastDdeError keeps its
    // earlier value.
    s.lastDdeError =
        DdeWinApiErrorHandler("Dde_Disconnect", "", "", "", "", reportedHandle, s.lInstID);
  }
}
}  // namespace

void Dde_Disconnect(std::int32_t& hDDEConv, bool FreeStringHandles) {
  auto& s = Dde();
  const NameValues lines{{"hDDEConv", Variant(hDDEConv)}, {"FreeStringHandles", FreeStringHandles}};
  DdeProcScope scope("Dde_Disconnect", lines);
  // Set at the start from the values at entry, so the exit line has them on every path.
  for (const auto& [name, value] : lines) scope.Var(name, value);
  try {
    if (hDDEConv != 0) {
      // A failure that is only logged still lets the entry be removed below; a raised one goes
      // straight to the catch and leaves the table as it is.
      DisconnectOne(hDDEConv, hDDEConv);
      auto& table = s.DdeConversations;
      for (auto it = table.begin(); it != table.end(); ++it) {
        if (it->hDDEConv != hDDEConv) continue;
        // Copied first, since erase destroys the entry. It also invalidates the iterator, hence
        // the break.
        const std::vector<std::uint32_t> handles{it->hszService, it->hszTopic};
        table.erase(it);
        if (FreeStringHandles) DdeFreeStringHandles(handles);
        break;
      }
    } else {
      std::vector<std::uint32_t> handles;
      // The table as it stands: every conversation in it ends, whatever the lines set off.
      // A raised DDE error ends the others all the same and reaches the caller afterwards.
      const auto entries = s.DdeConversations;
      std::exception_ptr raised;
      for (const auto& entry : entries) {
        if (entry.hDDEConv == 0) continue;
        try {
          // With 0 as the reported handle, an error text here reads hDDEConv=0, as the caller
          // asked for all; the log line still shows the real handle.
          DisconnectOne(entry.hDDEConv, 0);
        } catch (...) {
          // The first error is kept, later ones are dropped.
          if (!raised) raised = std::current_exception();
        }
        handles.push_back(entry.hszService);
        handles.push_back(entry.hszTopic);
      }
      s.DdeConversations.clear();
      DdeFreeStringHandles(handles);
      if (raised) std::rethrow_exception(raised);
    }
  } catch (...) {
    scope.ReportError();
  }
}

bool DdeConvValid(std::int32_t hDDEConv) {
  DdeProcScope scope("DdeConvValid", {{"hDDEConv", hDDEConv}});
  bool valid = false;
  bool reported = false;
  try {
    ddeml::CONVINFO info;
    info.cb = sizeof(ddeml::CONVINFO);
    const auto filled =
        ddeml::DdeQueryConvInfo(static_cast<ddeml::HCONV>(hDDEConv), ddeml::QID_SYNC, &info);
    constexpr auto kHealthy = ddeml::ST_CONNECTED | ddeml::ST_ISLOCAL | ddeml::ST_CLIENT;
    // No flag outside the three may be set. Connected and client (0x01 | 0x10 = 0x11) comes
    // through the mask unchanged and is valid, whether or not ST_ISLOCAL is added. With
    // ST_TERMINATED the status is 0x31, the mask leaves 0x11, and the conversation is invalid.
    // DDEML returns 0 bytes for a handle it does not know, which is invalid too.
    valid = filled != 0 && (info.wStatus & kHealthy) == info.wStatus;
  } catch (...) {
    scope.ReportError();
    reported = true;
  }
  // A query of DDEML changes no one's hearing; an error report may have.
  if (reported ? scope.ExitLineHeard() : scope.ExitLineHeardAsAtEntry()) {
    scope.Var("hDDEConv", hDDEConv);
    scope.Var("FuncReturn", valid);
  }
  return valid;
}

void DDE_Terminate(std::int32_t& hDDEConv) {
  // No lines of its own, because Dde_Disconnect writes entry and exit lines.
  ProcScope scope(kDdeModule, "DDE_Terminate", {}, ScopeLines::None, DdeLogChannel());
  try {
    std::int32_t channel = hDDEConv;  // the caller's variable keeps its value
    Dde_Disconnect(channel, true);
  } catch (...) {
    scope.ReportError();
  }
}

void DDE_TerminateAll() {
  ProcScope scope(kDdeModule, "DDE_TerminateAll", {}, ScopeLines::None, DdeLogChannel());
  try {
    std::int32_t all = 0;
    // Conversations end before the instance does: freeing their string handles needs lInstID,
    // which a successful Dde_Uninitialize sets to 0. An error that leaves this call skips the
    // uninitialise.
    Dde_Disconnect(all, true);
    Dde_Uninitialize();
  } catch (...) {
    scope.ReportError();
  }
}

}  // namespace nrvsw
