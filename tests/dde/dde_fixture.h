#pragma once
// The DDE client as its tests need it: the runtime pinned on the virtual clock, an empty DDE
// management library with a server double for "NORVANE" (topics "System" and "Ölkatalog"), a
// fresh library state with one clsDDE object, and the connection layer's listener bound to it with
// a tracer double that records the lines and errors it is handed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dde/clsDDE.h"
#include "dde/clsDdeEventListener.h"
#include "dde/mdlDDE_state.h"
#include "foundation/Err.h"
#include "platform/automation/Convert.h"
#include "platform/ddeml/DdeServer.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "support/dde_server_double.h"
#include "support/pinned_runtime.h"

namespace nrvtest {

// A value as the tests compare it: its type name and its text ("Double 2,5", "Boolean True").
inline std::string Shown(const platform::automation::Variant& value) {
  if (value.IsArray()) return platform::automation::TypeName(value);
  if (value.Kind() == platform::automation::VarType::Boolean) {
    return value.AsBool() ? "Boolean True" : "Boolean False";
  }
  return platform::automation::TypeName(value) + " " + platform::automation::CStr(value);
}

struct TracedLine {
  std::string msg;
  std::string module;
  std::string proc;  // with the DDE marker
};

struct ReportedError {
  std::string module;
  std::string proc;
  std::int32_t number = 0;
  std::string source;
  std::string description;
};

class DdeTest : public ::testing::Test {
 protected:
  DdeTest() {
    Reset();
    server = DdeServerDouble::Register("NORVANE", {"System", "Ölkatalog"});
    nrvsw::SetDdeListenerTracer({
        [](std::int32_t) { return true; },
        [this](std::int32_t, const std::string& msg, const std::string& module,
               const std::string& proc, const platform::automation::Variant&,
               const platform::automation::Variant&) {
          lines.push_back({msg, module, proc});
        },
        [this](const std::string& module, const std::string& proc,
               const platform::automation::Variant&, const platform::automation::Variant&) {
          auto& err = nrvsw::Err();
          errors.push_back({module, proc, err.Number(), err.Source(), err.Description()});
          err.Clear();
        },
    });
    dde = nrvsw::clsDDE::New();
    listener = std::make_shared<nrvsw::clsDdeEventListener>();
    listener->SetEventSink(dde);
  }
  ~DdeTest() override {
    listener.reset();
    if (dde) dde->SetDDE(nullptr);
    dde.reset();
    Reset();
    nrvsw::SetDdeListenerTracer({});
  }
  static void Reset() {
    nrvsw::detail::ResetDdeState();
    platform::ddeml::ResetDdeml();
    platform::win::ResetMessageLoop();
    platform::win::ResetProcesses();
    nrvsw::Err().Clear();
  }

  // Lines of the DDE log whose procedure name (with marker) is `proc`.
  std::vector<std::string> LinesOf(const std::string& proc) const {
    std::vector<std::string> found;
    for (const auto& line : lines)
      if (line.proc == proc) found.push_back(line.msg);
    return found;
  }
  bool Logged(const std::string& proc, const std::string& msg) const {
    for (const auto& line : lines)
      if (line.proc == proc && line.msg == msg) return true;
    return false;
  }
  std::int64_t Tick() { return runtime.Clock().TickMillis(); }
  platform::automation::Variant Param(std::int32_t parameter, std::int32_t index = 0) {
    return dde->DDE_Parameter(parameter, index);
  }

  PinnedRuntime runtime;
  platform::ui::MessageBoxScript boxes;
  platform::ui::InputBoxScript inputs;
  std::shared_ptr<DdeServerDouble> server;
  std::shared_ptr<nrvsw::clsDDE> dde;
  std::shared_ptr<nrvsw::clsDdeEventListener> listener;
  std::vector<TracedLine> lines;
  std::vector<ReportedError> errors;
};

}  // namespace nrvtest
