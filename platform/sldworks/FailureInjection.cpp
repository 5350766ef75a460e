/*
 * Keeps a list of rules that make chosen member calls raise a run-time error, and one number that
 * replaces the answer of a successful save-as. InjectFailure appends rules; CheckInjectedFailure
 * walks them in that order and raises for the first that fits the call. Both are process-wide, so
 * what one test sets reaches the next until ClearInjectedFailures runs.
 */
#include "platform/sldworks/FailureInjection.h"

#include <functional>
#include <vector>

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/DocumentExport.h"

namespace platform::sldworks {

namespace {

struct Rule {
  InjectedFailure failure;
  std::function<void()> beforeRaise;
};

std::vector<Rule>& Rules() {
  static auto* rules = new std::vector<Rule>();  // a platform singleton, never destroyed
  return *rules;
}

// A rule for the general document also reaches the three kinds of document.
bool TypeMatches(const std::string& ruleType, std::string_view typeName) {
  if (ruleType.empty() || automation::EqualsNoCase(ruleType, typeName)) return true;
  return automation::EqualsNoCase(ruleType, "ModelDoc2") &&
         (typeName == "PartDoc" || typeName == "AssemblyDoc" || typeName == "DrawingDoc");
}

std::int32_t& SaveAsAnswer() {
  static std::int32_t answer = 0;
  return answer;
}

}  // namespace

void SetSaveAsSuccessAnswer(std::int32_t value) { SaveAsAnswer() = value; }
std::int32_t SaveAsSuccessAnswer() { return SaveAsAnswer(); }

void InjectFailure(InjectedFailure failure) { Rules().push_back({std::move(failure), nullptr}); }

void InjectFailure(InjectedFailure failure, std::function<void()> beforeRaise) {
  Rules().push_back({std::move(failure), std::move(beforeRaise)});
}

void ClearInjectedFailures() {
  Rules().clear();
  ClearSaveFailures();
  SaveAsAnswer() = 0;
}

void CheckInjectedFailure(const automation::Dispatch& object, std::string_view typeName,
                          std::string_view member) {
  auto& rules = Rules();
  for (auto it = rules.begin(); it != rules.end(); ++it) {
    InjectedFailure& rule = it->failure;
    if (rule.times == 0) continue;
    if (rule.object && rule.object != &object) continue;
    if (!TypeMatches(rule.typeName, typeName)) continue;
    if (!rule.member.empty() && !automation::EqualsNoCase(rule.member, member)) continue;
    const std::int32_t number = rule.number;
    // Number and step are copied out first, because the erase below destroys the rule and the step
    // itself may add or clear rules.
    const auto beforeRaise = it->beforeRaise;
    // With times 2, the first call leaves 1 and the second erases the rule; -1 fails the test and
    // stays. The erase invalidates `it`, so the loop relies on Raise not returning.
    if (rule.times > 0 && --rule.times == 0) rules.erase(it);
    if (beforeRaise) beforeRaise();
    automation::Raise(number);
  }
}

}  // namespace platform::sldworks
