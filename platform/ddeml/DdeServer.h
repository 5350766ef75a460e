#pragma once
// The server side of the DDE management library, for the simulated hosts: a host registers a
// service with its topics and a server that answers executes, pokes and requests; it can be busy
// for a while, end one conversation or withdraw the service (its process ended), and the clients'
// conversations then fail on their next use.
//
// Texts reach the server in UTF-8, decoded from the code page in which they crossed; its answers
// are encoded into it. A server's answer may take time: the client waits for it on the clock and
// gives up at its time-out.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ddeml/Ddeml.h"

namespace platform::ddeml {

struct DdeServerCall {
  HCONV conversation = 0;  // the client's handle of the conversation
  std::string topic;
  std::string item;  // empty for an execute
  std::string data;  // the command of an execute, the data of a poke
};

struct DdeServerReply {
  enum class Outcome { Accepted, NotProcessed, Busy };
  Outcome outcome = Outcome::Accepted;
  // The answer of a request: a text sent as CF_TEXT with its terminating NUL, or with `rawBytes`
  // the bytes exactly as given (a server that sends what it likes).
  std::string data;
  bool rawBytes = false;
  // How long the server works on the transaction before its answer arrives.
  std::int64_t delayMillis = 0;

  static DdeServerReply Accept(std::string data = {}) {
    return {Outcome::Accepted, std::move(data)};
  }
  static DdeServerReply NotProcessed() { return {Outcome::NotProcessed, {}}; }
  static DdeServerReply Busy() { return {Outcome::Busy, {}}; }
  DdeServerReply& After(std::int64_t millis) {
    delayMillis = millis;
    return *this;
  }
};

class DdeServer {
 public:
  virtual ~DdeServer() = default;
  virtual DdeServerReply Execute(const DdeServerCall& call) = 0;
  virtual DdeServerReply Poke(const DdeServerCall& call) = 0;
  virtual DdeServerReply Request(const DdeServerCall& call) = 0;
  // Asked at connect for a topic that is not in the service's list.
  virtual bool AcceptsTopic(const std::string& /*topic*/) { return false; }
};

// Registers a service (names compared without regard to case, as DDE does) with the topics it
// accepts; its transactions run on `threadId` (0: the caller's thread). False when the service is
// registered already.
bool RegisterDdeService(const std::string& service, std::vector<std::string> topics,
                        std::shared_ptr<DdeServer> server, std::int32_t threadId = 0);
// Withdraws the service: its open conversations end as if its server had ended them.
bool UnregisterDdeService(const std::string& service);
bool IsDdeServiceRegistered(const std::string& service);
// The service answers every transaction with DMLERR_BUSY for the next `millis` of the clock.
void SetDdeServiceBusy(const std::string& service, std::int64_t millis);
// The server ends one conversation; the client's next use of it fails.
bool EndDdeConversation(HCONV conversation);
// Conversations that clients hold open with the service (the server's view).
int OpenDdeConversationCount(const std::string& service);

// ---------------------------------------------------------------- for tests

// Makes the next call of the kind fail with `error` (once).
enum class DdeFault { Initialize, Uninitialize, Disconnect };
void FailNextDdeCall(DdeFault call, UINT error);
// Handles alive now, to see that a client leaves none behind.
int LiveDdeInstanceCount();
int LiveStringHandleCount();
int LiveDataHandleCount();
// Forgets every instance, conversation, handle and service.
void ResetDdeml();

}  // namespace platform::ddeml
