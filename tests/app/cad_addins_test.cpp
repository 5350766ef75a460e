// The CAD system's add-ins from the registry of the simulated machine: the full list and the
// start-up list overlaid from the machine's and the user's hives, library paths relative to the
// CAD program, the answers by add-in id, and the loading of the start-up add-ins.
#include <gtest/gtest.h>

#include "app/app_core2_fixture.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryObject.h"

namespace nrvtest {
namespace {

using namespace nrvsw;

// Writes add-in entries into the simulated registry and checks the lists, the answers by id and
// the loading that ThisApp derives from them. Small helpers write a machine entry, a class or a
// user's start-up entry, and RegisterAddIns combines them into the set most tests use.
// CreateReader fills the global registry objects; without them the lists stay empty, so a test
// calls it before it expects entries. What gets loaded or woken is read from the session double's
// journal.
constexpr const char* kA = "{11111111-1111-1111-1111-111111111111}";
constexpr const char* kB = "{22222222-2222-2222-2222-222222222222}";
constexpr const char* kC = "{33333333-3333-3333-3333-333333333333}";
constexpr const char* kMissing = "{44444444-4444-4444-4444-444444444444}";

class CadAddInsTest : public ::testing::Test, protected nrvtest::world::AppCoreWorld {
 protected:
  // The simulated registry is shared by the whole process, so it is emptied before and after each
  // test. The three files exist because a library path is reported only if its file does;
  // C:\gone\c.dll, used for App1, is deliberately not among them.
  CadAddInsTest() {
    registry().Clear();
    workspace_.MakeFolders("C:\\SW\\addins");
    workspace_.WriteFile("C:\\SW\\addins\\a.dll", "");
    workspace_.WriteFile("C:\\b.dll", "");
    workspace_.WriteFile("C:\\SW\\own.dll", "");
    detail::AppGlobals().gCadExeFile = "C:\\SW\\SLDWORKS.exe";
  }
  ~CadAddInsTest() override { registry().Clear(); }

  static platform::win::Registry& registry() { return platform::win::Registry::Machine(); }

  // The registry reader as the document-management-side library's start creates it.
  static void CreateReader() {
    auto access = platform::win::CreateRegistryAccess();
    // The cast is unchecked and relies on CreateRegistryAccess returning a RegistryAccessObject.
    // The reference stays valid because access holds the object until the function ends.
    auto& reader = static_cast<platform::win::RegistryAccessObject&>(*access);
    RegistryAccess = access;
    RegClassesRoot = reader.RegKeyFromHKey(platform::win::kHkeyClassesRoot);
    RegLocalMachine = reader.RegKeyFromHKey(platform::win::kHkeyLocalMachine);
    RegCurrentUser = reader.RegKeyFromHKey(platform::win::kHkeyCurrentUser);
  }

  // Writes a COM add-in as the machine knows it: the status as a DWORD with title and description
  // under AddIns, and the library and ProgID under its class. The user's own status is written
  // separately by UserStartUp, and there as text.
  void ComAddIn(const std::string& clsid, std::uint32_t status, const std::string& title,
                const std::string& server, const std::string& progId) {
    const std::string key = "HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks\\AddIns\\" + clsid;
    registry().CreateKey(key);
    registry().SetDword(key, "", status);
    registry().SetText(key, "Description", title + " description");
    registry().SetText(key, "Title", title);
    Class(clsid, server);
    registry().CreateKey("HKEY_CLASSES_ROOT\\CLSID\\" + clsid + "\\ProgID");
    registry().SetText("HKEY_CLASSES_ROOT\\CLSID\\" + clsid + "\\ProgID", "", progId);
  }
  // Writes a class without a ProgID. ComAddIn adds one itself, while App1 uses the class as it is.
  void Class(const std::string& clsid, const std::string& server) {
    const std::string key = "HKEY_CLASSES_ROOT\\CLSID\\" + clsid;
    registry().CreateKey(key + "\\InprocServer32");
    registry().SetText(key, "", "Class of " + clsid);
    registry().SetText(key + "\\InprocServer32", "", server);
  }
  void UserStartUp(const std::string& clsid, const std::string& status) {
    const std::string key = "HKEY_CURRENT_USER\\Software\\SolidWorks\\AddInsStartup\\" + clsid;
    registry().CreateKey(key);
    registry().SetText(key, "", status);
  }
  // Machine: A (loads at start-up), B, the application App1; user: B and App1 at start-up.
  void RegisterAddIns() {
    // Relative paths count from the program's folder C:\SW: .\addins\a.dll becomes
    // C:\SW\addins\a.dll, and ..\b.dll one line further down becomes C:\b.dll.
    ComAddIn(kA, 1, "Alpha", ".\\addins\\a.dll", "Alpha.AddIn");
    ComAddIn(kB, 0, "Beta", "..\\b.dll", "Beta.AddIn");
    registry().CreateKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks\\Applications\\App1");
    // An application entry carries no class data of its own; this value leads to the class kC,
    // which supplies its description.
    registry().SetText("HKEY_LOCAL_MACHINE\\SOFTWARE\\SolidWorks\\Applications\\App1", "CLSID", kC);
    Class(kC, "C:\\gone\\c.dll");
    UserStartUp(kB, "1");
    registry().CreateKey("HKEY_CURRENT_USER\\Software\\SolidWorks\\Startup\\Applications\\App1");
    registry().SetText("HKEY_CURRENT_USER\\Software\\SolidWorks\\Startup\\Applications\\App1", "",
                       kC);
  }
};

TEST_F(CadAddInsTest, WithoutRegistryReaderEveryListStaysEmpty) {
  // The entries are present, so the empty results below come from the missing reader and not from
  // an empty registry.
  RegisterAddIns();
  EXPECT_FALSE(ThisApp->CAD_AddIns("C:\\SW\\", false, false));
  EXPECT_TRUE(ThisApp->CAD_GetAddIn(kA).key.empty());
  EXPECT_FALSE(ThisApp->CAD_IsStartUpAddIn(kA));
  StartLibrary();
  ThisApp->CAD_LoadStartUpAddIns();
  EXPECT_TRUE(JournalOf("LoadAddIn2").empty());
  // The attempt counts as done even though there was nothing to load.
  EXPECT_TRUE(detail::AppGlobals().gStartUpAddInsLoaded);
}

TEST_F(CadAddInsTest, TheFullListTakesTheUsersStartUpStates) {
  RegisterAddIns();
  CreateReader();
  const auto list = ThisApp->CAD_AddIns("C:\\SW\\", false, false);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 3u);
  const CAD_AddIn& a = (*list)[0];
  EXPECT_EQ(a.CLSID.String, kA);
  EXPECT_TRUE(a.IsCOM);
  // The machine says 1 for this add-in, but the full list takes the state from the user's entries,
  // and there is none for A.
  EXPECT_EQ(a.Status, 0);  // no user start-up entry
  EXPECT_FALSE(a.LoadOnStartUp);
  EXPECT_EQ(a.Title, "Alpha");
  EXPECT_EQ(a.ProgID, "Alpha.AddIn");
  EXPECT_EQ(a.InProcServer32, "C:\\SW\\addins\\a.dll");
  const CAD_AddIn& b = (*list)[1];
  // The reverse of A: the machine holds 0, the user's text "1" wins and arrives as a number.
  EXPECT_EQ(b.Status, 1);
  EXPECT_TRUE(b.LoadOnStartUp);
  EXPECT_EQ(b.InProcServer32, "C:\\b.dll");
  const CAD_AddIn& app = (*list)[2];
  EXPECT_FALSE(app.IsCOM);
  EXPECT_EQ(app.key, "App1");
  EXPECT_EQ(app.CLSID.String, kC);
  EXPECT_TRUE(app.LoadOnStartUp);
  EXPECT_EQ(app.Description, std::string("Class of ") + kC);
  EXPECT_EQ(app.InProcServer32, "");  // its file does not exist
}

TEST_F(CadAddInsTest, TheStartUpListIsTheUsersCompletedFromTheMachine) {
  RegisterAddIns();
  CreateReader();
  // The order is part of the result: first the user's entries, B and then App1, and after them
  // what the machine adds, here A with its status of 1.
  const auto list = ThisApp->CAD_AddIns("C:\\SW\\", false, true);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ((*list)[0].CLSID.String, kB);
  EXPECT_EQ((*list)[0].Title, "Beta");  // from the machine's entry
  EXPECT_EQ((*list)[0].Description, "Beta description");
  EXPECT_EQ((*list)[1].key, "App1");
  // The machine's COM add-in that loads at start-up and is missing in the user's list.
  EXPECT_EQ((*list)[2].CLSID.String, kA);
  EXPECT_TRUE((*list)[2].LoadOnStartUp);

  // Answers by id: class id ignoring case, ProgID for COM add-ins, name for the others.
  EXPECT_EQ(ThisApp->CAD_GetAddIn("{22222222-2222-2222-2222-222222222222}").Title, "Beta");
  EXPECT_EQ(ThisApp->CAD_GetAddIn("alpha.addin").CLSID.String, kA);
  EXPECT_EQ(ThisApp->CAD_GetAddIn("APP1").CLSID.String, kC);
  // Alpha is only the title of a COM add-in. Its ProgID is Alpha.AddIn, so the title finds
  // nothing.
  EXPECT_TRUE(ThisApp->CAD_GetAddIn("Alpha").key.empty());
  EXPECT_TRUE(ThisApp->CAD_IsStartUpAddIn(kB));
  EXPECT_FALSE(ThisApp->CAD_IsStartUpAddIn("App1"));  // its library does not exist
  EXPECT_FALSE(ThisApp->CAD_IsStartUpAddIn(kMissing));
}

TEST_F(CadAddInsTest, AUserWithoutStartUpEntriesHasNoStartUpList) {
  ComAddIn(kA, 1, "Alpha", ".\\addins\\a.dll", "Alpha.AddIn");
  CreateReader();
  // A would load at start-up according to the machine, but the machine only completes a list that
  // the user's entries have begun. Without such entries there is no list at all.
  EXPECT_FALSE(ThisApp->CAD_AddIns("C:\\SW\\", false, true));
}

TEST_F(CadAddInsTest, StartUpAddInsAreLoadedOnceAndTheOwnAddInIsWokenWhenLoadedBefore) {
  RegisterAddIns();
  ComAddIn(kClsSW4NRV_CLSID, 1, "NrvSWAddIn", "C:\\SW\\own.dll", "NrvSWAddIn.clsSW4NRV");
  UserStartUp(kClsSW4NRV_CLSID, "1");
  CreateReader();
  StartLibrary();
  // Tells the session double that the own add-in is loaded already, which is what decides between
  // waking and loading it.
  AppSession().loadedClassIds = {kClsSW4NRV_CLSID};
  ThisApp->CAD_LoadStartUpAddIns();
  // Loading follows the order of the start-up list, so the user's B comes before the machine's A.
  // App1 is left out because it has no existing library, and the own add-in because it is woken
  // instead.
  EXPECT_EQ(JournalOf("LoadAddIn2"),
            (std::vector<std::string>{"LoadAddIn2 C:\\b.dll", "LoadAddIn2 C:\\SW\\addins\\a.dll"}));
  EXPECT_EQ(JournalOf("WakeUpAddIn"), (std::vector<std::string>{"WakeUpAddIn NrvSWAddIn"}));
  // A second call finds the work marked as done and loads nothing more.
  ThisApp->CAD_LoadStartUpAddIns();
  EXPECT_EQ(JournalOf("LoadAddIn2").size(), 2u);
}

TEST_F(CadAddInsTest, TheOwnAddInLoadedNowShowsTheCadWindowAsConfigured) {
  ComAddIn(kClsSW4NRV_CLSID, 1, "NrvSWAddIn", "C:\\SW\\own.dll", "NrvSWAddIn.clsSW4NRV");
  // Unlike in the test before, the session double is not told that the own add-in is loaded, so
  // this time it goes through LoadAddIn2 and is not woken.
  UserStartUp(kClsSW4NRV_CLSID, "1");
  CreateReader();
  StartLibrary();
  platform::win::WindowSpec details;
  details.title = "SOLIDWORKS";
  const auto window = platform::win::CreateSimulatedWindow(details);
  AppSession().window = window;
  // The option is held as the text "3" and must reach the window as the show state 3, checked at
  // the end.
  Connection().config["SolidWorks|ApplicationShowOptions"] = platform::automation::Variant("3");
  ThisApp->CAD_LoadStartUpAddIns();
  EXPECT_EQ(JournalOf("LoadAddIn2"), (std::vector<std::string>{"LoadAddIn2 C:\\SW\\own.dll"}));
  EXPECT_TRUE(JournalOf("WakeUpAddIn").empty());
  EXPECT_EQ(JournalOf("ConfigValue ApplicationShowOptions").size(), 1u);
  EXPECT_EQ(platform::win::ShowStateOf(window), 3);
}

}  // namespace
}  // namespace nrvtest
