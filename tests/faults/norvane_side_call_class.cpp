/*
 * Makes a class available under the clsid registered for the program id, with an object that
 * answers both as a Dispatch and as an IOXA_Call. A call ends in Run, which reads the function's
 * name from the first argument and passes the caller's callback object on to the world's add-in
 * callbacks. The factory and each object hold the world by reference.
 */
#include "faults/norvane_side_call_class.h"

#include <stdexcept>

#include "app/clsSwAddInCallbacksInterface.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Strings.h"
#include "platform/com/ClassRegistry.h"
#include "platform/norvane/IOxaCall.h"
#include "platform/win/Processes.h"

namespace nrvtest::faults {

namespace {

using platform::automation::ObjectRef;
using platform::automation::Variant;

class NorvaneSideCallClass final : public platform::automation::Dispatch,
                                   public platform::norvane::IOXA_Call {
 public:
  explicit NorvaneSideCallClass(nrvhost::HostWorld& world) : world_(world) {}
  std::string TypeName() const override { return "ClsNrvSW"; }
  void* QueryInterface(const platform::automation::Guid& iid) override {
    if (iid == IOXA_Call::kIid) return static_cast<IOXA_Call*>(this);
    return Dispatch::QueryInterface(iid);
  }
  std::string Documentation() override { return {}; }
  Variant FuncNames() override { return {}; }
  std::string GetMenuText(const ObjectRef&, const std::string&) override { return {}; }
  Variant Run(const ObjectRef& callback, const Variant& args) override {
    const auto& elements = args.AsArray().Elements();
    // An empty argument list gives an empty name, which ends in error 429 below like an unknown
    // function.
    const std::string function =
        elements.empty() ? std::string() : platform::automation::CStr(elements.front());
    const auto callbacks = world_.Callbacks();
    // UCase makes the name match in any case; without callbacks in the world even the right name
    // is refused.
    if (platform::automation::UCase(function) != "SETNRVCALLBACK" || !callbacks)
      platform::automation::Raise(429, "Norvane", "Norvane cannot create NrvSldWorksDLL.ClsNrvSW");
    const auto& norvane = world_.Norvane();
    // Lives until Run returns, so SetNrvCallback runs inside it.
    platform::win::ProcessContextScope inNorvane(norvane->ProcessId());
    callbacks->SetNrvCallback(nrvhost::MachineAccessKey(), callback, norvane->MainWindow(),
                              norvane->ProcessId(), norvane->MainThreadId(), false);
    return Variant(true);
  }

 private:
  nrvhost::HostWorld& world_;
};

}  // namespace

void ProvideNorvaneSideCallClass(nrvhost::HostWorld& world) {
  const auto clsid = platform::com::ClsidFromProgId("NrvSldWorksDLL.ClsNrvSW");
  if (!clsid) throw std::runtime_error("the example registers no NrvSldWorksDLL.ClsNrvSW");
  platform::com::ProvideMachineClass(
      *clsid, [&world] { return std::make_shared<NorvaneSideCallClass>(world); });
}

}  // namespace nrvtest::faults
