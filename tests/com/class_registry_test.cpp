// The class registry over the simulated registry: creation by ProgID and class id from a library
// that is loaded once, the library found on the simulated disk, error 429 for whatever cannot be
// created; and the running-object table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/automation/Dispatch.h"
#include "platform/automation/Error.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/RunningObjects.h"
#include "platform/win/ModuleInfo.h"
#include "platform/win/Registry.h"
#include "platform/win/Workspace.h"
#include "support/temp_workspace.h"
#include "support/error_of.h"

namespace {

namespace com = platform::com;
using platform::automation::Guid;
using platform::automation::RuntimeError;

// The test add-in library serves this class only.
constexpr Guid kServed = Guid::Literal("{EEE1FB51-D022-47CF-AD50-57245447EFE9}");
// A test registers this id with the add-in's own library path, so the library is found and the
// failure comes from the class it does not serve.
constexpr Guid kNotServed = Guid::Literal("{0B4E5A2C-7D11-4C4B-9D0E-5B0C2A7F3E11}");
constexpr Guid kMissing = Guid::Literal("{6F1C2D3E-4A5B-4C6D-8E7F-901A2B3C4D5E}");
const char* const kLibrary = "C:\\Program Files\\TestAddIn\\TestAddIn.dll";

using nrvtest::ErrorOf;

// Each test starts with a registry that holds one class, kServed, whose library path is simulated
// and mapped to the add-in library that was built for the tests.
class ClassRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::win::Registry::Machine().Clear();
    // Without the mapping the registered path would be looked for on the simulated disk, where the
    // fixture writes no such file.
    com::MapLibraryToHost(kLibrary, NRV_TEST_ADDIN_LIBRARY);
    // The fields are class id, ProgID, description, library path and program path. A class with a
    // library leaves the last one empty, and a class served by a program leaves the library empty.
    com::RegisterClass({kServed, "TestAddIn.SwAddIn", "Test add-in", kLibrary, ""});
  }
  // Mappings, running objects and registry keys are shared by the whole process, so whatever
  // stayed here would be seen by the next test.
  void TearDown() override {
    com::ClearLibraryMappings();
    com::ResetRunningObjects();
    platform::win::Registry::Machine().Clear();
  }
  nrvtest::TempWorkspace ws;
};

TEST_F(ClassRegistryTest, CreatesByProgIdAndClassIdFromOneLoadOfTheLibrary) {
  const int before = com::LoadedLibraryCount();
  auto first = com::CreateObject("TestAddIn.SwAddIn");
  // The class id in text form is accepted where a ProgID is expected.
  auto second = com::CreateObject(kServed.ToString());
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->TypeName(), "TestAddIn");
  // Two creations, one by each kind of name, raise the count by one: the second uses the library
  // that the first loaded.
  EXPECT_EQ(com::LoadedLibraryCount(), before + 1);
  EXPECT_EQ(com::ProgIdFromClsid(kServed), "TestAddIn.SwAddIn");
  // The ProgID was registered as "TestAddIn.SwAddIn"; the lookup ignores case.
  EXPECT_EQ(com::ClsidFromProgId("testaddin.swaddin"), kServed);
}

TEST_F(ClassRegistryTest, LibraryOnTheSimulatedDiskIsLoadedFromWhereTheDiskKeepsIt) {
  std::ifstream in(NRV_TEST_ADDIN_LIBRARY, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  // The mapping from SetUp covers kLibrary alone. This path has none, so the library's bytes must
  // be on the simulated disk for the load to succeed.
  ws.WriteFile("C:\\AddIns\\Copy.dll", bytes.str());
  // The registered path differs from the written one in case, and the file is still found.
  com::RegisterClass({kServed, "TestAddIn.Copy", "Test add-in copy", "c:\\addins\\COPY.DLL", ""});
  EXPECT_EQ(com::CreateObject("TestAddIn.Copy")->TypeName(), "TestAddIn");
}

TEST_F(ClassRegistryTest, WhatCannotBeCreatedRaises429) {
  com::RegisterClass({kNotServed, "TestAddIn.Other", "", kLibrary, ""});
  com::RegisterClass({kMissing, "Gone.Class", "", "C:\\Nowhere\\Gone.dll", ""});
  com::RegisterClass({Guid::Literal("{11111111-2222-3333-4444-555555555555}"), "Program.Class", "",
                      "", "C:\\P.exe"});
  // In order: an unknown ProgID, a library without the class, a library file that does not exist,
  // a program without a starter, an unknown class id and an empty name.
  for (const char* name : {"No.Such.Class", "TestAddIn.Other", "Gone.Class", "Program.Class",
                           "{99999999-2222-3333-4444-555555555555}", ""}) {
    EXPECT_EQ(ErrorOf([&] { com::CreateObject(name); }), 429) << name;
  }
  // Removing the class by its id also ends creation by its ProgID.
  com::UnregisterClass(kServed);
  EXPECT_EQ(ErrorOf([] { com::CreateObject("TestAddIn.SwAddIn"); }), 429);
}

TEST_F(ClassRegistryTest, ALoadedLibraryIsRecordedUnderItsRegisteredPath) {
  com::CreateObject("TestAddIn.SwAddIn");
  // The module is found by its name with or without the extension, and the answer is the simulated
  // path, not the host file that was really loaded.
  EXPECT_EQ(platform::win::ModuleFileName("TestAddIn"), kLibrary);
  EXPECT_EQ(platform::win::ModuleFileName("TestAddIn.dll"), kLibrary);
}

// A reset of the machine ends the world that loaded the library: the next world loads it afresh,
// recorded under the path it registers, whichever world loaded it first in this process.
TEST_F(ClassRegistryTest, AfterAMachineResetTheLibraryIsLoadedAfreshUnderItsNewPath) {
  constexpr const char* kMoved = "D:\\Elsewhere\\TestAddIn.dll";
  com::CreateObject("TestAddIn.SwAddIn");
  ASSERT_EQ(platform::win::ModuleFileName("TestAddIn"), kLibrary);

  platform::win::ResetMachine();
  nrvtest::TempWorkspace next;
  EXPECT_EQ(com::LoadedLibraryCount(), 0);
  // The same host file is mapped to another simulated path, so a module record kept from the first
  // load would show up as kLibrary below.
  com::MapLibraryToHost(kMoved, NRV_TEST_ADDIN_LIBRARY);
  com::RegisterClass({kServed, "TestAddIn.SwAddIn", "Test add-in", kMoved, ""});
  EXPECT_EQ(com::CreateObject("TestAddIn.SwAddIn")->TypeName(), "TestAddIn");
  EXPECT_EQ(com::LoadedLibraryCount(), 1);
  EXPECT_EQ(platform::win::ModuleFileName("TestAddIn"), kMoved);
}

TEST_F(ClassRegistryTest, ALibraryThatCannotBeLoadedRaises429WithTheLoadersMessage) {
  // The file exists, so the error comes from loading it and not from looking for it.
  ws.WriteFile("C:\\AddIns\\Broken.dll", "no library");
  com::RegisterClass({kMissing, "Broken.Class", "", "C:\\AddIns\\Broken.dll", ""});
  try {
    com::CreateObject("Broken.Class");
    FAIL() << "a file that is no library";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 429);
    const std::string prefix = platform::automation::ErrorDescription(429) + ": ";
    // A backward search that starts at position 0 can match only there, so this checks that the
    // description begins with the prefix.
    EXPECT_EQ(e.Description().rfind(prefix, 0), 0u) << e.Description();
    EXPECT_NE(e.Description().find("Broken.dll"), std::string::npos) << e.Description();
  }
  // A failed load leaves no module record, and an unknown module gives an empty name.
  EXPECT_EQ(platform::win::ModuleFileName("Broken"), "");
}

TEST_F(ClassRegistryTest, LocalServerStarterCreatesTheProgramsObject) {
  com::RegisterClass({kMissing, "Program.Application", "", "", "C:\\Program\\Prog.exe"});
  int started = 0;
  // The starter is found although the program path is written in another case than in the
  // registry. It receives the requested class id, and the object it returns becomes the result of
  // CreateObject.
  com::RegisterLocalServerStarter("c:\\program\\PROG.EXE", [&](const Guid& clsid) {
    EXPECT_EQ(clsid, kMissing);
    ++started;
    return com::CreateObject("TestAddIn.SwAddIn");
  });
  EXPECT_EQ(com::CreateObject("Program.Application")->TypeName(), "TestAddIn");
  EXPECT_EQ(started, 1);
  com::ClearLocalServerStarters();
  // With the starter gone, the registered program path alone is not enough to create the object.
  EXPECT_EQ(ErrorOf([] { com::CreateObject("Program.Application"); }), 429);
}

TEST_F(ClassRegistryTest, RunningObjectsAreFoundUntilRevoked) {
  // A class that is registered but has no running object gives the same error as a class that is
  // unknown.
  EXPECT_EQ(ErrorOf([] { com::GetActiveObject("TestAddIn.SwAddIn"); }), 429);
  EXPECT_EQ(ErrorOf([] { com::GetActiveObject("No.Such.Class"); }), 429);

  auto first = com::CreateObject("TestAddIn.SwAddIn");
  auto second = com::CreateObject("TestAddIn.SwAddIn");
  std::uint32_t firstCookie = com::RegisterActiveObject(kServed, first);
  EXPECT_EQ(com::GetActiveObject("TestAddIn.SwAddIn"), first);
  // Both objects are registered under one class. The latest one is found, and revoking it brings
  // the earlier one back.
  std::uint32_t secondCookie = com::RegisterActiveObject(kServed, second);
  EXPECT_NE(firstCookie, secondCookie);
  EXPECT_EQ(com::GetActiveObject(kServed.ToString()), second);

  EXPECT_TRUE(com::RevokeActiveObject(secondCookie));
  // A cookie is good for one revocation; the second attempt returns false and leaves the first
  // object registered.
  EXPECT_FALSE(com::RevokeActiveObject(secondCookie));
  EXPECT_EQ(com::GetActiveObject("TestAddIn.SwAddIn"), first);
  EXPECT_TRUE(com::RevokeActiveObject(firstCookie));
  EXPECT_EQ(ErrorOf([] { com::GetActiveObject("TestAddIn.SwAddIn"); }), 429);
}

}  // namespace
