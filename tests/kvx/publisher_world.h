/*
 * Builds the whole environment in the constructor and takes it down in the destructor, so a test
 * only needs a `PublisherWorld` member. Library mapping and registration come before SolidWorks
 * starts, and the publisher is then fetched from the running application as an add-in object.
 * Tests open documents through `Open`, schedule keystrokes with `TypeLater`, and call `publisher`
 * directly. Much of the state behind it is shared by the process and not held in the object, so
 * `Reset` runs at both ends and two worlds must not exist at once.
 */
#pragma once
// A running SolidWorks that has loaded the KVX publisher's own library from its add-in lists, with
// the fixture documents on C:\Work and an output folder C:\Out, on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/RunningObjects.h"
#include "platform/kvx/KvxPublisher.h"
#include "platform/sldworks/FailureInjection.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/win/Keyboard.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/Registry.h"
#include "platform/win/WindowTable.h"
#include "sldworks/sldworks_fixtures.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace nrvtest {

inline constexpr const char* kKvxPublisherLibrary = "C:\\Program Files\\KVX\\SwKVXPublisher.dll";

class PublisherWorld {
 public:
  PublisherWorld() {
    Reset();
    for (const char* name : {"Bracket.sldprt", "BracketDerived.sldprt", "SubFrame.sldasm",
                             "Frame.sldasm", "Frame.slddrw"})
      ws.WriteFile(std::string("C:\\Work\\") + name, ReadSldWorksFixture(name));
    ws.MakeFolders("C:\\Out");
    // The registered path is a Windows one; the mapping leads it to the library built for the
    // tests. Both steps must precede `Start`, which works from what is registered by then.
    platform::com::MapLibraryToHost(kKvxPublisherLibrary, NRV_KVX_PUBLISHER_LIBRARY);
    platform::kvx::RegisterKvxPublisher(kKvxPublisherLibrary);
    platform::sldworks::InstallSolidWorks();
    sw = platform::sldworks::SolidWorksProcess::Start();
    app = sw->App();
    // Asked for by its class id, as any client of an add-in would. `publisher` is the typed
    // interface of the same object and is null if the query fails, which the first test asserts
    // against.
    publisherObject = app->GetAddInObject(platform::kvx::kKvxPublisherClsid.ToString());
    publisher = platform::automation::Query<platform::kvx::IKvxPublisher>(publisherObject);
  }
  // Members are destroyed only after this body, so the references are dropped by hand, from the
  // publisher back to the process. `Reset` and the clearing of the mappings then find none held
  // here.
  ~PublisherWorld() {
    publisher = nullptr;
    publisherObject = nullptr;
    app = nullptr;
    sw = nullptr;
    Reset();
    platform::com::ClearLibraryMappings();
  }

  // `type` is SolidWorks' document type: 1 part, 2 assembly, 3 drawing. It has to suit the file's
  // extension. The other arguments are left at zero or empty.
  platform::automation::ObjectRef Open(const std::string& path, int type) {
    using platform::automation::Variant;
    platform::automation::Args open{Variant(path), Variant(type), Variant(0),
                                    Variant(""),   Variant(0),    Variant(0)};
    return platform::automation::CallByName(app, "OpenDoc6",
                                            platform::automation::InvokeKind::Method, open)
        .AsObject();
  }
  // Types `text` after `delayMillis`, when the machine next processes its messages.
  static void TypeLater(std::int64_t delayMillis, std::string text) {
    // The lambda keeps its own copy of the text, since the caller's string is gone by the time the
    // work runs. It is posted to the calling thread, so it needs that thread to process messages.
    platform::win::PostThreadWork(platform::win::GetCurrentThreadId(), delayMillis,
                                  [text] { platform::win::SendKeys(text); });
  }

  // Declared first, so it is set up before the other members and outlives them.
  PinnedRuntime runtime;
  TempWorkspace ws;
  std::shared_ptr<platform::sldworks::SolidWorksProcess> sw;
  std::shared_ptr<platform::sldworks::SldWorksApp> app;
  platform::automation::ObjectRef publisherObject;
  std::shared_ptr<platform::kvx::IKvxPublisher> publisher;

 private:
  static void Reset() {
    platform::sldworks::ResetSolidWorks();
    platform::sldworks::ClearInjectedFailures();
    platform::com::ClearLocalServerStarters();
    platform::com::ResetRunningObjects();
    platform::win::Registry::Machine().Clear();
    platform::win::ResetProcesses();
    platform::win::ResetWindows();
    platform::win::ResetMessageLoop();
    platform::win::ResetKeyboard();
    platform::kvx::ResetKvxPublisher();
  }
};

}  // namespace nrvtest
