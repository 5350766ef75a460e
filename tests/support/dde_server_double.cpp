/*
 * Logs each DDE transaction, then answers it through the test's handler or a default, and keeps
 * the registered service name for withdrawal.
 */
#include "support/dde_server_double.h"

namespace nrvtest {

using platform::ddeml::DdeServerReply;

std::shared_ptr<DdeServerDouble> DdeServerDouble::Register(const std::string& service,
                                                           std::vector<std::string> topics,
                                                           std::int32_t threadId) {
  auto server = std::make_shared<DdeServerDouble>();
  server->service_ = service;
  if (!platform::ddeml::RegisterDdeService(service, std::move(topics), server, threadId)) {
    // An empty name marks a refused registration, so Withdraw then leaves the service table alone;
    // the caller still gets a non-null double.
    server->service_.clear();
  }
  return server;
}

void DdeServerDouble::Withdraw() {
  if (!service_.empty()) platform::ddeml::UnregisterDdeService(service_);
  service_.clear();
}

DdeServerReply DdeServerDouble::Execute(const Call& call) {
  // Recorded before the handler runs, so a handler finds its own call as the last entry.
  heard.push_back({"execute", call.topic, call.item, call.data});
  return onExecute ? onExecute(call) : DdeServerReply::Accept();
}

DdeServerReply DdeServerDouble::Poke(const Call& call) {
  heard.push_back({"poke", call.topic, call.item, call.data});
  return onPoke ? onPoke(call) : DdeServerReply::Accept();
}

DdeServerReply DdeServerDouble::Request(const Call& call) {
  heard.push_back({"request", call.topic, call.item, call.data});
  // A handler's answer is final: items is not searched even when it declines.
  if (onRequest) return onRequest(call);
  auto it = items.find(call.item);
  return it != items.end() ? DdeServerReply::Accept(it->second) : DdeServerReply::NotProcessed();
}

}  // namespace nrvtest
