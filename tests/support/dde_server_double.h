#pragma once
// A DDE server double for tests: registers a service with its topics, records every transaction
// it hears, accepts executes and pokes and answers requests from a table of items unless a test
// gives it other answers. The service table holds the double until Withdraw or ResetDdeml.
//
//   auto server = nrvtest::DdeServerDouble::Register("NORVANE", {"System"});
//   server->items["Version"] = "10.2";
//   server->onExecute = [](auto&) { return platform::ddeml::DdeServerReply::NotProcessed(); };
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ddeml/DdeServer.h"

namespace nrvtest {

class DdeServerDouble : public platform::ddeml::DdeServer {
 public:
  using Reply = platform::ddeml::DdeServerReply;
  using Call = platform::ddeml::DdeServerCall;
  using Handler = std::function<Reply(const Call&)>;

  struct Heard {
    std::string kind;  // "execute", "poke" or "request"
    std::string topic;
    std::string item;
    std::string data;
  };

  // Registers `service` (on the caller's thread when threadId is 0).
  static std::shared_ptr<DdeServerDouble> Register(const std::string& service,
                                                   std::vector<std::string> topics,
                                                   std::int32_t threadId = 0);
  void Withdraw();

  Reply Execute(const Call& call) override;
  Reply Poke(const Call& call) override;
  Reply Request(const Call& call) override;

  std::vector<Heard> heard;
  // Requests: the item's text when present, else "not processed". A handler replaces both.
  std::map<std::string, std::string> items;
  Handler onExecute;
  Handler onPoke;
  Handler onRequest;

 private:
  std::string service_;
};

}  // namespace nrvtest
