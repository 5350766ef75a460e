// SolidWorks add-ins, the call into the add-in from outside, macros and the front window.
#include <gtest/gtest.h>

#include "app/mdlAppGlobals.h"
#include "app/mdlAppGlobals_state.h"
#include "platform/win/AppActivate.h"
#include "session/session_fixture.h"

namespace {

using namespace nrvsw;
using platform::automation::ObjectRef;
using platform::automation::Variant;

// Checks how the session loads, unloads and calls add-ins, runs macros and brings SolidWorks to
// the front. The application double writes its calls into the shared journal, so an empty journal
// proves that SolidWorks was not asked, and -2 is the answer for that. The constructor attaches
// the double and empties the journal, which lets a test compare it as a whole. Tests that need a
// simulated process or no application at all first release this session and reset the global one,
// then make their own.
class AddInsTest : public nrvtest::SessionTest {
 protected:
  AddInsTest() {
    AppInitTexts();
    // Set after AppInitTexts, so that these wordings stand whatever it fills in.
    ThisApp->SetText(357, "geladen");
    ThisApp->SetText(358, "schon geladen");
    ThisApp->SetText(359, "nicht geladen");
    ThisApp->SetText(287, "Fehler");
    app = std::make_shared<nrvtest::CadAppDouble>(journal);
    session = &NewSession();
    session->SetSession(app);
    // Entries left by attaching the application must not count in the tests, which compare the
    // complete journal.
    journal->clear();
  }
  // The add-in list of the application core, read already.
  static void KnownAddIns(std::vector<CAD_AddIn> addIns) {
    auto& state = detail::AppGlobals();
    state.gAllAddIns = std::move(addIns);
    // With the flag set, the lookups work on the entries given here.
    state.gAllAddInsRead = true;
  }
  // The program id serves as list key too. An empty file stands for an add-in that is registered
  // without a library.
  static CAD_AddIn AddIn(const std::string& progId, const std::string& clsid,
                         const std::string& file) {
    CAD_AddIn addIn;
    addIn.key = progId;
    addIn.ProgID = progId;
    addIn.IsCOM = true;
    addIn.CLSID.String = clsid;
    addIn.InProcServer32 = file;
    return addIn;
  }
  std::shared_ptr<nrvtest::CadAppDouble> app;
  clsSldWorks4EDM* session = nullptr;
};

TEST_F(AddInsTest, LoadAddIn2AnswersSolidWorksAndLogsFailuresAlways) {
  ThisApp->SetLogMode(8 | 16 | 256);  // hidden messages not logged
  struct Case {
    std::int32_t answer;
    std::string message;
    bool logged;
  };
  // Answers 0 and 2 both count as loaded and are only hidden messages. For -1 the error text
  // follows two separators after the message, so its line differs from that of answer 1 and each
  // is counted once.
  for (const Case& c :
       {Case{0, "geladen", false}, Case{2, "schon geladen", false}, Case{1, "nicht geladen", true},
        Case{-1, "nicht geladen" + nrvtest::kSep + nrvtest::kSep + "Fehler", true}}) {
    app->loadAnswer = c.answer;
    EXPECT_EQ(session->LoadAddIn2("C:\\AddIns\\tool.dll"), c.answer);
    const std::string line = nrvtest::Fields(
        {"mdlswSession.SW_LoadAddIn2", "tool.dll:", c.message, "", "[C:\\AddIns\\tool.dll]\r\n"});
    EXPECT_EQ(LogCount(line), c.logged ? 1u : 0u) << c.answer;
  }
  // Adding 32 turns the hidden messages on, and now the successful load leaves its line as well.
  ThisApp->SetLogMode(8 | 16 | 32 | 256);
  app->loadAnswer = 0;
  session->LoadAddIn2("C:\\AddIns\\tool.dll");
  EXPECT_EQ(LogCount(nrvtest::Fields({"mdlswSession.SW_LoadAddIn2", "tool.dll:", "geladen"})), 1u);
}

TEST_F(AddInsTest, WithoutSolidWorksTheAddInCallsAnswerNotAsked) {
  session->ReleaseSession();
  journal->clear();
  // Failures are logged even in this mode, so the missing line below shows that -2 is not treated
  // as a failed load.
  ThisApp->SetLogMode(8 | 16 | 256);
  EXPECT_EQ(session->LoadAddIn2("C:\\AddIns\\tool.dll"), -2);
  EXPECT_EQ(session->UnLoadAddIn2("C:\\AddIns\\tool.dll"), -2);
  EXPECT_TRUE(journal->empty());
  EXPECT_EQ(LogCount("tool.dll:"), 0u);
}

TEST_F(AddInsTest, ASolidWorksLostDuringTheLoadIsTold) {
  session->ReleaseSession();
  gSldWorks4EDM.reset();
  const auto sw = platform::sldworks::SolidWorksProcess::Start();
  auto& attached = NewSession();
  attached.SetSession(sw->App());
  // The process ends after the session has taken hold of its application, so the loss only shows
  // when the load is tried.
  sw->Die();
  ThisApp->SetText(356, "SolidWorks verloren");
  EXPECT_EQ(attached.LoadAddIn2("C:\\AddIns\\tool.dll"), -2);
  // The session lets go of the dead application, and the log names the loss in place of a load
  // result.
  EXPECT_EQ(attached.Session(), nullptr);
  EXPECT_EQ(LogCount(nrvtest::Fields(
                {"tool.dll:", "", "", "SolidWorks verloren", "", "[C:\\AddIns\\tool.dll]\r\n"})),
            1u);
}

TEST_F(AddInsTest, UnLoadAddIn2ChoosesItsMessageByTheAnswer) {
  app->unloadAnswer = -1;
  EXPECT_EQ(session->UnLoadAddIn2("C:\\AddIns\\tool.dll"), -1);
  EXPECT_EQ(LogCount(nrvtest::Fields({"tool.dll:",
                                      "Add-In could not be unloaded due to some error "
                                      "condition."})),
            1u);
  // The call reaches SolidWorks once and is not repeated after the error.
  EXPECT_EQ(*journal, std::vector<std::string>{"UnloadAddIn C:\\AddIns\\tool.dll"});
}

TEST_F(AddInsTest, ByIdentifierAnUnknownAddInOrOneWithoutFileIsNotAsked) {
  KnownAddIns(
      {AddIn("Tool.AddIn", "{11111111-1111-1111-1111-111111111111}", "C:\\AddIns\\tool.dll"),
       AddIn("Empty.AddIn", "{22222222-2222-2222-2222-222222222222}", "")});
  // An unknown name and an entry without file both end before SolidWorks is called, since the call
  // needs the path of a library.
  EXPECT_EQ(session->LoadAddIn("Unknown.AddIn"), -2);
  EXPECT_EQ(session->LoadAddIn("Empty.AddIn"), -2);
  EXPECT_EQ(session->UnLoadAddIn("Unknown.AddIn"), -2);
  EXPECT_TRUE(journal->empty());
  // The program id is turned into the file of the entry, and it is this path that SolidWorks
  // receives.
  EXPECT_EQ(session->LoadAddIn("Tool.AddIn"), 0);
  EXPECT_EQ(session->UnLoadAddIn("Tool.AddIn"), 0);
  EXPECT_EQ(*journal, (std::vector<std::string>{"LoadAddIn C:\\AddIns\\tool.dll",
                                                "UnloadAddIn C:\\AddIns\\tool.dll"}));
}

TEST_F(AddInsTest, TheAddInNeverUnloadsItselfInsideSolidWorks) {
  KnownAddIns({AddIn("NrvSWAddIn.clsSW4NRV", kClsSW4NRV_CLSID, "C:\\Norvane\\NrvSWAddIn.dll")});
  session->SetIsAddInSession(true);
  // Found by class id here, not by the key of the entry. The answer is 0 as for a done unload,
  // although nothing was called.
  EXPECT_EQ(session->UnLoadAddIn(kClsSW4NRV_CLSID), 0);
  EXPECT_TRUE(journal->empty());
  session->SetIsAddInSession(false);
  // Both flags are put to false, so the second half runs as an outside program and the unload goes
  // through.
  detail::Session().IsAddIn = false;
  EXPECT_EQ(session->UnLoadAddIn(kClsSW4NRV_CLSID), 0);
  EXPECT_EQ(*journal, std::vector<std::string>{"UnloadAddIn C:\\Norvane\\NrvSWAddIn.dll"});
}

TEST_F(AddInsTest, IsCOMAddInLoadedHandsTheOwnAddInsObjectToTheSessionByExactClassId) {
  const auto callbacks = std::make_shared<nrvtest::AddInCallbacksDouble>(journal);
  app->addInObject = callbacks;
  app->loaded = true;
  std::string lower = kClsSW4NRV_CLSID;
  // The cast to unsigned char is needed because tolower is undefined for negative values. The
  // class id must contain capital letters, or this copy would equal it.
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_TRUE(session->IsCOMAddInLoaded(lower));
  // The add-in is reported as loaded in either spelling, but only the exact class id makes the
  // session keep its object.
  EXPECT_EQ(session->AddInObject(), nullptr);
  EXPECT_TRUE(session->IsCOMAddInLoaded(kClsSW4NRV_CLSID));
  EXPECT_EQ(session->AddInObject(), ObjectRef(callbacks));
  EXPECT_EQ(session->AddIn(), ObjectRef(callbacks));
}

TEST_F(AddInsTest, CallBackAddInLoadsTheAddInOnceAndCallsItInTheSameRun) {
  KnownAddIns({AddIn("NrvSWAddIn", kClsSW4NRV_CLSID, "C:\\Norvane\\NrvSWAddIn.dll")});
  app->addInObject = std::make_shared<nrvtest::AddInCallbacksDouble>(journal);
  gAccessKey = "key";
  std::string args = "a";
  EXPECT_EQ(session->CallBackAddIn("NrvSWAddIn", "MenuItem95", args), 7);
  // The argument is passed by reference. The second call sends on what the first one wrote back,
  // as the last journal entry shows.
  EXPECT_EQ(args, "written back");
  EXPECT_EQ(session->CallBackAddIn("NrvSWAddIn", "OPENDOC", args), 7);
  // Loading and fetching the object happen once; the second call uses the object the session
  // already holds. The access key goes first in both calls.
  EXPECT_EQ(*journal, (std::vector<std::string>{"LoadAddIn C:\\Norvane\\NrvSWAddIn.dll",
                                                "GetAddInObject " + std::string(kClsSW4NRV_CLSID),
                                                "CallAddInFunc key MenuItem95 a",
                                                "CallAddInFunc key OPENDOC written back"}));
}

TEST_F(AddInsTest, CallBackAddInCallsNothingAndAnswersNotAskedWhereItMayNot) {
  std::string args;
  // With the object in place, a refusal below cannot come from a missing add-in.
  session->SetAddIn(std::make_shared<nrvtest::AddInCallbacksDouble>(journal));
  // The name is compared with its case, so the lower-case spelling is refused.
  EXPECT_EQ(session->CallBackAddIn("nrvswaddin", "OPENDOC", args), -2);
  session->SetIsAddInSession(true);
  EXPECT_EQ(session->CallBackAddIn("NrvSWAddIn", "OPENDOC", args), -2);
  // Taken back so that the revision alone decides the last refusal.
  session->SetIsAddInSession(false);
  detail::Session().RevisionNumber = "11.9";
  EXPECT_EQ(session->CallBackAddIn("NrvSWAddIn", "OPENDOC", args), -2);
  EXPECT_TRUE(journal->empty());
}

TEST_F(AddInsTest, MacrosRunOnlyOutsideTheAddInWithAllThreeNames) {
  // The empty module name is enough to refuse the macro before SolidWorks is called.
  EXPECT_FALSE(session->RunMacro("C:\\m.swp", "", "main"));
  EXPECT_TRUE(journal->empty());
  EXPECT_TRUE(session->RunMacro("C:\\m.swp", "Module1", "main"));
  EXPECT_EQ(*journal, std::vector<std::string>{"RunMacro C:\\m.swp Module1 main"});
  session->SetIsAddInSession(true);
  EXPECT_FALSE(session->RunMacro("C:\\m.swp", "Module1", "main"));
  // Still the one entry from the run above: inside the add-in nothing was started.
  EXPECT_EQ(journal->size(), 1u);
}

TEST_F(AddInsTest, FrontBringsTheMainWindowForwardByHandleAndTitle) {
  session->ReleaseSession();
  gSldWorks4EDM.reset();
  const auto sw = platform::sldworks::SolidWorksProcess::Start();
  // A second window, so that the right one has to be chosen among several.
  platform::win::CreateSimulatedWindow({"Other", "Notepad"});
  auto& attached = NewSession();
  attached.SetSession(sw->App());
  attached.Front();
  EXPECT_EQ(platform::win::GetForegroundWindow(), sw->MainWindow());
}

TEST_F(AddInsTest, FrontWithoutWindowAndTitleChangesNothing) {
  session->ReleaseSession();
  gSldWorks4EDM.reset();
  const auto other = platform::win::CreateSimulatedWindow({"Other", "Notepad"});
  // Put in front on purpose, so that a change by Front would be seen.
  platform::win::SetForegroundWindow(other);
  NewSession().Front();
  EXPECT_EQ(platform::win::GetForegroundWindow(), other);
  // The call still runs to its end and logs the handle 0 and the empty title it worked with.
  EXPECT_EQ(LogCount(nrvtest::Fields(
                {"mdlswSession.SW_Front[done <--]", "hWnd=\"0\"", "AppTitle=\"\"\r\n"})),
            1u);
}

}  // namespace
