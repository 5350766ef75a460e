// Both deliverables loaded as a host loads them: through the class registry, opened with
// RTLD_NOW, each with its class-factory entry. The Norvane-side library's add-in class starts the
// library's application and its release stops it, leaving the whole log in the interim file of
// the library's own folder.
#include <gtest/gtest.h>

#include <string>

#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "platform/automation/Guid.h"
#include "platform/automation/Unicode.h"
#include "platform/com/ClassRegistry.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/ModuleInfo.h"
#include "platform/win/Registry.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"

namespace {

namespace com = platform::com;
using platform::automation::Guid;
using platform::automation::RuntimeError;

constexpr const char* kFolder = "C:\\Program Files\\Norvane\\";
constexpr const char* kAddInLibrary = "C:\\Program Files\\Norvane\\NrvSWAddIn.dll";
constexpr const char* kOxaLibrary = "C:\\Program Files\\Norvane\\NrvSldWorks.dll";
constexpr Guid kOxaAddIn = Guid::Literal("{2F7C9E14-6B3A-4D85-A1E2-93C04B5D7E61}");
// This class is registered for the add-in library, but the library's class factory does not know
// it. Creating it therefore loads the library and then fails.
constexpr Guid kNotServed = Guid::Literal("{7A0C4E55-91B2-4F3D-8C6A-0D5E2B1F9A37}");

class DeliverablesLoadTest : public ::testing::Test {
 protected:
  DeliverablesLoadTest() {
    workspace.MakeFolders(kFolder);
    // The registry entries keep the Windows paths; the mapping leads each of them to the built
    // library on the host.
    com::MapLibraryToHost(kAddInLibrary, NRV_ADDIN_LIBRARY);
    com::MapLibraryToHost(kOxaLibrary, NRV_SLDWORKS_LIBRARY);
    com::RegisterClass({kOxaAddIn, "NrvSldWorksDLL.clsNrvSwOxaAddIn", "", kOxaLibrary, ""});
    com::RegisterClass({kNotServed, "NrvSWAddIn.NoSuchClass", "", kAddInLibrary, ""});
  }
  // Registrations and mappings do not belong to the fixture object, so they are removed here to
  // keep them from the next test.
  ~DeliverablesLoadTest() override {
    com::UnregisterClass(kOxaAddIn);
    com::UnregisterClass(kNotServed);
    com::ClearLibraryMappings();
  }
  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace workspace;
  platform::ui::MessageBoxScript user;
};

TEST_F(DeliverablesLoadTest, BothLoadAndTheAddInClassCarriesTheNorvaneSideApplication) {
  // FAIL records the failure and returns without throwing, so the catch below cannot swallow it.
  // Error 429 is the run-time error for an object that cannot be created.
  try {
    com::CreateObject("NrvSWAddIn.NoSuchClass");
    FAIL() << "a class the add-in does not serve";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 429);
  }
  // A library that could not be opened might fail in the same way; the registered module shows
  // that the refusal came from the class factory.
  EXPECT_EQ(platform::win::ModuleFileName("NrvSWAddIn"), kAddInLibrary);  // it did load

  auto addIn = com::CreateObject("NrvSldWorksDLL.clsNrvSwOxaAddIn");
  ASSERT_NE(addIn, nullptr);
  EXPECT_EQ(addIn->TypeName(), "clsNrvSwOxaAddIn");
  EXPECT_EQ(platform::win::ModuleFileName("NrvSldWorks"), kOxaLibrary);
  // Dropping this reference releases the add-in object and so stops the application. The end line
  // is written then, which is why the log is read only afterwards.
  addIn = nullptr;

  const std::string log = platform::automation::FromWindows1252(
      workspace.ReadFile("C:\\Program Files\\Norvane\\NrvSW-ErrLog_WS-CAD01_cad.txt"));
  const auto begin = log.find("*** LOG BEGIN ***");
  const auto end = log.find("*** LOG END ***");
  // A missing line gives npos, which could satisfy the order check, so both are asserted before
  // it.
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  EXPECT_LT(begin, end);
  // Both libraries are loaded in this process by now; the module path in the log shows that the
  // Norvane-side one wrote it.
  EXPECT_NE(log.find("DLL-File=C:\\Program Files\\Norvane\\NrvSldWorks"), std::string::npos);
}

}  // namespace
