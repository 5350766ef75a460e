#pragma once
// A session object that places every named function in the other library and answers the calls
// handed over to it, which it notes (header only).
#include <cstdint>
#include <string>
#include <vector>

#include "app/clsISldWorks4EDM.h"

namespace nrvtest {

class ForwardingSession : public nrvsw::clsISldWorks4EDM {
 public:
  using ObjectRef = platform::automation::ObjectRef;
  using Variant = platform::automation::Variant;
  struct Forwarded {
    std::string name;
    Variant args;
    std::int32_t context;
    ObjectRef doc = nullptr;
  };
  std::int32_t answer = 0;
  std::vector<Forwarded> calls;

  bool IsAddInSession() override { return true; }
  bool IsAddInFunc(const std::string&, bool& UnSupported) override {
    UnSupported = false;
    return false;
  }
  Long CallFunc(const std::string& FnName, Variant& FnArgs, const ObjectRef& swDoc,
                Long EDM_Context, bool, const std::string&, const std::string&, Long) override {
    calls.push_back({FnName, FnArgs, EDM_Context, swDoc});
    return answer;
  }
};

}  // namespace nrvtest
