/*
 * Starts the simulated Norvane and SolidWorks processes, links them through the add-in's callback
 * object, and ends them. Each use of the add-in climbs the same chain: SolidWorks() finds the
 * process, AddInLoaded() checks it, CallbackObject() fetches and keeps the object, and Callbacks()
 * gives its interface. HandOverNorvane() and CallAddInFunc() make their calls under Norvane's
 * process id and then run the pending messages. Stop() undoes it all, SolidWorks before Norvane,
 * and also runs from the destructor.
 */
#include "world/HostWorld.h"

#include "app/AccessKey.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/com/ClassRegistry.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/Registry.h"

namespace nrvhost {

using platform::automation::Variant;

std::string RegisteredAddInLibrary() { return platform::com::InprocServerOf(kClsSW4NRV); }

bool MapAddInLibrary(const std::filesystem::path& builtLibrary) {
  return MapRegisteredLibrary(kClsSW4NRV, builtLibrary);
}

bool MapRegisteredLibrary(const platform::automation::Guid& clsid,
                          const std::filesystem::path& builtLibrary) {
  const std::string library = platform::com::InprocServerOf(clsid);
  if (library.empty()) return false;
  platform::com::MapLibraryToHost(library, builtLibrary);
  return true;
}

std::string MachineAccessKey() {
  const auto value = platform::win::Registry::Machine().QueryValue(nrvsw::kAccessKeyRegistryKey,
                                                                   nrvsw::kAccessKeyValueName);
  return value ? value->AsText() : std::string();
}

namespace {

// A running SolidWorks exits; one that no longer answers is ended.
void EndSolidWorks(platform::sldworks::SolidWorksProcess& process) {
  // A process that has already ended is skipped, which lets Stop() run again from the destructor
  // after an explicit call.
  if (!process.IsRunning()) return;
  try {
    process.App()->Exit();
  } catch (const platform::automation::RuntimeError&) {
    process.Die(0);
  }
}

}  // namespace

// Members are initialised in the order the class declares them, so Norvane starts first because
// norvane_ is declared before solidWorks_.
HostWorld::HostWorld()
    : norvane_(platform::norvane::NorvaneProcess::StartFromWorkspace()),
      solidWorks_(platform::sldworks::SolidWorksProcess::Start()) {}

// solidWorks_ stays null here, and SolidWorks() and Stop() take that null as the sign to search
// the running processes instead.
HostWorld::HostWorld(NorvaneOnly)
    : norvane_(platform::norvane::NorvaneProcess::StartFromWorkspace()) {}

HostWorld::~HostWorld() { Stop(); }

std::shared_ptr<platform::sldworks::SolidWorksProcess> HostWorld::SolidWorks() const {
  // The host's own process is returned even after it has ended, which is why AddInLoaded() checks
  // IsRunning() as well as null.
  if (solidWorks_) return solidWorks_;
  const auto started = platform::sldworks::SolidWorksProcesses();
  for (auto process = started.rbegin(); process != started.rend(); ++process)
    if ((*process)->IsRunning()) return *process;
  return nullptr;
}

bool HostWorld::AddInLoaded() const {
  const auto solidWorks = SolidWorks();
  if (!solidWorks || !solidWorks->IsRunning()) return false;
  for (const auto& addIn : solidWorks->App()->LoadedAddIns())
    if (addIn.clsid == kClsSW4NRV) return true;
  return false;
}

const platform::automation::ObjectRef& HostWorld::CallbackObject() {
  // Nothing is kept while the add-in is not loaded, so a later call tries again; once fetched, the
  // object is reused until Stop() clears it.
  if (!callbackObject_ && AddInLoaded()) {
    platform::win::ProcessContextScope inNorvane(norvane_->ProcessId());
    callbackObject_ = platform::automation::CallMethod(SolidWorks()->App(), "GetAddInObject",
                                                       kClsSW4NRV.ToString())
                          .AsObject();
  }
  return callbackObject_;
}

std::shared_ptr<nrvsw::_clsSwAddInCallbacks> HostWorld::Callbacks() {
  return nrvsw::AsSwAddInCallbacks(CallbackObject());
}

bool HostWorld::HandOverNorvane() {
  const auto callbacks = Callbacks();
  if (!callbacks) return false;
  {
    // The arguments are evaluated inside the scope too, so Norvane's new callback object is made
    // in its own process context. The block closes before the messages run.
    platform::win::ProcessContextScope inNorvane(norvane_->ProcessId());
    callbacks->SetNrvCallback(MachineAccessKey(), norvane_->NewCallback(), norvane_->MainWindow(),
                              norvane_->ProcessId(), norvane_->MainThreadId(), true);
  }
  ProcessMessages();
  // CallAddInFunc() takes its arguments by reference and so needs a named variable. Its answer is
  // dropped here, so true says only that a callback object was there.
  Variant args("");
  CallAddInFunc("MenuItem99", args);
  return true;
}

std::int32_t HostWorld::CallAddInFunc(const std::string& name, Variant& args) {
  const auto callbacks = Callbacks();
  // -99 is the host's own answer when there is no callback object; the add-in is not called and no
  // messages run.
  if (!callbacks) return -99;
  std::int32_t answer = 0;
  {
    platform::win::ProcessContextScope inNorvane(norvane_->ProcessId());
    answer = callbacks->CallAddInFunc(MachineAccessKey(), name, args);
  }
  ProcessMessages();
  return answer;
}

void HostWorld::ProcessMessages() {
  // Handling one message can queue another, so the passes repeat until one reports that nothing
  // was left.
  while (platform::win::ProcessPendingMessages()) {
  }
}

void HostWorld::Stop() {
  // The reference goes first, so that the host no longer holds the add-in's object while
  // SolidWorks exits.
  callbackObject_ = nullptr;
  if (solidWorks_) {
    EndSolidWorks(*solidWorks_);
  } else {
    for (const auto& process : platform::sldworks::SolidWorksProcesses()) EndSolidWorks(*process);
  }
  // Runs while Norvane is still up, so that messages left by the exit of SolidWorks are handled
  // before Norvane goes.
  ProcessMessages();
  if (norvane_->IsRunning()) norvane_->Exit();
}

}  // namespace nrvhost
