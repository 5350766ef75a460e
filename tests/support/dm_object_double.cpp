/*
 * Answers interface queries and calls by name from what the test put into iids_ and answers.
 */
#include "support/dm_object_double.h"

#include "platform/automation/Error.h"

namespace nrvtest {

using platform::automation::Variant;

void* DmObjectDouble::QueryInterface(const platform::automation::Guid& iid) {
  for (const auto& answered : iids_) {
    if (answered == iid) return this;
  }
  return Dispatch::QueryInterface(iid);
}

Variant DmObjectDouble::Invoke(std::string_view name, platform::automation::InvokeKind,
                               platform::automation::Args&) {
  // Noted before the lookup, so a member without an answer still shows up in calls when the error
  // is raised.
  calls.emplace_back(name);
  auto answer = answers.find(std::string(name));
  if (answer == answers.end())
    platform::automation::Raise(platform::automation::err::kObjectDoesNotSupportProperty);
  return answer->second;
}

}  // namespace nrvtest
