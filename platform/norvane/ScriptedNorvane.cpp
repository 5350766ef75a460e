/*
 * Plays Norvane's side of the callback object and of DDE from tables filled beforehand. Two small
 * adapters hold a shared pointer to the ScriptedNorvane and forward to its Run methods. Each Run
 * method records the call first, which also runs whileCalling, and looks up the answer afterwards,
 * so the hook can still set the answer to the very call it is watching.
 */
#include "platform/norvane/ScriptedNorvane.h"

#include "platform/automation/Error.h"
#include "platform/ddeml/DdeServer.h"

namespace platform::norvane {

namespace {

// Owns a share of the Norvane, so a callback object still held by the library keeps it alive.
class ScriptedCallback final : public OxaCallback {
 public:
  explicit ScriptedCallback(std::shared_ptr<ScriptedNorvane> norvane)
      : norvane_(std::move(norvane)) {}
  // The third argument is dropped: it is neither recorded nor used to find the answer.
  std::int32_t Call(const std::string& FnName, const std::string& Arg1,
                    const std::string&) override {
    return norvane_->RunCall(FnName, Arg1);
  }
  std::string Prep(const std::string& Expression) override { return norvane_->RunPrep(Expression); }

 private:
  std::shared_ptr<ScriptedNorvane> norvane_;
};

class ScriptedDdeServer final : public ddeml::DdeServer {
 public:
  explicit ScriptedDdeServer(std::shared_ptr<ScriptedNorvane> norvane)
      : norvane_(std::move(norvane)) {}
  ddeml::DdeServerReply Execute(const ddeml::DdeServerCall& call) override {
    return norvane_->RunExecute(call.topic, call.data) ? ddeml::DdeServerReply::Accept()
                                                       : ddeml::DdeServerReply::NotProcessed();
  }
  // Pokes are turned down without being recorded.
  ddeml::DdeServerReply Poke(const ddeml::DdeServerCall&) override {
    return ddeml::DdeServerReply::NotProcessed();
  }
  ddeml::DdeServerReply Request(const ddeml::DdeServerCall& call) override {
    return ddeml::DdeServerReply::Accept(norvane_->RunRequest(call.topic, call.item));
  }

 private:
  std::shared_ptr<ScriptedNorvane> norvane_;
};

}  // namespace

std::shared_ptr<ScriptedNorvane> ScriptedNorvane::New() {
  // The constructor is private, so make_shared cannot reach it. The object must be owned by a
  // shared_ptr because NewCallback and ServeDde call shared_from_this.
  return std::shared_ptr<ScriptedNorvane>(new ScriptedNorvane());
}

void ScriptedNorvane::AnswerPrep(const std::string& expression, std::string answer) {
  prepAnswers_[expression] = std::move(answer);
}

void ScriptedNorvane::AnswerCall(const std::string& fnName, const std::string& arg1,
                                 std::int32_t result) {
  callAnswers_[{fnName, arg1}] = result;
}

void ScriptedNorvane::RefuseExecute(const std::string& command) {
  refusedExecutes_.insert(command);
}

std::shared_ptr<OxaCallback> ScriptedNorvane::NewCallback() {
  return std::make_shared<ScriptedCallback>(shared_from_this());
}

bool ScriptedNorvane::ServeDde(const std::string& service, std::vector<std::string> topics) {
  if (!ddeml::RegisterDdeService(service, std::move(topics),
                                 std::make_shared<ScriptedDdeServer>(shared_from_this()))) {
    return false;
  }
  // Only a service registered here is remembered, so End leaves alone one that was already
  // registered by someone else.
  services_.push_back(service);
  return true;
}

void ScriptedNorvane::End() {
  // Set before the services go, so a callback arriving meanwhile already raises. The emptied list
  // makes a second End harmless.
  ended_ = true;
  for (const auto& service : services_) ddeml::UnregisterDdeService(service);
  services_.clear();
}

void ScriptedNorvane::Record(NorvaneCall::Kind kind, const std::string& text, std::string_view arg1,
                             std::string_view topic) {
  // Made where it stays: every call of a run is recorded. A text that is one of the recorded
  // ones is read before the list grows.
  calls_.emplace_back(kind, text, arg1, topic);
  if (whileCalling) RunHook();
}

void ScriptedNorvane::RunHook() {
  // The hook gets a copy of its own: it may record further calls, which moves the vector.
  const NorvaneCall call = calls_.back();
  whileCalling(call);
}

void ScriptedNorvane::RaiseEnded() {
  automation::Raise(kErrNorvaneEnded, "OxaCallback", "The RPC server is unavailable.");
}

// A call after the end raises before it is recorded, so it does not show in Calls(). The end is
// not tested again after the hook: a hook that calls End still lets the current call answer.
std::int32_t ScriptedNorvane::RunCall(const std::string& fnName, const std::string& arg1) {
  ThrowWhenEnded();
  Record(NorvaneCall::Kind::Call, fnName, arg1);
  auto found = callAnswers_.find({fnName, arg1});
  return found == callAnswers_.end() ? 0 : found->second;
}

std::string ScriptedNorvane::RunPrep(const std::string& expression) {
  ThrowWhenEnded();
  Record(NorvaneCall::Kind::Prep, expression);
  auto found = prepAnswers_.find(expression);
  return found == prepAnswers_.end() ? std::string() : found->second;
}

// Has no test for the end, unlike the callback methods; End unregisters the DDE services instead.
bool ScriptedNorvane::RunExecute(const std::string& topic, const std::string& command) {
  Record(NorvaneCall::Kind::Execute, command, {}, topic);
  return refusedExecutes_.count(command) == 0;
}

std::string ScriptedNorvane::RunRequest(const std::string& topic, const std::string& item) {
  Record(NorvaneCall::Kind::Request, item, {}, topic);
  // Requests share their answers with expressions: after AnswerPrep("X", "5"), both RunPrep("X")
  // and a request for item "X" give "5".
  auto found = prepAnswers_.find(item);
  return found == prepAnswers_.end() ? std::string() : found->second;
}

}  // namespace platform::norvane
