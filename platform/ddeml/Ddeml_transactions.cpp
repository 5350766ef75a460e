// Synchronous client transactions. The server's work runs as work of its thread in the message
// loop, and its answer arrives after the time the server says it takes; the client processes
// messages meanwhile and gives up at its time-out.
#include <memory>

#include "platform/automation/FaultPoints.h"
#include "platform/automation/StandInCallCounts.h"
#include "platform/automation/Unicode.h"
#include "platform/ddeml/DdemlState.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"

namespace platform::ddeml {

using namespace detail;

namespace {

struct Pending {
  bool answered = false;
  bool abandoned = false;  // the client gave up waiting
  DdeServerReply reply;
  UINT error = DMLERR_NO_ERROR;  // set when the conversation ended before the answer
};

UINT TimeoutError(UINT type) {
  switch (type) {
    case XTYP_EXECUTE: return DMLERR_EXECACKTIMEOUT;
    case XTYP_POKE: return DMLERR_POKEACKTIMEOUT;
    default: return DMLERR_DATAACKTIMEOUT;
  }
}

bool ConversationAlive(HCONV hConv) {
  auto& conversations = TheState().conversations;
  auto it = conversations.find(hConv);
  return it != conversations.end() && !it->second.terminated;
}

void DeadlineTick(win::Hwnd, std::uint32_t, std::uintptr_t, std::uint32_t) {
  // Only there so that an idle pass of the message loop moves the clock to the time-out.
}

// Marks the instance's synchronous transaction as running for the scope.
class SyncPendingScope {
 public:
  explicit SyncPendingScope(DWORD instance) : instance_(instance) { Set(true); }
  ~SyncPendingScope() { Set(false); }
  SyncPendingScope(const SyncPendingScope&) = delete;
  SyncPendingScope& operator=(const SyncPendingScope&) = delete;

 private:
  void Set(bool pending) {
    if (auto* inst = FindInstance(instance_)) inst->syncPending = pending;
  }
  DWORD instance_;
};

// Hands the call to the server's thread and waits for the answer or the time-out.
std::shared_ptr<Pending> SendAndWait(HCONV hConv, UINT type, DdeServerCall call,
                                     std::int32_t serverThread, DWORD timeout) {
  auto pending = std::make_shared<Pending>();
  const std::int32_t clientThread = win::GetCurrentThreadId();
  win::PostThreadWork(serverThread, 0, [=, call = std::move(call)] {
    Service* service =
        ConversationAlive(hConv) ? FindService(TheState().conversations[hConv].service) : nullptr;
    if (service == nullptr) {
      pending->error = DMLERR_NO_CONV_ESTABLISHED;
      pending->answered = true;
      return;
    }
    auto server = service->server;  // the service may withdraw while its server works
    DdeServerReply reply = type == XTYP_EXECUTE ? server->Execute(call)
                           : type == XTYP_POKE  ? server->Poke(call)
                                                : server->Request(call);
    const std::int64_t delay = reply.delayMillis;
    win::PostThreadWork(clientThread, delay, [pending, hConv, reply = std::move(reply)]() mutable {
      if (pending->abandoned) return;
      pending->reply = std::move(reply);
      if (!ConversationAlive(hConv)) pending->error = DMLERR_NO_CONV_ESTABLISHED;
      pending->answered = true;
    });
  });
  const std::int64_t deadline = NowTick() + timeout;
  std::uintptr_t timer = win::SetTimer(0, 0, timeout, &DeadlineTick);
  while (!pending->answered && NowTick() < deadline) {
    if (!win::ProcessPendingMessages() && !pending->answered && NowTick() < deadline) {
      win::SleepMillis(deadline - NowTick());  // nothing can come before the time-out
    }
  }
  if (timer != 0) win::KillTimer(0, timer);
  if (!pending->answered) pending->abandoned = true;
  return pending;
}

HDDEDATA Fail(DWORD instance, UINT error) {
  SetLastError(instance, error);
  return 0;
}

std::string Decode(const std::uint8_t* data, DWORD size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  // A text sent with its terminating NUL ends there.
  if (auto nul = bytes.find('\0'); nul != std::string::npos) bytes.resize(nul);
  return automation::FromWindows1252(bytes);
}

}  // namespace

HDDEDATA DdeClientTransaction(const std::uint8_t* pData, DWORD cbData, HCONV hConv, HSZ hszItem,
                              UINT wFmt, UINT wType, DWORD dwTimeout, DWORD* pdwResult) {
  if (pdwResult != nullptr) *pdwResult = 0;
  auto& state = TheState();
  auto convIt = state.conversations.find(hConv);
  if (convIt == state.conversations.end()) return 0;
  ++automation::theStandInCallCounts.ddeTransactions;
  const DWORD instance = convIt->second.instance;
  Instance* inst = FindInstance(instance);
  if (inst == nullptr) return 0;
  if (convIt->second.terminated) return Fail(instance, DMLERR_NO_CONV_ESTABLISHED);
  if (inst->syncPending) return Fail(instance, DMLERR_REENTRANCY);

  DdeServerCall call;
  call.conversation = hConv;
  call.topic = convIt->second.topic;
  const bool isExecute = wType == XTYP_EXECUTE;
  const bool isPoke = wType == XTYP_POKE;
  const bool isRequest = wType == XTYP_REQUEST;
  // Synchronous transactions of the three kinds only; items and formats where they belong.
  if (dwTimeout == TIMEOUT_ASYNC || !(isExecute || isPoke || isRequest) ||
      (isExecute && (pData == nullptr || hszItem != 0)) ||
      (!isExecute && (state.strings.count(hszItem) == 0 || wFmt != CF_TEXT)) ||
      (isPoke && pData == nullptr && cbData > 0)) {
    return Fail(instance, DMLERR_INVALIDPARAMETER);
  }
  if (!isExecute) call.item = TextOf(hszItem);
  if (!isRequest && pData != nullptr) call.data = Decode(pData, cbData);
  if (automation::FaultPointFails(automation::FaultKind::DdeTransaction, isExecute ? call.data : call.item, call.topic))
    return Fail(instance, DMLERR_NOTPROCESSED);

  Service* service = FindService(convIt->second.service);
  if (service == nullptr) return Fail(instance, DMLERR_NO_CONV_ESTABLISHED);
  if (service->busyUntilTick > NowTick()) {
    if (pdwResult != nullptr) *pdwResult = DDE_FBUSY;
    return Fail(instance, DMLERR_BUSY);
  }

  std::shared_ptr<Pending> pending;
  {
    SyncPendingScope scope(instance);
    pending = SendAndWait(hConv, wType, std::move(call), service->threadId, dwTimeout);
  }
  if (FindInstance(instance) == nullptr) return 0;  // uninitialised while it waited
  if (!pending->answered) return Fail(instance, TimeoutError(wType));
  if (pending->error != DMLERR_NO_ERROR) return Fail(instance, pending->error);

  const DdeServerReply& reply = pending->reply;
  switch (reply.outcome) {
    case DdeServerReply::Outcome::Busy:
      if (pdwResult != nullptr) *pdwResult = DDE_FBUSY;
      return Fail(instance, DMLERR_BUSY);
    case DdeServerReply::Outcome::NotProcessed: return Fail(instance, DMLERR_NOTPROCESSED);
    case DdeServerReply::Outcome::Accepted: break;
  }
  if (pdwResult != nullptr) *pdwResult = DDE_FACK;
  if (!isRequest) return 1;
  std::string bytes = reply.rawBytes ? reply.data : automation::ToWindows1252(reply.data);
  if (!reply.rawBytes) bytes.push_back('\0');
  return DdeCreateDataHandle(instance, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                             static_cast<DWORD>(bytes.size()), 0, hszItem, CF_TEXT, 0);
}

}  // namespace platform::ddeml
