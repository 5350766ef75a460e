#include "platform/sldworks/FailureInjection.h"

#include <vector>

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"
#include "platform/sldworks/DocumentExport.h"

namespace platform::sldworks {

namespace {

std::vector<InjectedFailure>& Rules() {
  static auto* rules = new std::vector<InjectedFailure>();  // a platform singleton, never destroyed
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

void InjectFailure(InjectedFailure failure) { Rules().push_back(std::move(failure)); }

void ClearInjectedFailures() {
  Rules().clear();
  ClearSaveFailures();
  SaveAsAnswer() = 0;
}

void CheckInjectedFailure(const automation::Dispatch& object, std::string_view typeName, std::string_view member) {
  auto& rules = Rules();
  for (auto it = rules.begin(); it != rules.end(); ++it) {
    if (it->times == 0) continue;
    if (it->object && it->object != &object) continue;
    if (!TypeMatches(it->typeName, typeName)) continue;
    if (!it->member.empty() && !automation::EqualsNoCase(it->member, member)) continue;
    std::int32_t number = it->number;
    if (it->times > 0 && --it->times == 0) rules.erase(it);
    automation::Raise(number);
  }
}

}  // namespace platform::sldworks
