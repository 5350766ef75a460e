#pragma once
// Failure injection for tests: any member of the SolidWorks stand-in's objects can be made to
// raise a given run-time error, so that the system's error paths (a lost server: 462, 0x80010105,
// 0x80010108; or any other number) are reached.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform::automation {
class Dispatch;
}

namespace platform::sldworks {

struct InjectedFailure {
  const automation::Dispatch* object = nullptr;  // one object, or null for every object
  // The class ("PartDoc", "Component2", ...; "ModelDoc2" for every document); empty for every
  // class.
  std::string typeName;
  std::string member;  // the member, without regard to case; empty for every member
  std::int32_t number = 0;
  int times = -1;  // how many calls raise before the rule is used up; -1 for ever
};

void InjectFailure(InjectedFailure failure);
// The same, with a step run just before the error is raised (a process that hangs at that call).
void InjectFailure(InjectedFailure failure, std::function<void()> beforeRaise);
// Clears the rules, the save failures and the save-as answer below.
void ClearInjectedFailures();

// A successful SaveAs4 answers this true value instead of True (-1), as some SolidWorks versions
// answer 1; 0 restores True.
void SetSaveAsSuccessAnswer(std::int32_t value);
std::int32_t SaveAsSuccessAnswer();

// Raises the error of the first rule that matches a call of `member` on `object` of class
// `typeName` (and counts the call against that rule). Every member of the stand-in calls it first.
void CheckInjectedFailure(const automation::Dispatch& object, std::string_view typeName,
                          std::string_view member);

}  // namespace platform::sldworks
