// The KVX publisher loaded by SolidWorks from its own library: publishing directly after a set-up,
// its enabled answer, and its dialog filled, confirmed, cancelled and timed out by keystrokes.
#include <gtest/gtest.h>

#include <algorithm>

#include "kvx/publisher_world.h"
#include "platform/kvx/KvxDialog.h"
#include "platform/win/Disk.h"

namespace {

namespace kvx = platform::kvx;
namespace win = platform::win;

// Substring match, used on file contents where the other lines are of no interest. `Noted` below
// compares whole journal lines instead, so "Confirm C:\\Out\\Bracket.kvx" cannot be satisfied by a
// "Confirmed ..." line.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}
bool Noted(const std::string& line) {
  const auto& journal = kvx::PublisherJournal();
  return std::find(journal.begin(), journal.end(), line) != journal.end();
}

// googletest builds a new fixture object for each test, so each test gets a `world` of its own,
// with its own SolidWorks process and publisher.
class PublisherTest : public ::testing::Test {
 protected:
  nrvtest::PublisherWorld world;
};

TEST_F(PublisherTest, AfterASetUpRunWritesTheFileDirectlyAndForgetsTheSetUp) {
  ASSERT_NE(world.publisher, nullptr);
  auto doc = world.Open("C:\\Work\\Frame.sldasm", 2);
  ASSERT_NE(doc, nullptr);
  world.publisher->SetUp(world.app, doc, "C:\\Out\\Frame.kvx");
  world.publisher->Run();
  const std::string text = world.ws.ReadFile("C:\\Out\\Frame.kvx");
  EXPECT_TRUE(Contains(text, "Path=C:\\Work\\Frame.sldasm\r\n")) << text;
  EXPECT_TRUE(Contains(text, "Type=Assembly\r\n")) << text;
  EXPECT_TRUE(Contains(text, "Configuration=")) << text;
  EXPECT_TRUE(Contains(text, "Component=")) << text;
  EXPECT_TRUE(Contains(text, "Way=direct\r\n")) << text;
  EXPECT_TRUE(Contains(text, "Time=2026-01-05 09:00:00\r\n")) << text;
  // The direct way must leave no dialog behind; this also makes sure that the dialog of the second
  // run below is a new one.
  EXPECT_EQ(win::FindWindowA(nullptr, kvx::kDialogTitle), 0);

  // The set-up is gone: the next run opens the dialog, which closes when nothing arrives.
  world.publisher->Run();
  EXPECT_TRUE(Noted("Dialog closed timed out"));
}

TEST_F(PublisherTest, ADrawingNamesItsSheets) {
  auto doc = world.Open("C:\\Work\\Frame.slddrw", 3);
  ASSERT_NE(doc, nullptr);
  world.publisher->SetUp(world.app, doc, "C:\\Out\\Frame.kvx");
  world.publisher->Run();
  const std::string text = world.ws.ReadFile("C:\\Out\\Frame.kvx");
  // One string spans both lines on purpose: it matches only when the title follows the type
  // directly, with nothing between them.
  EXPECT_TRUE(Contains(text, "Type=Drawing\r\nTitle=")) << text;
  EXPECT_TRUE(Contains(text, "Sheet=")) << text;
}

TEST_F(PublisherTest, AnEmptyOrUnwritableTargetWritesNothing) {
  auto doc = world.Open("C:\\Work\\Bracket.sldprt", 1);
  // Two ways to have no usable target: no path at all, and a path whose folder was never made.
  // `Run` has to come back from both.
  for (const char* target : {"", "C:\\NoSuchFolder\\Bracket.kvx"}) {
    world.publisher->SetUp(world.app, doc, target);
    world.publisher->Run();
    // This path is checked in both passes but can only tell something about the second target. For
    // the empty one the journal check below does the work: no entry may start with "File ".
    EXPECT_FALSE(win::TheDisk().Exists("C:\\NoSuchFolder\\Bracket.kvx"));
    EXPECT_FALSE(std::any_of(kvx::PublisherJournal().begin(), kvx::PublisherJournal().end(),
                             [](const std::string& l) { return l.rfind("File ", 0) == 0; }));
  }
}

// The three answers differ by one change each: no document, then an open one, then the same
// document with publishing switched off. Enabled is tested as non-zero, not as a particular
// number.
TEST_F(PublisherTest, EnabledWhileADocumentIsActiveAndPublishingIsNotSwitchedOff) {
  EXPECT_EQ(world.publisher->Enabled(), 0);
  world.Open("C:\\Work\\Bracket.sldprt", 1);
  EXPECT_NE(world.publisher->Enabled(), 0);
  kvx::PublisherSettings().publishingOff = true;
  EXPECT_EQ(world.publisher->Enabled(), 0);
}

class PublisherDialogTest : public PublisherTest {
 protected:
  // The base fixture has already started SolidWorks when this body runs. The process scope ends
  // with the constructor, so `RunInSolidWorks` has to enter it again. With the main window in
  // front, the keystrokes have a defined window to go to before a dialog opens.
  PublisherDialogTest() {
    world.Open("C:\\Work\\Bracket.sldprt", 1);
    win::ProcessContextScope inSolidWorks(world.sw->ProcessId());
    win::SetForegroundWindow(world.sw->MainWindow());
  }
  // Returns only after the dialog has closed, so keystrokes must be scheduled with `TypeLater`
  // before this call; afterwards they would come too late for the dialog.
  void RunInSolidWorks() {
    win::ProcessContextScope inSolidWorks(world.sw->ProcessId());
    world.publisher->Run();
  }
};

TEST_F(PublisherDialogTest, KeysFillTheFileNameAndEnterWritesItAResultWindowStaysInFront) {
  world.TypeLater(500, "C:\\Out\\Bracket.kvx{ENTER}");
  RunInSolidWorks();
  EXPECT_TRUE(Contains(world.ws.ReadFile("C:\\Out\\Bracket.kvx"), "Way=dialog\r\n"));
  EXPECT_EQ(win::FindWindowA(nullptr, kvx::kDialogTitle), 0);
  auto result = win::FindWindowA(nullptr, kvx::kResultTitle);
  ASSERT_NE(result, 0);
  EXPECT_EQ(win::GetForegroundWindow(), result);
  EXPECT_TRUE(Noted("Dialog closed written"));
}

TEST_F(PublisherDialogTest, AnExistingFileIsOverwrittenOnlyAfterYes) {
  world.ws.WriteFile("C:\\Out\\Bracket.kvx", "old");
  world.TypeLater(500, "C:\\Out\\Bracket.kvx{ENTER}");
  // Half a second after the file name, so these keys meet the question about overwriting and not
  // the dialog. No has the focus at first; {LEFT} moves it to Yes before {ENTER} confirms.
  world.TypeLater(1000, "{LEFT}{ENTER}");
  RunInSolidWorks();
  EXPECT_TRUE(Noted("Confirm C:\\Out\\Bracket.kvx"));
  EXPECT_TRUE(Noted("Confirmed Yes"));
  EXPECT_TRUE(Contains(world.ws.ReadFile("C:\\Out\\Bracket.kvx"), "Way=dialog"));
}

TEST_F(PublisherDialogTest, NoIsFocusedFirstAndKeepsTheExistingFile) {
  world.ws.WriteFile("C:\\Out\\Bracket.kvx", "old");
  world.TypeLater(500, "C:\\Out\\Bracket.kvx{ENTER}");
  world.TypeLater(1000, "{ENTER}");  // No: back in the dialog
  // Answering No does not end the run. Without this key the dialog would stay open until its
  // time-out and the journal would not say "cancelled".
  world.TypeLater(1500, "{ESC}");
  RunInSolidWorks();
  EXPECT_TRUE(Noted("Confirmed No"));
  EXPECT_TRUE(Noted("Dialog closed cancelled"));
  EXPECT_EQ(world.ws.ReadFile("C:\\Out\\Bracket.kvx"), "old");
}

// "%{F4}" is Alt+F4 in the notation of SendKeys. Both passes type a complete file name first, so a
// missing file is due to the cancelling and not to an empty field.
TEST_F(PublisherDialogTest, EscapeOrAltF4CancelsWithoutWriting) {
  for (const char* cancel : {"{ESC}", "%{F4}"}) {
    world.TypeLater(500, std::string("C:\\Out\\Bracket.kvx") + cancel);
    RunInSolidWorks();
    EXPECT_FALSE(win::TheDisk().Exists("C:\\Out\\Bracket.kvx")) << cancel;
    EXPECT_EQ(win::FindWindowA(nullptr, kvx::kDialogTitle), 0);
  }
  // Alt+F4 must have been taken by the dialog; had it reached the main window, SolidWorks would
  // have ended, as the last test shows.
  EXPECT_TRUE(world.sw->IsRunning());
}

TEST_F(PublisherDialogTest, ADialogThatReceivesNothingClosesAfterTheTimeOut) {
  kvx::PublisherSettings().dialogTimeoutMillis = 30000;
  const auto start = world.runtime.Clock().TickMillis();
  world.TypeLater(20000, "x");  // a key restarts the time-out
  RunInSolidWorks();
  EXPECT_TRUE(Noted("Dialog closed timed out"));
  // The key arrives at 20000 ms and the full 30000 ms start again from there: 20000 + 30000 =
  // 50000. Without the restart the dialog would have closed at 30000.
  EXPECT_EQ(world.runtime.Clock().TickMillis() - start, 50000);
}

// No dialog is open here, so the keys go to the window that the constructor put in front, the main
// window.
TEST_F(PublisherDialogTest, AltF4ReachingSolidWorksMainWindowEndsSolidWorks) {
  win::SendKeys("%{F4}", true);
  EXPECT_FALSE(world.sw->IsRunning());
}

}  // namespace
