#pragma once
// The simulated world as the hosts run it, on a machine whose workspace is mounted: the add-in's
// library mapped to the built one, Norvane and SolidWorks started (SolidWorks loads the add-in
// from its start-up list), and Norvane's hand-over to the loaded add-in, done from Norvane's
// process as the Norvane-side library does it. The command-line host and the end-to-end tests
// both start the world through it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/automation/Guid.h"
#include "platform/automation/Variant.h"
#include "platform/norvane/NorvaneSim.h"
#include "platform/sldworks/RunningApp.h"
#include "app/clsSwAddInCallbacksInterface.h"

namespace nrvhost {

// The add-in class that SolidWorks loads.
inline constexpr platform::automation::Guid kClsSW4NRV =
    platform::automation::Guid::Literal("{059C8BB3-58C4-4384-A6AF-2B88FC0A2CE3}");
inline constexpr const char* kClsSW4NRVProgId = "NrvSWAddIn.clsSW4NRV";

// The library registered for clsSW4NRV (a Windows path); empty when the class has none.
std::string RegisteredAddInLibrary();
// Lets the built library stand for the one registered for clsSW4NRV. False when none is registered.
bool MapAddInLibrary(const std::filesystem::path& builtLibrary);
// The same for the library registered for `clsid` (such as the KVX publisher's).
bool MapRegisteredLibrary(const platform::automation::Guid& clsid,
                          const std::filesystem::path& builtLibrary);
// The access key of the run (a machine setting); empty when it is not set.
std::string MachineAccessKey();

class HostWorld {
 public:
  // Starts Norvane from the workspace, then SolidWorks; the messages of the start wait for
  // ProcessMessages.
  HostWorld();
  // Starts Norvane only (the Norvane-side start): SolidWorks is whatever NrvSldWorks finds or
  // starts later.
  struct NorvaneOnly {};
  explicit HostWorld(NorvaneOnly);
  // SolidWorks exits (releasing the add-in), then Norvane, when still running.
  ~HostWorld();
  HostWorld(const HostWorld&) = delete;
  HostWorld& operator=(const HostWorld&) = delete;

  const std::shared_ptr<platform::norvane::NorvaneProcess>& Norvane() const { return norvane_; }
  // The SolidWorks the host started; in the Norvane-side start the one started last that still
  // runs, null when none does.
  std::shared_ptr<platform::sldworks::SolidWorksProcess> SolidWorks() const;

  bool AddInLoaded() const;
  // The add-in's callback object as Norvane's process holds it, taken from SolidWorks
  // (GetAddInObject) on first use; null when the add-in is not loaded.
  const platform::automation::ObjectRef& CallbackObject();
  // Its published interface; null when there is no callback object.
  std::shared_ptr<nrvsw::_clsSwAddInCallbacks> Callbacks();
  // Hands Norvane's callback object, window, process and thread over with the access key and
  // sends GUI function 99, as the Norvane-side library does for an add-in already loaded. False
  // when there is no callback object to hand over to.
  bool HandOverNorvane();
  // CallAddInFunc from Norvane's process with the run's access key; then the machine's messages
  // until none is due, so that what the call armed (a keystroke sender, a timer) has acted.
  std::int32_t CallAddInFunc(const std::string& name, platform::automation::Variant& args);

  // Processes the machine's messages until none is due (timers fire on the virtual clock).
  static void ProcessMessages();
  // SolidWorks exits (every running one in the Norvane-side start; one that does not answer is
  // ended), then Norvane.
  void Stop();

 private:
  std::shared_ptr<platform::norvane::NorvaneProcess> norvane_;
  std::shared_ptr<platform::sldworks::SolidWorksProcess> solidWorks_;
  platform::automation::ObjectRef callbackObject_;
};

}  // namespace nrvhost
