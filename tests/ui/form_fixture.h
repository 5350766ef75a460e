#pragma once
// A form whose layout and event procedures a test gives, on a reset machine with a pinned clock,
// and a journal of the events in the order they ran.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/FormUser.h"
#include "platform/win/Workspace.h"
#include "support/pinned_runtime.h"

namespace nrvtest {

class TestForm : public platform::ui::Form {
 public:
  explicit TestForm(std::vector<std::string>& journal) : Form("frmTest"), journal_(journal) {}
  std::function<void(TestForm&)> layout;
  std::function<void(TestForm&)> onLoad;
  // How many QueryUnloads in a row refuse to close.
  std::int32_t refuseQueryUnload = 0;
  void Note(const std::string& line) { journal_.push_back(line); }

 protected:
  void BuildLayout() override {
    if (layout) layout(*this);
  }
  void Form_Initialize() override { Note("Initialize"); }
  void Form_Load() override {
    Note("Load");
    if (onLoad) onLoad(*this);
  }
  void Form_Activate() override { Note("Activate"); }
  void Form_QueryUnload(std::int32_t& cancel, std::int32_t mode) override {
    Note("QueryUnload " + std::to_string(mode));
    if (refuseQueryUnload > 0) {
      --refuseQueryUnload;
      cancel = 1;
    }
  }
  void Form_Unload(std::int32_t&) override { Note("Unload"); }
  void Form_Terminate() override { Note("Terminate"); }

 private:
  std::vector<std::string>& journal_;
};

class FormTest : public ::testing::Test {
 protected:
  FormTest() { platform::win::ResetMachine(); }
  ~FormTest() override { platform::win::ResetMachine(); }

  PinnedRuntime runtime_;
  std::vector<std::string> journal_;
  TestForm form_{journal_};
};

}  // namespace nrvtest
