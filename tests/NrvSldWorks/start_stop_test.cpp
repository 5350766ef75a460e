// Start and stop of the Norvane-side library: no connection object of its own, the registry
// reader with its root keys, SolidWorks' registration, and the log complete in the interim file.
#include <gtest/gtest.h>

#include "NrvSldWorks/nrvsldworks_fixture.h"
#include "app/mdlAppMainFuncs.h"

namespace {

using namespace nrvsw;

// Takes the library through Start and Finish on the fixture's simulated machine and compares the
// globals while it runs, the globals after it ends, and the log text left behind. Registry entries
// are written before Start, because the SolidWorks class id and program are picked up there and
// emptied again by Finish. The tests work on process-wide state, so each one ends with Finish. The
// log file is read only after Finish.
class StartStopTest : public nrvtest::NrvSldWorksTest {};

TEST_F(StartStopTest, StartsWithoutConnectionAndStopsIntoTheInterimLog) {
  RegisterSolidWorks(kSwClsid, "C:\\SW\\SLDWORKS.exe /automation");
  ThisApp->Start();
  EXPECT_EQ(gConnectType, 1);
  EXPECT_EQ(ThisApp->Path(), kFolder);
  EXPECT_TRUE(connections.empty());
  EXPECT_EQ(gNRV4CAD3D, nullptr);
  ASSERT_NE(gSldWorks4EDM, nullptr);
  for (const auto& object : {RegistryAccess, RegClassesRoot, RegLocalMachine, RegCurrentUser}) {
    EXPECT_NE(object, nullptr);
  }
  EXPECT_EQ(detail::AppGlobals().CAD_CLSID.String, kSwClsid);
  EXPECT_EQ(detail::AppGlobals().gCadExeFile, "C:\\SW\\SLDWORKS.exe /automation");

  ThisApp->Finish();
  // Only the four dialogs of this library are unloaded; then the session ends.
  EXPECT_EQ(JournalOf("Unload "),
            (std::vector<std::string>{"Unload frmSwModelViews", "Unload frmSwModelConfigs",
                                      "Unload frmSwDocTemplates", "Unload frmSwSheetFormat"}));
  EXPECT_EQ(journal->back(), "session ended");
  for (const auto& object : {RegistryAccess, RegClassesRoot, RegLocalMachine, RegCurrentUser}) {
    EXPECT_EQ(object, nullptr);
  }
  EXPECT_EQ(detail::AppGlobals().CAD_CLSID.String, "");
  EXPECT_EQ(detail::AppGlobals().gCadExeFile, "");
  EXPECT_EQ(gConnectType, 0);
  EXPECT_EQ(gLibFolder, "");

  const std::string log = FileText(kInterimLog);
  const auto begin = log.find("*** LOG BEGIN ***");
  const auto banner = log.find("DLL-File=C:\\Program Files\\Norvane\\NrvSldWorks");
  const auto end = log.find("*** LOG END ***");
  // A text that is missing gives npos, the largest position. Without these asserts the comparison
  // of banner and end would pass for a log that has no end mark.
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(banner, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  EXPECT_LT(begin, banner);
  EXPECT_LT(banner, end);
  EXPECT_NE(log.find("NORVANE SolidWorks OXA"), std::string::npos);
}

TEST_F(StartStopTest, ASecondStartChangesNothingAndARestartRunsInFull) {
  ThisApp->Start();
  // The number of buffered log lines is the measure here: a second start must not add even one
  // line, nor put another session object in place of the first.
  const int lines = App_LogBufferCount();
  const auto session = gSldWorks4EDM;
  OnAppStart();
  EXPECT_EQ(App_LogBufferCount(), lines);
  EXPECT_EQ(gSldWorks4EDM, session);

  // Set by hand so that the check after the restart can show that neither Finish nor the second
  // Start resets it.
  detail::AppGlobals().gStartUpAddInsLoaded = true;
  ThisApp->Finish();
  ThisApp->Start();
  EXPECT_EQ(ThisApp->Path(), kFolder);
  EXPECT_NE(gSldWorks4EDM, nullptr);
  EXPECT_TRUE(detail::AppGlobals().gStartUpAddInsLoaded);  // handled once per run
  ThisApp->Finish();
  const std::string log = FileText(kInterimLog);
  // The first and the last position differ only if the mark occurs at least twice, so the second
  // run added to the file of the first. With no mark at all both are npos and the check fails.
  EXPECT_NE(log.find("*** LOG BEGIN ***"), log.rfind("*** LOG BEGIN ***"));
}

TEST_F(StartStopTest, SolidWorksRegistrationIsTakenOnlyWithAClassIdInBraces) {
  struct Case {
    const char* clsid;
    const char* program;
    const char* takenClsid;
    const char* takenProgram;
  };
  const Case cases[] = {
      {nullptr, nullptr, "", ""},                   // SolidWorks not registered
      {"SldWorks-Class", "C:\\SW\\x.exe", "", ""},  // no GUID: LocalServer32 not read
      {kSwClsid, "", kSwClsid, ""},                 // no program registered
      {kSwClsid, "C:\\SW\\SLDWORKS.exe", kSwClsid, "C:\\SW\\SLDWORKS.exe"},
  };
  for (const auto& c : cases) {
    // The loop removes nothing from the registry between cases, so the case without a registration
    // has to stay first.
    if (c.clsid) RegisterSolidWorks(c.clsid, c.program);
    // Writes the program under the class id without braces as well, so that an empty gCadExeFile
    // means the entry was passed over and not that it was absent.
    if (c.clsid && std::string(c.clsid) != kSwClsid) {
      platform::win::Registry::Machine().SetText(
          std::string("HKEY_CLASSES_ROOT\\CLSID\\") + c.clsid + "\\LocalServer32", "", c.program);
    }
    ThisApp->Start();
    EXPECT_EQ(detail::AppGlobals().CAD_CLSID.String, c.takenClsid) << (c.clsid ? c.clsid : "-");
    EXPECT_EQ(detail::AppGlobals().gCadExeFile, c.takenProgram) << (c.clsid ? c.clsid : "-");
    EXPECT_NE(gSldWorks4EDM, nullptr);  // the library started whatever the registry holds
    ThisApp->Finish();
  }
}

}  // namespace
