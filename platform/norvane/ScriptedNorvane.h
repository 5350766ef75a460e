#pragma once
// A scripted Norvane for tests: it answers by the exact text sent (a callback call by function
// name and argument string, an expression or DDE request by its text, a DDE execute by its
// command), records every call in order, and can call back into the library while a call runs,
// as Norvane does when it hands its callback object over in the middle of an add-in call.
//
//   auto norvane = ScriptedNorvane::New();
//   norvane->AnswerPrep("$_NRVHVER", "5");
//   norvane->whileCalling = [&](const NorvaneCall& c) { if (c.text == "Oxa_Call") ...; };
//   Variant cb(norvane->NewCallback());
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/norvane/OxaCallback.h"

namespace platform::norvane {

struct NorvaneCall {
  enum class Kind { Call, Prep, Execute, Request };
  NorvaneCall() = default;
  // Made where it stays in a record of calls, its texts copied in once.
  NorvaneCall(Kind kind_, const std::string& text_, std::string_view arg1_ = {},
              std::string_view topic_ = {})
      : kind(kind_), text(text_) {
    if (!arg1_.empty()) arg1 = arg1_;
    if (!topic_.empty()) topic = topic_;
  }

  Kind kind = Kind::Prep;
  std::string text;   // the function name, the expression, the DDE command or item
  std::string arg1;   // the argument string of a callback call
  std::string topic;  // the DDE topic
};

class ScriptedNorvane : public std::enable_shared_from_this<ScriptedNorvane> {
 public:
  static std::shared_ptr<ScriptedNorvane> New();

  // Answers. Unscripted expressions and requests answer an empty text, unscripted calls 0, and
  // every execute is accepted unless refused.
  void AnswerPrep(const std::string& expression, std::string answer);
  void AnswerCall(const std::string& fnName, const std::string& arg1, std::int32_t result);
  void RefuseExecute(const std::string& command);

  // Runs while a call is under way: after it was recorded, before it answers.
  std::function<void(const NorvaneCall&)> whileCalling;

  // A new callback object of this Norvane, as Norvane hands one over.
  std::shared_ptr<OxaCallback> NewCallback();
  // Serves DDE under `service` with `topics`; false when the service is registered already.
  bool ServeDde(const std::string& service, std::vector<std::string> topics);

  // Norvane ends: its callback objects raise kErrNorvaneEnded, its DDE service goes away.
  void End();
  bool Ended() const { return ended_; }

  const std::vector<NorvaneCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  // The work behind the callback object and the DDE server.
  std::int32_t RunCall(const std::string& fnName, const std::string& arg1);
  std::string RunPrep(const std::string& expression);
  bool RunExecute(const std::string& topic, const std::string& command);
  std::string RunRequest(const std::string& topic, const std::string& item);

 private:
  ScriptedNorvane() = default;
  // Records a call and runs the hook.
  void Record(NorvaneCall::Kind kind, const std::string& text, std::string_view arg1 = {},
              std::string_view topic = {});
  void RunHook();
  void ThrowWhenEnded() const {
    if (ended_) RaiseEnded();
  }
  [[noreturn]] static void RaiseEnded();

  std::map<std::string, std::string> prepAnswers_;
  std::map<std::pair<std::string, std::string>, std::int32_t> callAnswers_;
  std::set<std::string> refusedExecutes_;
  std::vector<NorvaneCall> calls_;
  std::vector<std::string> services_;
  bool ended_ = false;
};

}  // namespace platform::norvane
