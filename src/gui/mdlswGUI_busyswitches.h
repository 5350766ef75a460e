#pragma once
// The four switches of the library's function progress window (frmSwFuncBusy.h), and its closing
// from outside. Unloading the window leaves the switches as they are, except Loaded; they go
// with the window object when the application stops.
namespace nrvsw {

struct FuncBusySwitches {
  bool Loaded = false;        // the window is loaded
  bool Canceled = false;      // the running call was cancelled
  bool Active = false;        // the window is the active window
  bool SuppressForm = false;  // the next open-type function runs without the window
};

FuncBusySwitches& FuncBusyWindow();

// Unloads a loaded window; a window that is not loaded stays so and nothing happens.
void UnloadFuncBusyWindow();

// Sets SuppressForm for the life of the scope and clears it on every way out.
class SuppressFuncBusyWindow {
 public:
  SuppressFuncBusyWindow() { FuncBusyWindow().SuppressForm = true; }
  ~SuppressFuncBusyWindow() { FuncBusyWindow().SuppressForm = false; }
  SuppressFuncBusyWindow(const SuppressFuncBusyWindow&) = delete;
  SuppressFuncBusyWindow& operator=(const SuppressFuncBusyWindow&) = delete;
};

}  // namespace nrvsw
