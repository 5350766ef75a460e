#pragma once
// The timer control: raises Timer every Interval milliseconds while it is enabled and its form
// is loaded. It runs on the machine's message loop, so it fires inside a modal form's wait and
// whenever the loop runs, on the virtual clock as on the real one.
#include <cstdint>
#include <functional>

#include "platform/ui/Control.h"

namespace platform::ui {

class Timer : public Control {
 public:
  Timer(Form* form, std::string name, std::int32_t index = -1);
  ~Timer() override;
  // 0 stops it; more than 60000 raises error 380 (invalid property value).
  std::int32_t Interval() const { return interval_; }
  void SetInterval(std::int32_t millis);
  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  std::function<void()> onTimer;

  void FormLoaded() override { Arm(); }
  void FormUnloading() override { Disarm(); }

 private:
  void Arm();
  void Disarm();
  std::int32_t interval_ = 0;
  std::uintptr_t id_ = 0;
};

}  // namespace platform::ui
