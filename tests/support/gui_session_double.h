#pragma once
// The session object as the CAD user interface asks it (header only): the application core's
// session double with the active document's full name, or a run-time error in its place.
#include <cstdint>
#include <string>

#include "platform/automation/Error.h"
#include "support/app_session_double.h"

namespace nrvtest {

class GuiSessionDouble : public AppSessionDouble {
 public:
  using AppSessionDouble::AppSessionDouble;

  std::string activeDocFullName;            // empty: no document is active
  std::int32_t activeDocFullNameError = 0;  // raised in place of the answer when not 0

  std::string ActiveDocFullName() override {
    if (activeDocFullNameError != 0) platform::automation::Raise(activeDocFullNameError);
    return activeDocFullName;
  }
};

}  // namespace nrvtest
