// Calls across simulated processes run in the callee's process: late-bound calls through a proxy,
// typed calls through a typed proxy, and events raised in one process into a listener connected
// from another. Also the classes that the machine provides itself.
#include <gtest/gtest.h>

#include <memory>

#include "platform/automation/CallContext.h"
#include "platform/automation/Error.h"
#include "platform/automation/Events.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ProcessProxy.h"
#include "platform/win/Processes.h"
#include "platform/win/Registry.h"

namespace {

namespace automation = platform::automation;
namespace com = platform::com;
namespace win = platform::win;
using automation::Args;
using automation::Guid;
using automation::ObjectRef;
using automation::Variant;

// Names the event interface; the listener binds with this id and the raiser raises with it, so
// both must use the same one.
constexpr Guid kEvents = Guid::Literal("{1A6F0E22-95C3-4B7D-8E40-3D2C7B9A1F66}");

// The destructor is protected and not virtual, so nobody can delete an object through this
// interface. Ownership stays with shared pointers to the implementing object.
class IAnswer {
 public:
  static constexpr Guid kIid = Guid::Literal("{C81D4B07-6E2A-4F93-A5B1-09E3F7D2C448}");
  virtual std::int32_t ProcessOfCall() = 0;

 protected:
  ~IAnswer() = default;
};

// The typed proxy handed to QueryAcrossProcesses. It is built from the real interface and the id
// of the process that owns it, and forwards each call in that process.
class AnswerProxy final : public IAnswer {
 public:
  AnswerProxy(std::shared_ptr<IAnswer> target, std::int32_t owner)
      : target_(std::move(target)), owner_(owner) {}
  std::int32_t ProcessOfCall() override {
    // The context must be held by a named variable: it lasts until the call below has returned,
    // and then the caller's process is current again. A temporary would end before the call.
    const auto inOwner = automation::EnterCallContext(owner_);
    return target_->ProcessOfCall();
  }

 private:
  std::shared_ptr<IAnswer> target_;
  std::int32_t owner_;
};

// Answers, late-bound or typed, the process the call runs in; raises one event.
class Answerer : public automation::Dispatch, public IAnswer {
 public:
  std::int32_t ProcessOfCall() override { return win::GetCurrentProcessId(); }
  // The result is an untyped pointer, so it must hold the address of the requested base. The cast
  // to IAnswer matters because that base lies at another address than Dispatch. Ids not known here
  // go on to Dispatch.
  void* QueryInterface(const Guid& iid) override {
    if (iid == IAnswer::kIid) return static_cast<IAnswer*>(this);
    if (iid == automation::ConnectionPoints::kIid) return &events;
    return Dispatch::QueryInterface(iid);
  }
  // The member name is ignored, so a late-bound call under any name answers with the process it
  // runs in.
  Variant Invoke(std::string_view, automation::InvokeKind, Args&) override {
    return Variant(ProcessOfCall());
  }
  automation::ConnectionPoints events{kEvents};
};

class ProcessProxyTest : public ::testing::Test {
 protected:
  // The process table is shared by all tests, so it is reset before the two processes start and
  // again in the destructor.
  ProcessProxyTest() {
    win::ResetProcesses();
    cad = Start("C:\\Program Files\\SolidWorks\\sldworks.exe");
    pdm = Start("C:\\Program Files\\Norvane\\norvane.exe");
  }
  ~ProcessProxyTest() override { win::ResetProcesses(); }
  static std::int32_t Start(const char* program) {
    win::ProcessSpec process;
    process.exeFileName = program;
    return win::StartSimulatedProcess(process);
  }

  std::int32_t cad = 0;
  std::int32_t pdm = 0;
  std::shared_ptr<Answerer> object = std::make_shared<Answerer>();
};

TEST_F(ProcessProxyTest, LateBoundAndTypedCallsRunInTheOwnersProcessAndComeBack) {
  win::ProcessContextScope inNorvane(pdm);
  // The arguments are the object, the process that owns it and the process that will call it.
  const ObjectRef held = com::ProcessProxy::ForCaller(object, cad, pdm);
  ASSERT_NE(held, object);
  Args none;
  // The current process is pdm, yet the answer is cad, so the proxy switched the process for the
  // call.
  EXPECT_EQ(held->Invoke("Anything", automation::InvokeKind::Method, none).AsLong(), cad);
  EXPECT_EQ(automation::Query<IAnswer>(held), nullptr);  // typed only through a typed proxy
  const auto typed = com::QueryAcrossProcesses<IAnswer, AnswerProxy>(held);
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->ProcessOfCall(), cad);
  EXPECT_EQ(win::GetCurrentProcessId(), pdm);
  // Handed back into a third process, the proxy is not wrapped again.
  EXPECT_EQ(com::ProcessProxy::ForCaller(held, cad, 4711), held);
}

TEST_F(ProcessProxyTest, AnObjectStaysItselfInItsOwnProcessAndForTheMachine) {
  // A caller in the owner's process gets the object itself, and so does caller 0, which stands for
  // the machine.
  EXPECT_EQ(com::ProcessProxy::ForCaller(object, cad, cad), object);
  EXPECT_EQ(com::ProcessProxy::ForCaller(object, cad, 0), object);
  // For an object that is no proxy, the query returns the object's own interface and builds no
  // typed proxy.
  const auto typed = com::QueryAcrossProcesses<IAnswer, AnswerProxy>(object);
  EXPECT_EQ(typed.get(), static_cast<IAnswer*>(object.get()));
}

TEST_F(ProcessProxyTest, AnEventRaisedInOneProcessReachesItsListenerInTheListenersProcess) {
  // Declared before the binding, so that it is destroyed after it; the listener writes to this
  // list by reference.
  std::vector<std::int32_t> heardIn;
  automation::EventBinding binding;
  {
    win::ProcessContextScope inNorvane(pdm);
    // The binding is made while pdm is current and through a proxy for pdm, which makes pdm the
    // listener's process.
    binding.Bind(com::ProcessProxy::ForCaller(object, cad, pdm), kEvents, [&](std::int32_t, Args&) {
      heardIn.push_back(win::GetCurrentProcessId());
      return Variant();
    });
  }
  {
    win::ProcessContextScope inSolidWorks(cad);
    Args none;
    object->events.Raise(kEvents, 1, none);
    // The listener ran in pdm, and afterwards the raiser's process is current again.
    EXPECT_EQ(win::GetCurrentProcessId(), cad);
  }
  // A listener whose process has ended is called where the raiser runs.
  win::ExitSimulatedProcess(pdm, 0);
  {
    win::ProcessContextScope inSolidWorks(cad);
    Args none;
    object->events.Raise(kEvents, 1, none);
  }
  // The first entry comes from the event raised while pdm ran, the second from the one raised
  // after it ended.
  EXPECT_EQ(heardIn, (std::vector<std::int32_t>{pdm, cad}));
}

TEST(MachineClassTest, AMachineClassIsCreatedOnceItsKeysAreRegistered) {
  constexpr Guid kClass = Guid::Literal("{7D3E9A15-0B4C-4F28-9C61-E52A8D0B3F74}");
  win::Registry::Machine().Clear();
  int made = 0;
  // Supplying the maker is not enough: until the class is registered, creation by its id fails and
  // the maker is not called.
  com::ProvideMachineClass(kClass, [&made] {
    ++made;
    return std::make_shared<automation::Dispatch>();
  });
  try {
    com::CreateInstance(kClass);
    ADD_FAILURE() << "created without its keys";
  } catch (const automation::RuntimeError& e) {
    EXPECT_EQ(e.Number(), automation::err::kCannotCreateObject);
  }
  // No file is written for this library path. The object comes from the maker, as the count of 1
  // below shows.
  com::RegisterClass(
      {kClass, "Machine.Thing", "A system component", "C:\\Windows\\System32\\thing.dll", ""});
  EXPECT_NE(com::CreateObject("Machine.Thing"), nullptr);
  EXPECT_EQ(made, 1);
  win::Registry::Machine().Clear();
}

}  // namespace
