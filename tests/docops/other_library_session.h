#pragma once
// A session whose named functions belong to the other library: each call is recorded with its
// array and answered as the test says.
#include <functional>
#include <string>
#include <vector>

#include "support/session_double.h"

namespace nrvtest {

class OtherLibrarySession : public SessionDouble {
 public:
  using Variant = platform::automation::Variant;
  using ObjectRef = platform::automation::ObjectRef;
  using SessionDouble::SessionDouble;
  bool IsAddInFunc(const std::string&, bool&) override { return !addInSession; }
  std::int32_t CallFunc(const std::string& name, Variant& args, const ObjectRef&,
                        std::int32_t context, bool, const std::string&, const std::string&,
                        std::int32_t) override {
    calls.push_back(name + " " + std::to_string(context));
    sent = args;
    if (meanwhile) meanwhile();
    return answer;
  }
  std::vector<std::string> calls;
  Variant sent;
  std::int32_t answer = 0;
  std::function<void()> meanwhile;
};

}  // namespace nrvtest
