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

// One transaction between the client that waits and the server's thread. The posted work holds it
// too, since a server may answer after the client gave up.
struct Pending {
  HCONV conversation = 0;
  UINT type = 0;
  std::int32_t clientThread = 0;
  DdeServerCall call;
  DdeServerReply reply;
  bool answered = false;
  bool abandoned = false;        // the client gave up waiting
  UINT error = DMLERR_NO_ERROR;  // set when the conversation ended before the answer
};

UINT TimeoutError(UINT type) {
  switch (type) {
    case XTYP_EXECUTE: return DMLERR_EXECACKTIMEOUT;
    case XTYP_POKE: return DMLERR_POKEACKTIMEOUT;
    default: return DMLERR_DATAACKTIMEOUT;
  }
}

Conversation* AliveConversation(HCONV hConv) {
  auto& conversations = TheState().conversations;
  auto it = conversations.find(hConv);
  return it != conversations.end() && !it->second.terminated ? &it->second : nullptr;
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

// The answer reaches the client's thread after the time the server took.
void Arrive(Pending& p) {
  if (p.abandoned) return;
  if (AliveConversation(p.conversation) == nullptr) p.error = DMLERR_NO_CONV_ESTABLISHED;
  p.answered = true;
}

// The server's work on its thread: the call answered and the answer sent on its way.
void Serve(const std::shared_ptr<Pending>& pending) {
  Pending& p = *pending;
  const Conversation* conversation = AliveConversation(p.conversation);
  Service* service = conversation != nullptr ? FindService(conversation->service) : nullptr;
  if (service == nullptr) {
    p.error = DMLERR_NO_CONV_ESTABLISHED;
    p.answered = true;
    return;
  }
  auto server = service->server;  // the service may withdraw while its server works
  p.reply = p.type == XTYP_EXECUTE ? server->Execute(p.call)
            : p.type == XTYP_POKE  ? server->Poke(p.call)
                                   : server->Request(p.call);
  win::PostThreadWork(p.clientThread, p.reply.delayMillis, [pending] { Arrive(*pending); });
}

// Hands the call to the server's thread and waits for the answer or the time-out.
void SendAndWait(const std::shared_ptr<Pending>& pending, std::int32_t serverThread,
                 DWORD timeout) {
  win::PostThreadWork(serverThread, 0, [pending] { Serve(pending); });
  const std::int64_t deadline = NowTick() + timeout;
  std::uintptr_t timer = win::SetTimer(0, 0, timeout, &DeadlineTick);
  while (!pending->answered && NowTick() < deadline) {
    if (!win::ProcessPendingMessages() && !pending->answered && NowTick() < deadline) {
      win::SleepMillis(deadline - NowTick());  // nothing can come before the time-out
    }
  }
  if (timer != 0) win::KillTimer(0, timer);
  if (!pending->answered) pending->abandoned = true;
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

  const bool isExecute = wType == XTYP_EXECUTE;
  const bool isPoke = wType == XTYP_POKE;
  const bool isRequest = wType == XTYP_REQUEST;
  const auto itemIt = isExecute ? state.strings.end() : state.strings.find(hszItem);
  // Synchronous transactions of the three kinds only; items and formats where they belong.
  if (dwTimeout == TIMEOUT_ASYNC || !(isExecute || isPoke || isRequest) ||
      (isExecute && (pData == nullptr || hszItem != 0)) ||
      (!isExecute && (itemIt == state.strings.end() || wFmt != CF_TEXT)) ||
      (isPoke && pData == nullptr && cbData > 0)) {
    return Fail(instance, DMLERR_INVALIDPARAMETER);
  }
  auto pending = std::make_shared<Pending>();
  pending->conversation = hConv;
  pending->type = wType;
  pending->clientThread = win::GetCurrentThreadId();
  DdeServerCall& call = pending->call;
  call.conversation = hConv;
  call.topic = convIt->second.topic;
  if (!isExecute) call.item = automation::FromWindows1252(itemIt->second.ansi);
  if (!isRequest && pData != nullptr) call.data = Decode(pData, cbData);
  if (automation::FaultPointFails(automation::FaultKind::DdeTransaction,
                                  isExecute ? call.data : call.item, call.topic))
    return Fail(instance, DMLERR_NOTPROCESSED);

  Service* service = FindService(convIt->second.service);
  if (service == nullptr) return Fail(instance, DMLERR_NO_CONV_ESTABLISHED);
  if (service->busyUntilTick > NowTick()) {
    if (pdwResult != nullptr) *pdwResult = DDE_FBUSY;
    return Fail(instance, DMLERR_BUSY);
  }

  {
    SyncPendingScope scope(instance);
    SendAndWait(pending, service->threadId, dwTimeout);
  }
  if (FindInstance(instance) == nullptr) return 0;  // uninitialised while it waited
  if (!pending->answered) return Fail(instance, TimeoutError(wType));
  if (pending->error != DMLERR_NO_ERROR) return Fail(instance, pending->error);

  DdeServerReply& reply = pending->reply;
  switch (reply.outcome) {
    case DdeServerReply::Outcome::Busy:
      if (pdwResult != nullptr) *pdwResult = DDE_FBUSY;
      return Fail(instance, DMLERR_BUSY);
    case DdeServerReply::Outcome::NotProcessed: return Fail(instance, DMLERR_NOTPROCESSED);
    case DdeServerReply::Outcome::Accepted: break;
  }
  if (pdwResult != nullptr) *pdwResult = DDE_FACK;
  if (!isRequest) return 1;
  // The answer is ours alone now (its posted work has run): its text moves into the data handle.
  DataHandle data{instance, {}, CF_TEXT};
  if (reply.rawBytes) {
    data.bytes = std::move(reply.data);
  } else {
    data.bytes.reserve(reply.data.size() + 1);
    automation::AppendWindows1252(data.bytes, reply.data);
    data.bytes.push_back('\0');
  }
  return AddDataHandle(std::move(data));
}

}  // namespace platform::ddeml
