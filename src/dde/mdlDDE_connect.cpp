// The DDEML instance and the opening of conversations.
#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

#include "dde/mdlDDE.h"
#include "dde/mdlDDE_detail.h"
#include "dde/mdlDdeLogHandler.h"
#include "foundation/ProcScope.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using detail::Dde;
using detail::DdeNote;
using detail::DdeProcScope;
using detail::kDdeModule;
using platform::automation::Variant;
namespace ddeml = platform::ddeml;

namespace {
Variant LongVariant(std::uint32_t value) { return Variant(static_cast<std::int32_t>(value)); }

std::string Ansi(const std::string& text) { return platform::automation::ToWindows1252(text); }

// The handle's text compared, in the code page, with the text it should stand for. Service and
// topic names are mostly ASCII, which is the same bytes in both encodings: nothing to convert.
bool HandleNames(std::uint32_t hsz, const std::string& text) {
  if (hsz == 0) return false;
  // Names of services and topics fit a buffer on the stack; only a longer text (or one that
  // filled it up) is read again in full.
  char buffer[256];
  const auto copied =
      ddeml::DdeQueryStringA(Dde().lInstID, hsz, buffer, sizeof buffer, ddeml::CP_WINANSI);
  std::string longer;
  std::string_view held(buffer, copied);
  if (copied == sizeof buffer - 1) {
    longer = detail::DdeHandleAnsi(hsz);
    held = longer;
  }
  return platform::automation::IsAscii(text) ? held == text : held == Ansi(text);
}

// The pair is open again: it is no longer lost.
void ForgetLost(const std::string& sService, const std::string& sTopic) {
  auto& s = Dde();
  if (!s.conversationIsLost) return;
  std::erase_if(s.lostConversations,
                [&](const auto& pair) { return pair.first == sService && pair.second == sTopic; });
  if (s.lostConversations.empty()) s.conversationIsLost = false;
}

void RecordLost(const std::string& sService, const std::string& sTopic) {
  auto& s = Dde();
  s.conversationIsLost = true;
  s.convLostAcknowledged = false;
  const std::pair<std::string, std::string> pair(sService, sTopic);
  if (std::find(s.lostConversations.begin(), s.lostConversations.end(), pair) ==
      s.lostConversations.end()) {
    s.lostConversations.push_back(pair);
  }
}
}  // namespace

void Dde_Initialize() {
  auto& s = Dde();
  DdeProcScope scope("Dde_Initialize", {});
  try {
    if (s.DdeIsInitialized) {
      DdeNote("Dde_Initialize", "DDE is yet initialized!");
    } else {
      s.lInstID = 0;
      const auto result =
          ddeml::DdeInitializeA(&s.lInstID, &DDECallBack, ddeml::CBF_SKIP_ALLNOTIFICATIONS, 0);
      if ((result & 0xFFFF) == 0) {
        s.DdeIsInitialized = true;
        s.lastDdeError = 0;
        DdeNote("Dde_Initialize", "DDE Initialize Success!");
      } else {
        s.DdeIsInitialized = false;
        DdeNote("Dde_Initialize", "DDE Initialize Failure!");
        s.lastDdeError = DdeWinApiErrorHandler("Dde_Initialize", "", "", "", "", 0, s.lInstID);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("lInstID", LongVariant(s.lInstID));
}

void Dde_Uninitialize() {
  auto& s = Dde();
  DdeProcScope scope("Dde_Uninitialize", {{"lInstID", LongVariant(s.lInstID)}});
  std::int32_t lngReturn = 0;
  try {
    if (s.lInstID != 0) {
      lngReturn = ddeml::DdeUninitialize(s.lInstID) ? 1 : 0;
      if (lngReturn != 0) {
        s.DdeIsInitialized = false;
        s.lastDdeError = 0;
        s.lInstID = 0;
        DdeNote("Dde_Uninitialize", "DDE Uninitialize Success!");
      } else {
        // The instance lives on: the layer keeps its id and stays initialised, so that it goes
        // on with that instance and a later uninitialise can try again.
        DdeNote("Dde_Uninitialize", "DDE Uninitialize Failure!");
        s.lastDdeError = DdeWinApiErrorHandler("Dde_Uninitialize", "", "", "", "", 0, s.lInstID);
      }
    }
  } catch (...) {
    scope.ReportError();
  }
  scope.Var("lngReturn", lngReturn);
}

std::int32_t DDE_Initiate(const std::string& sService, const std::string& sTopic) {
  auto& s = Dde();
  constexpr char kProc[] = "DDE_Initiate";
  // The instance id goes in as the Long the line shows, without a Variant made for it.
  DdeProcScope scope(kProc, {{"lInstID", static_cast<std::int32_t>(s.lInstID)},
                             {"sService", sService},
                             {"sTopic", sTopic}});
  std::int32_t hDDEConv = 0;
  bool existed = false;
  bool valid = false;
  bool stringsValid = false;
  auto exitVars = [&] {
    scope.Var("hDDEConv", hDDEConv);
    scope.Var("blnConvExisted", existed);
    scope.Var("blnConvValid", valid);
    scope.Var("blnStringsValid", stringsValid);
  };
  try {
    if (!s.DdeIsInitialized) Dde_Initialize();

    // The open conversation of the pair: by the texts behind its handles, else by its names.
    std::size_t found = s.DdeConversations.size();
    for (std::size_t i = 0; i < s.DdeConversations.size(); ++i) {
      const auto& entry = s.DdeConversations[i];
      if (entry.hDDEConv == 0) continue;
      if (HandleNames(entry.hszService, sService) && HandleNames(entry.hszTopic, sTopic)) {
        stringsValid = true;
      } else if (!(entry.sService == sService && entry.sTopic == sTopic)) {
        continue;
      }
      found = i;
      break;
    }
    existed = found < s.DdeConversations.size();
    std::uint32_t hszService = 0;
    std::uint32_t hszTopic = 0;
    if (existed) {
      hDDEConv = s.DdeConversations[found].hDDEConv;
      hszService = s.DdeConversations[found].hszService;
      hszTopic = s.DdeConversations[found].hszTopic;
      valid = DdeConvValid(hDDEConv);
    }

    if (existed && valid) {
      DdeNote(kProc, "The requested DDE Connection exists. It does'nt need to be opened. Use it!");
      if (!stringsValid) {
        DdeNote(
            kProc,
            "The string handles of the valid DDE Connection are no longer valid. Make them new!");
        DdeFreeStringHandles(std::array{hszService, hszTopic});
        std::array<std::uint32_t, 2> handles{};
        DdeCreateStringHandles({sService, sTopic}, handles);
        for (auto& entry : s.DdeConversations) {
          if (entry.hDDEConv != hDDEConv) continue;
          entry.hszService = handles[0];
          entry.hszTopic = handles[1];
          break;
        }
      }
      if (scope.ExitLineHeard()) exitVars();
      return hDDEConv;
    }

    if (existed) {
      DdeNote(kProc,
              "The requested DDE Connection existed, but it is no longer valid. Disconnect it!");
      std::int32_t ended = hDDEConv;
      Dde_Disconnect(ended, !stringsValid);
      hDDEConv = 0;
    }
    if (!(existed && stringsValid)) {  // valid handles of the ended conversation are taken over
      std::array<std::uint32_t, 2> handles{};
      DdeCreateStringHandles({sService, sTopic}, handles);
      hszService = handles[0];
      hszTopic = handles[1];
    }
    ddeml::CONVCONTEXT context;
    context.cb = sizeof(ddeml::CONVCONTEXT);
    context.iCodePage = ddeml::CP_WINANSI;
    const auto conversation = ddeml::DdeConnect(s.lInstID, hszService, hszTopic, &context);
    if (conversation != 0) {
      DdeNote(kProc, "DDE Connection Success!");
      hDDEConv = static_cast<std::int32_t>(conversation);
      s.DdeConversations.push_back({hDDEConv, hszService, hszTopic, sService, sTopic});
      ForgetLost(sService, sTopic);
      s.lastDdeError = 0;
    } else {
      DdeNote(kProc, "DDE Connection Failure!");
      // A raised DDE error must not leave the handles or the lost pair behind.
      std::exception_ptr raised;
      try {
        s.lastDdeError = DdeWinApiErrorHandler(kProc, sService, sTopic, "", "", 0, s.lInstID);
      } catch (...) {
        raised = std::current_exception();
      }
      if (hszService != 0) DdeFreeStringHandles(std::array{hszService, hszTopic});
      if (existed) {
        RecordLost(sService, sTopic);
        std::int32_t all = 0;
        Dde_Disconnect(all, true);
      }
      if (raised) std::rethrow_exception(raised);
    }
    if (scope.ExitLineHeard()) exitVars();
    return hDDEConv;
  } catch (...) {
    hDDEConv = 0;
    exitVars();
    scope.ReportError();
    return 0;
  }
}

}  // namespace nrvsw
