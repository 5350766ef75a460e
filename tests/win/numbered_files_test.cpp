// The runtime's numbered files: Windows-1252 with CR LF on the disk, and the runtime's errors.
#include "machine_fixture.h"
#include "platform/win/Disk.h"
#include "platform/win/FileAttributes.h"
#include "platform/win/FileStatements.h"
#include "platform/win/NumberedFiles.h"

namespace nrvtest {
namespace {

using namespace platform::win;

using NumberedFileTest = MachineTest;

TEST_F(NumberedFileTest, StuecklisteIsWrittenAndReadBackInWindows1252WithCrLf) {
  MkDir("C:\\Work");
  int out = FreeFile();
  Open("C:\\Work\\Stückliste.txt", OpenMode::Output, out);
  PrintLine(out, "Pos;Benennung;Maß");
  Print(out, "1;Welle Ø20;");
  PrintLine(out, "€ 3");
  PrintLine(out, "2;Ελλάδα");  // not in the code page: "?"
  Close(out);
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Work\\Stückliste.txt"),
            "Pos;Benennung;Ma\xDF\r\n1;Welle \xD8"
            "20;\x80 3\r\n2;??????\r\n");

  int in = FreeFile();
  Open("c:\\work\\STÜCKLISTE.TXT", OpenMode::Input, in);
  EXPECT_EQ(Lof(in), 46);
  EXPECT_EQ(LineInput(in), "Pos;Benennung;Maß");
  EXPECT_EQ(LineInput(in), "1;Welle Ø20;€ 3");
  EXPECT_EQ(LineInput(in), "2;??????");
  EXPECT_TRUE(Eof(in));
  EXPECT_EQ(ErrorOf([&] { LineInput(in); }), 62);
  Close(in);

  // Append goes on at the end.
  Open("C:\\Work\\Stückliste.txt", OpenMode::Append, out);
  PrintLine(out, "3;Stift");
  Close(out);
  EXPECT_EQ(FileLen("C:\\Work\\Stückliste.txt"), 55);
}

TEST_F(NumberedFileTest, LineInputEndsLinesAtCrOrCrLfOnly) {
  workspace_.WriteFile("C:\\lines.txt", "a\r\nb\rc\nd\r\n\r\ne\x1Aignored");
  Open("C:\\lines.txt", OpenMode::Input, 1);
  std::vector<std::string> lines;
  while (!Eof(1)) lines.push_back(LineInput(1));
  Close(1);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c\nd", "", "e"}));
}

// Lines read into one text of the caller's: each read replaces the whole text, a shorter line
// after a longer one included, and converts from the code page as the returning form does.
TEST_F(NumberedFileTest, LineInputIntoAReusedTextGivesEachLineWhole) {
  workspace_.WriteFile("C:\\lines.txt",
                       "Ma\xDF"
                       "einheit \x80 lang\r\n\xD6l\r\n\r\nc\nd\x1A"
                       "after");
  Open("C:\\lines.txt", OpenMode::Input, 1);
  std::vector<std::string> lines;
  std::string line = "left over";
  while (!Eof(1)) {
    LineInput(1, line);
    lines.push_back(line);
  }
  EXPECT_EQ(ErrorOf([&] { LineInput(1, line); }), 62);
  Close(1);
  EXPECT_EQ(lines, (std::vector<std::string>{"Maßeinheit € lang", "Öl", "", "c\nd"}));
}

TEST_F(NumberedFileTest, FileNumbersAndModesRaiseTheRuntimesErrors) {
  workspace_.WriteFile("C:\\in.txt", "x\r\n");
  EXPECT_EQ(FreeFile(), 1);
  EXPECT_EQ(FreeFile(1), 256);
  Open("C:\\in.txt", OpenMode::Input, 1);
  EXPECT_EQ(FreeFile(), 2);
  struct Case {
    const char* what;
    std::function<void()> step;
    int error;
  };
  std::vector<Case> cases = {
      {"number in use", [] { Open("C:\\other.txt", OpenMode::Output, 1); }, 55},
      {"number out of range", [] { Open("C:\\other.txt", OpenMode::Output, 512); }, 52},
      {"number not open", [] { PrintLine(7, "x"); }, 52},
      {"print to input", [] { PrintLine(1, "x"); }, 54},
      {"missing file", [] { Open("C:\\none.txt", OpenMode::Input, 2); }, 53},
      {"missing folder", [] { Open("C:\\None\\a.txt", OpenMode::Output, 2); }, 76},
      {"folder as file", [] { Open("C:\\", OpenMode::Output, 2); }, 75},
      {"bad name", [] { Open("C:\\a?.txt", OpenMode::Output, 2); }, 52},
      {"write while open", [] { Open("C:\\IN.TXT", OpenMode::Output, 2); }, 55},
      {"kill while open", [] { Kill("C:\\in.txt"); }, 55},
      {"rename while open", [] { Name("C:\\in.txt", "C:\\in2.txt"); }, 55},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorOf(c.step), c.error);
  }
  // Reading under a second number is allowed.
  Open("C:\\in.txt", OpenMode::Input, 2);
  EXPECT_EQ(LineInput(2), "x");
  Open("C:\\out.txt", OpenMode::Output, 3);
  EXPECT_EQ(ErrorOf([] { LineInput(3); }), 54);
  CloseAll();
  EXPECT_FALSE(IsFileNumberOpen(1));
  Close(9);  // not open: nothing happens
  for (int n = 1; n <= 255; ++n) Open("C:\\in.txt", OpenMode::Input, n);
  EXPECT_EQ(ErrorOf([] { FreeFile(); }), 67);
  CloseAll();
}

TEST_F(NumberedFileTest, AnOpenOutputFileIsLockedAgainstOtherParties) {
  {
    PartyScope addIn(10);
    Open("X:\\log.txt", OpenMode::Append, 1);
    PrintLine(1, "line");
  }
  {
    PartyScope other(20);
    EXPECT_FALSE(IsFileNumberOpen(1));  // its own runtime, its own numbers
    EXPECT_EQ(ErrorOf([] { Open("\\\\fileserver\\cad\\LOG.txt", OpenMode::Output, 1); }), 70);
    EXPECT_EQ(ErrorOf([] { Kill("X:\\log.txt"); }), 70);
    Open("X:\\log.txt", OpenMode::Input, 1);  // reading is fine
    EXPECT_EQ(LineInput(1), "line");
    Close(1);
  }
  {
    PartyScope addIn(10);
    EXPECT_EQ(ErrorOf([] { Kill("X:\\log.txt"); }), 55);  // open under #1 of its own runtime
    Close(1);
  }
  PartyScope other(20);
  Open("X:\\log.txt", OpenMode::Output, 1);
  Close(1);
  SetAttr("X:\\log.txt", vbattr::kReadOnly);
  EXPECT_EQ(ErrorOf([] { Open("X:\\log.txt", OpenMode::Append, 1); }), 75);
}

// A file open for appending marks every write: the time of the write and the archive bit, under
// whichever case of its name it was opened.
TEST_F(NumberedFileTest, EachWriteToAnAppendedFileSetsItsTimeAndArchiveBit) {
  MkDir("C:\\Logs");
  TheDisk().WriteBytes("C:\\Logs\\Trace.txt", "a\r\n");
  SetAttr("C:\\Logs\\Trace.txt", attr::kNormal);
  const int out = FreeFile();
  Open("c:\\LOGS\\trace.TXT", OpenMode::Append, out);
  runtime_.Clock().AdvanceMillis(60 * 1000);
  PrintLine(out, "b");
  EXPECT_EQ(GetAttr("C:\\Logs\\Trace.txt"), attr::kArchive);
  const double firstWrite = FileDateTime("C:\\Logs\\Trace.txt");
  Close(out);
  SetAttr("C:\\Logs\\Trace.txt", attr::kNormal);
  Open("C:\\Logs\\Trace.txt", OpenMode::Append, out);
  runtime_.Clock().AdvanceMillis(60 * 1000);
  PrintLine(out, "c");
  Close(out);
  EXPECT_EQ(GetAttr("C:\\Logs\\Trace.txt"), attr::kArchive);
  EXPECT_NEAR(FileDateTime("C:\\Logs\\Trace.txt") - firstWrite, 1.0 / 24 / 60, 1e-9);
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Logs\\Trace.txt"), "a\r\nb\r\nc\r\n");
}

// The file stays open across the lines of one log: each line is in the file as soon as it is
// written (a crash loses none), and each write sets the time anew.
TEST_F(NumberedFileTest, EachLineOfAnOpenFileIsInTheFileAtOnceWithItsTime) {
  MkDir("C:\\Logs");
  const int out = FreeFile();
  Open("C:\\Logs\\Größe.log", OpenMode::Append, out);
  PrintLine(out, "Übergangsstück Maß=42");
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Logs\\Größe.log"),
            "\xDC"
            "bergangsst\xFC"
            "ck Ma\xDF=42\r\n");
  const double firstWrite = FileDateTime("C:\\Logs\\Größe.log");
  runtime_.Clock().AdvanceMillis(2 * 60 * 1000);
  Print(out, "a\xFF");
  EXPECT_EQ(Lof(out), 25);
  EXPECT_NEAR(FileDateTime("C:\\Logs\\Größe.log") - firstWrite, 2.0 / 24 / 60, 1e-9);
  Close(out);
  EXPECT_EQ(TheDisk().ReadBytes("C:\\Logs\\Größe.log"),
            "\xDC"
            "bergangsst\xFC"
            "ck Ma\xDF=42\r\na?");
}

// The time of a write may reach the host file later, but never over a time set after the write,
// and a file closed without a time asked for keeps its last write's time.
TEST_F(NumberedFileTest, ATimeSetWhileTheFileIsOpenStandsUntilTheNextWrite) {
  MkDir("C:\\Logs");
  const int out = FreeFile();
  Open("C:\\Logs\\Trace.txt", OpenMode::Append, out);
  PrintLine(out, "a");
  const std::int64_t set = 1'500'000'000'000'000;  // July 2017
  TheDisk().SetLastWriteUtcMicros("C:\\Logs\\Trace.txt", set);
  EXPECT_EQ(TheDisk().LastWriteUtcMicros("C:\\Logs\\Trace.txt"), set);
  runtime_.Clock().AdvanceMillis(60 * 1000);
  const std::int64_t beforeWrite = runtime_.Clock().UtcMicros();
  PrintLine(out, "b");
  runtime_.Clock().AdvanceMillis(60 * 1000);
  Close(out);
  EXPECT_EQ(TheDisk().LastWriteUtcMicros("C:\\Logs\\Trace.txt"), beforeWrite);
}

}  // namespace
}  // namespace nrvtest
