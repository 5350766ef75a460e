// Conversations between client instances and the registered services.
#include <algorithm>

#include "platform/automation/Unicode.h"
#include "platform/ddeml/DdemlState.h"
#include "platform/win/Processes.h"

namespace platform::ddeml {

using namespace detail;

namespace {
// The fixed topic list is tried first, ignoring case; the server is asked only when no listed
// topic matches.
bool Accepts(const Service& service, const std::string& topic) {
  return std::any_of(service.topics.begin(), service.topics.end(),
                     [&](const std::string& t) { return automation::EqualsNoCase(t, topic); }) ||
         (service.server && service.server->AcceptsTopic(topic));
}

void Terminate(Conversation& conversation) { conversation.terminated = true; }
}  // namespace

// Returns 0 on failure. The reason goes to the instance's last error, except for an unknown
// instance, which has nowhere to keep one.
HCONV DdeConnect(DWORD idInst, HSZ hszService, HSZ hszTopic, const CONVCONTEXT* pCC) {
  auto& state = TheState();
  if (FindInstance(idInst) == nullptr) return 0;
  auto serviceIt = state.strings.find(hszService);
  auto topicIt = state.strings.find(hszTopic);
  if (serviceIt == state.strings.end() || topicIt == state.strings.end() ||
      (pCC != nullptr && pCC->cb != sizeof(CONVCONTEXT))) {
    SetLastError(idInst, DMLERR_INVALIDPARAMETER);
    return 0;
  }
  const std::string topic = TextOf(hszTopic);
  Service* service = FindService(TextOf(hszService));
  if (service == nullptr || !Accepts(*service, topic)) {
    SetLastError(idInst, DMLERR_NO_CONV_ESTABLISHED);
    return 0;
  }
  Conversation conversation;
  conversation.instance = idInst;
  // The registered spelling is kept, not the client's, because withdrawing and counting compare
  // this name byte for byte.
  conversation.service = service->name;
  // The topic is kept as text, so transactions still have it after the client frees its string
  // handle.
  conversation.topic = topic;
  conversation.hszService = hszService;
  conversation.hszTopic = hszTopic;
  conversation.local = service->threadId == 0 ||
                       win::ProcessOfThread(service->threadId) == win::GetCurrentProcessId();
  HCONV handle = NewHandle();
  state.conversations[handle] = conversation;
  return handle;
}

bool DdeDisconnect(HCONV hConv) {
  auto& conversations = TheState().conversations;
  auto it = conversations.find(hConv);
  if (it == conversations.end()) return false;
  // A planned fault leaves the conversation in place, so the client can call again and succeed.
  if (UINT fault = TakeFault(DdeFault::Disconnect)) {
    SetLastError(it->second.instance, fault);
    return false;
  }
  conversations.erase(it);
  return true;
}

// Returns the size written, or 0 on failure. The caller must set cb beforehand, and only QID_SYNC
// is answered, as no asynchronous transactions are kept.
UINT DdeQueryConvInfo(HCONV hConv, DWORD idTransaction, CONVINFO* pConvInfo) {
  auto& conversations = TheState().conversations;
  auto it = conversations.find(hConv);
  if (it == conversations.end()) return 0;
  const Conversation& c = it->second;
  if (pConvInfo == nullptr || pConvInfo->cb != sizeof(CONVINFO) || idTransaction != QID_SYNC) {
    SetLastError(c.instance, DMLERR_INVALIDPARAMETER);
    return 0;
  }
  CONVINFO info;
  info.cb = sizeof(CONVINFO);
  info.hszSvcPartner = c.hszService;
  info.hszServiceReq = c.hszService;
  info.hszTopic = c.hszTopic;
  // Exactly one of ST_TERMINATED and ST_CONNECTED is set: a local conversation ended by its server
  // reports ST_CLIENT, ST_ISLOCAL and ST_TERMINATED.
  info.wStatus =
      ST_CLIENT | (c.local ? ST_ISLOCAL : 0) | (c.terminated ? ST_TERMINATED : ST_CONNECTED);
  info.ConvCtxt.cb = sizeof(CONVCONTEXT);
  info.ConvCtxt.iCodePage = CP_WINANSI;
  *pConvInfo = info;
  return sizeof(CONVINFO);
}

bool RegisterDdeService(const std::string& service, std::vector<std::string> topics,
                        std::shared_ptr<DdeServer> server, std::int32_t threadId) {
  // The lookup ignores case, so with "Excel" registered, "EXCEL" is refused too.
  if (server == nullptr || FindService(service) != nullptr) return false;
  // A thread id of 0 means the calling thread, where the server's work will then run.
  TheState().services.push_back(Service{service, std::move(topics), std::move(server),
                                        threadId != 0 ? threadId : win::GetCurrentThreadId(), 0});
  return true;
}

bool UnregisterDdeService(const std::string& service) {
  Service* found = FindService(service);
  if (found == nullptr) return false;
  // Copied because found points into the vector that is shrunk below.
  const std::string name = found->name;
  // Conversations are marked rather than erased: the client's handle stays valid for queries and
  // must still be disconnected, but its transactions fail.
  for (auto& [handle, conversation] : TheState().conversations) {
    if (conversation.service == name) Terminate(conversation);
  }
  std::erase_if(TheState().services, [&](const Service& s) { return s.name == name; });
  return true;
}

bool IsDdeServiceRegistered(const std::string& service) { return FindService(service) != nullptr; }

// The busy time counts from now and replaces an earlier one. Set to 500 at tick 1000, it refuses
// transactions up to tick 1499 and lets them through from 1500; 0 ends it at once.
void SetDdeServiceBusy(const std::string& service, std::int64_t millis) {
  if (Service* found = FindService(service)) found->busyUntilTick = NowTick() + millis;
}

// Plays the server's side of ending a conversation. Returns false for an unknown handle or one
// that has already ended.
bool EndDdeConversation(HCONV conversation) {
  auto& conversations = TheState().conversations;
  auto it = conversations.find(conversation);
  if (it == conversations.end() || it->second.terminated) return false;
  Terminate(it->second);
  return true;
}

int OpenDdeConversationCount(const std::string& service) {
  Service* found = FindService(service);
  if (found == nullptr) return 0;
  return static_cast<int>(std::count_if(
      TheState().conversations.begin(), TheState().conversations.end(),
      [&](auto& c) { return c.second.service == found->name && !c.second.terminated; }));
}

}  // namespace platform::ddeml
