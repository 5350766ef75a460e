#pragma once
// The progress window's lookups in the started add-in library: its texts still unread (text n
// reads "Text_n"), the log written at mode 127, and a session double that names the active
// document.
#include <memory>
#include <string>
#include <vector>

#include "gui/frmSwFuncBusy_tables.h"
#include "session/session_lists_fixture.h"
#include "support/gui_session_double.h"

namespace nrvtest {

// A function as the window's fill step names it: by GUI number, or by name (any case).
struct FuncId {
  // Implicit, so that a case table lists numbers and names side by side.
  FuncId(std::int32_t n) : number(n) {}
  FuncId(const char* n) : name(n) {}
  std::int32_t number = 0;
  std::string name;
  std::string Shown() const { return name.empty() ? std::to_string(number) : name; }
};

class FuncPresentationTest : public ::testing::Test, protected nrvtest::world::StartedWorld {
 protected:
  FuncPresentationTest() : session(std::make_shared<GuiSessionDouble>(journal)) {
    nrvsw::gSldWorks4EDM = session;
  }

  // Runs `lookup` while the library has no application object, so that every text read fails.
  template <typename Lookup>
  auto WithoutTexts(Lookup lookup) {
    const auto app = nrvsw::ThisApp;
    nrvsw::ThisApp.reset();
    auto answer = lookup();
    nrvsw::ThisApp = app;
    return answer;
  }

  using Lines = std::vector<std::string>;
  // The messages of the window's entry and exit lines of a lookup.
  Lines EntryLines(const std::string& lookup) const {
    return Logged(std::string("frmSwFuncBusy.") + lookup + "[begin ->]");
  }
  Lines ExitLines(const std::string& lookup) const {
    return Logged(std::string("frmSwFuncBusy.") + lookup + "[done <--]");
  }

  std::shared_ptr<GuiSessionDouble> session;
};

}  // namespace nrvtest
