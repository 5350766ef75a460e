// KVX publication on the example with the real NrvSWAddIn and the real publisher that SolidWorks
// loads at start-up: a part published directly, the drawing printed by PrintKVX.ini in OXAPATH
// and the automatic publication, as a person runs them through the host; the publication through
// the publisher's dialog on the virtual clock through the door, closing only what the call opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/example_host_setup.h"
#include "e2e/example_world_test.h"
#include "host/HostRun.h"
#include "platform/automation/Clock.h"
#include "platform/automation/DateTime.h"
#include "platform/automation/Format.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/win/Disk.h"
#include "platform/win/Processes.h"

namespace {

namespace fs = std::filesystem;
// The match is exact, so an expected text of several lines also proves that those lines stand
// directly below one another, with nothing in between.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// mkdtemp replaces the six X in the string's own buffer, so after the call the pattern is the path
// of the folder it made. The caller has to remove the folder. Failure throws because an ASSERT
// cannot be used in a function that returns a value.
fs::path ScratchFolder(const char* name) {
  std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  return pattern;
}

TEST(HostKvxTest, APersonPublishesThePartPrintsTheDrawingAndPublishesAutomatically) {
  nrvtest::PinnedRuntime runtime;
  const fs::path scratch = ScratchFolder("nrv-host-kvx");
  {
    // The stream lives only in this inner block: its end flushes and closes the script before
    // RunHost reads it.
    std::ofstream script(scratch / "kvx.txt");
    // The two files commands stand last because they show what the calls above them left in the
    // folders.
    script << "call PUBLISHKVX C:\\Work\\Example\\Plate.sldprt 0 \"\" C:\\Work\\KVX\\Plate.kvx\n"
              "# the delays do not matter for a drawing: it is always printed\n"
              "call PUBLISHKVX C:\\Work\\Example\\Frame.slddrw 0 \"\" C:\\Work\\KVX\\Frame.kvx "
              "2000 3000 500\n"
              "call ORXDPUBLISHKVX C:\\Work\\Example\\Plate.sldprt\n"
              "# no automatic target for assemblies: the publisher runs and writes nothing\n"
              "call ORXDPUBLISHKVX C:\\Work\\Example\\Frame.sldasm\n"
              "files C:\\Work\\KVX\n"
              "files C:\\Work\\KVX\\Auto\n";
  }
  std::istringstream terminal;
  std::ostringstream out;
  std::ostringstream err;
  const nrvhost::HostSetup setup = nrvtest::ExampleHostSetup(terminal);
  // EXPECT, not ASSERT: after a wrong exit code the checks below still report and the scratch
  // folder is still removed.
  EXPECT_EQ(nrvhost::RunHost({"script", (scratch / "kvx.txt").string()}, setup, out, err),
            nrvhost::kExitDone)
      << err.str() << out.str();
  const std::string text = out.str();

  // This call gives no delays and the part is published directly; with 2000 3000 500 after the
  // target, as in kPublishFrame, an assembly goes through the dialog.
  EXPECT_TRUE(Has(text,
                  "publisher: SetUp C:\\Work\\Example\\Plate.sldprt -> C:\\Work\\KVX\\Plate.kvx\n"
                  "publisher: Run direct C:\\Work\\KVX\\Plate.kvx\n"
                  "publisher: File C:\\Work\\KVX\\Plate.kvx\n"
                  "PUBLISHKVX answered 0 (done)\n"))
      << text;
  // PrintKVX.ini sends every sheet to the plotter as one job, into the target.
  EXPECT_TRUE(Has(text,
                  "print job 1: printer \"Plotter A3\", file C:\\Work\\KVX\\Frame.kvx\n"
                  "PUBLISHKVX answered 0 (done)\n"));
  // The script names only the source here, so the target does not come from the command line.
  EXPECT_TRUE(Has(
      text, "publisher: SetUp C:\\Work\\Example\\Plate.sldprt -> C:\\Work\\KVX\\Auto\\Part.kvx\n"));
  // The target after the arrow is empty. The answer follows the Run line at once, with no File
  // line between them, which shows that nothing was written.
  EXPECT_TRUE(Has(text,
                  "publisher: SetUp C:\\Work\\Example\\Frame.sldasm -> \n"
                  "publisher: Run direct \n"
                  "ORXDPUBLISHKVX answered 0 (done)\n"));
  // The files as the publisher and the spooler wrote them.
  EXPECT_TRUE(Has(text, "C:\\Work\\KVX\\Plate.kvx (")) << text;
  // The listing indents the file's lines by two blanks and ends them with a plain newline; the
  // dialog test reads the raw bytes and therefore expects CR LF without the indent.
  EXPECT_TRUE(Has(text, "  Path=C:\\Work\\Example\\Plate.sldprt\n  Type=Part\n"));
  EXPECT_TRUE(Has(text, "  Way=direct\n"));
  EXPECT_TRUE(Has(text, "C:\\Work\\KVX\\Frame.kvx ("));
  EXPECT_TRUE(Has(text,
                  "  Printer=Plotter A3\n  Document=C:\\Work\\Example\\Frame.slddrw\n  Copies=1\n"
                  "  Collate=False\n  Pages=3\n"));
  EXPECT_TRUE(Has(text, "C:\\Work\\KVX\\Auto\\Part.kvx ("));
  // With an error code remove_all does not throw, so a folder that cannot be removed does not fail
  // the test.
  std::error_code ec;
  fs::remove_all(scratch, ec);
}

constexpr const char* kFrame = "C:\\Work\\Example\\Frame.sldasm";

// These tests hold a HostWorld themselves instead of calling RunHost, so they can look at the open
// documents, the disk and the clock between commands.
class KvxDialogTest : public nrvtest::ExampleWorldTest {
 protected:
  // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test runs
  // on.
  static void Connect(nrvhost::HostWorld& world) {
    nrvhost::HostWorld::ProcessMessages();
    ASSERT_TRUE(world.HandOverNorvane());
  }
  static void OpenFrame(nrvhost::HostWorld& world) {
    platform::win::ProcessContextScope inSolidWorks(world.SolidWorks()->ProcessId());
    int errors = 0, warnings = 0;
    // Type 2 is SolidWorks' number for an assembly and has to fit the file; the empty
    // configuration name asks for no particular one.
    ASSERT_NE(world.SolidWorks()->App()->OpenDoc6(kFrame, 2, 0, "", errors, warnings), nullptr);
  }
  // In this format mm is the month and nn the minutes. An offset of 3 at 10:00:58 gives 10:01:01.
  static std::string LocalTime(std::int32_t secondsFromNow) {
    return platform::automation::Format(
        platform::automation::DateAdd("s", secondsFromNow, platform::automation::Now()),
        "yyyy-mm-dd hh:nn:ss");
  }
  static bool IsOpen(nrvhost::HostWorld& world, const std::string& path) {
    return world.SolidWorks()->App()->GetOpenDocumentByName(path) != nullptr;
  }
};

// The last two numbers show in the clock: the file is written 3000 ms after the start and the call
// ends 500 ms later. The 2000 adds nothing to that sum.
constexpr const char* kPublishFrame =
    "call PUBLISHKVX C:\\Work\\Example\\Frame.sldasm 0 \"\" C:\\Work\\KVX\\Frame.kvx 2000 3000 500";

TEST_F(KvxDialogTest,
       TheDialogIsFilledAtTheFillDelayClosedAfterTheCloseDelayAndTheOpenedDocumentClosedLast) {
  nrvhost::HostWorld world;
  Connect(world);
  // Without this precondition the closed document at the end would not show that the call closes
  // what it opened itself.
  ASSERT_FALSE(IsOpen(world, kFrame));
  // Taken before the command, because the command moves the clock on; 3 seconds are the 3000 ms of
  // kPublishFrame.
  const std::string filled = LocalTime(3);
  const std::int64_t start = platform::automation::CurrentClock().TickMillis();

  const std::string text = Command(world, kPublishFrame);
  // The text is not in order of time: the publisher's lines come first and the keys follow as a
  // block, although the path was typed before the file was written.
  EXPECT_TRUE(Has(text,
                  "publisher: Run dialog\n"
                  "publisher: Dialog opened\n"
                  "publisher: File C:\\Work\\KVX\\Frame.kvx\n"
                  "publisher: Dialog closed written\n"
                  "keys to \"KVX Publisher\": \"C:\\Work\\KVX\\Frame.kvx\" ENTER\n"
                  "keys to \"KVX Publisher - Result\": Alt+F4\n"
                  "PUBLISHKVX answered 0 (done)\n"))
      << text;
  // The door left the document open for the dialog: the publisher wrote the assembly, typed in at
  // the fill delay; the sender closed it after the close delay.
  ASSERT_TRUE(platform::win::TheDisk().Exists("C:\\Work\\KVX\\Frame.kvx"));
  const std::string kvx = platform::win::TheDisk().ReadBytes("C:\\Work\\KVX\\Frame.kvx");
  EXPECT_TRUE(Has(kvx, "Path=C:\\Work\\Example\\Frame.sldasm\r\nType=Assembly\r\n")) << kvx;
  EXPECT_TRUE(Has(kvx, "Way=dialog\r\nTime=" + filled + "\r\n")) << kvx;
  // Exactly 3500 ms, which can be compared for equality only because the clock is virtual.
  EXPECT_EQ(platform::automation::CurrentClock().TickMillis() - start, 3000 + 500);
  EXPECT_FALSE(IsOpen(world, kFrame));
}

TEST_F(KvxDialogTest, ADocumentOpenBeforeStaysOpenAndAnExistingFileIsConfirmed) {
  nrvhost::HostWorld world;
  Connect(world);
  OpenFrame(world);
  platform::win::TheDisk().MakeDirectory("C:\\Work\\KVX");
  // The file already at the target is what makes the publisher ask; the first dialog test has none
  // and sees no Confirm line.
  platform::win::TheDisk().WriteBytes("C:\\Work\\KVX\\Frame.kvx", "older");

  const std::string text = Command(world, kPublishFrame);
  EXPECT_TRUE(Has(text,
                  "publisher: Confirm C:\\Work\\KVX\\Frame.kvx\n"
                  "publisher: Confirmed Yes\n"
                  "publisher: File C:\\Work\\KVX\\Frame.kvx\n"))
      << text;
  // The confirmation needs LEFT before ENTER, and the publisher's answer to it above is Yes.
  EXPECT_TRUE(Has(text,
                  "keys to \"KVX Publisher\": \"C:\\Work\\KVX\\Frame.kvx\" ENTER\n"
                  "keys to \"KVX Publisher - Confirm\": LEFT ENTER\n"
                  "keys to \"KVX Publisher - Result\": Alt+F4\n"));
  // The old content was just "older", so this text proves that the file was replaced.
  EXPECT_TRUE(Has(platform::win::TheDisk().ReadBytes("C:\\Work\\KVX\\Frame.kvx"), "Way=dialog"));
  EXPECT_TRUE(IsOpen(world, kFrame));
}

// Counted from 0 at the file name, element 5 is the value after "1000 0". The first call leaves it
// out, the second sets it to 1.
TEST_F(KvxDialogTest, StartingTheDialogAloneClosesTheDocumentOnlyWhenElement5AsksForIt) {
  nrvhost::HostWorld world;
  Connect(world);
  OpenFrame(world);
  // Nobody fills the dialog: it closes when its time-out has passed.
  std::string text =
      Command(world, "call STARTPUBLISHKVXDIALOG C:\\Work\\Example\\Frame.sldasm 0 \"\" 1000 0");
  // No File line stands between opening and closing, so the timed-out dialog published nothing,
  // yet the call still answers 0.
  EXPECT_TRUE(Has(text,
                  "publisher: Dialog opened\npublisher: Dialog closed timed out\n"
                  "STARTPUBLISHKVXDIALOG answered 0 (done)\n"))
      << text;
  EXPECT_TRUE(IsOpen(world, kFrame));

  // Frame is still open from before, so with element 5 set the call closes even a document it did
  // not open, unlike PUBLISHKVX in the test above.
  text =
      Command(world, "call STARTPUBLISHKVXDIALOG C:\\Work\\Example\\Frame.sldasm 0 \"\" 1000 0 1");
  EXPECT_TRUE(Has(text, "STARTPUBLISHKVXDIALOG answered 0 (done)\n")) << text;
  EXPECT_FALSE(IsOpen(world, kFrame));
}

}  // namespace
