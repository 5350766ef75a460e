// The command-line host on the bundled example: the main job connects the add-in by its callback
// object and saves the example assembly into Norvane (what it saved: host_save_test.cpp), a name
// the add-in does not support fails the run, Norvane's records are listed, and a bad command line
// or workspace starts nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/example_host_setup.h"
#include "host/CommandLine.h"
#include "host/HostRun.h"
#include "support/pinned_runtime.h"

namespace {

namespace fs = std::filesystem;

// Every file of a folder with its bytes, to see that a run leaves it as it was.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  // Keys are paths relative to the folder, so two snapshots compare equal wherever the folder
  // lies. Only regular files get an entry: an empty folder that a run adds or removes does not
  // show in a comparison.
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    contents[fs::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return contents;
}

// Replaces the whole file, or creates it. The stream is a temporary that closes at the end of the
// statement, so a host run started next reads the complete text; binary mode keeps each "\r\n" and
// "\n" as the test wrote it.
void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Adds behind the file's present last line, so the number of the added line depends on the length
// of the example's file. Tests that use it therefore do not state the line number they expect.
void AppendText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::app) << text;
}

// Runs the host inside the test process with its output and error output kept apart. A test that
// only reads uses the bundled example; one that has to damage a file takes ExampleCopy and passes
// its path with --workspace.
class HostTest : public ::testing::Test {
 protected:
  HostTest() {
    // mkdtemp writes the folder's final name over the six X in place, so it needs a writable
    // buffer, and the string holds the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "nrv-host-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    scratch = pattern;
  }
  ~HostTest() override {
    // With an error code remove_all reports a failure instead of throwing it; an exception leaving
    // a destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(scratch, ec);
  }

  // Both streams are emptied first, so out and err hold the last run only; a test that needs an
  // earlier text must copy it before the next Run. The setup is built anew each time from the
  // current value of library.
  int Run(const std::vector<std::string>& args) {
    // An empty terminal: a question read from it meets the end of input at once instead of waiting
    // for a keyboard.
    std::istringstream terminal;
    const nrvhost::HostSetup setup = nrvtest::ExampleHostSetup(terminal, library);
    out.str("");
    err.str("");
    return nrvhost::RunHost(args, setup, out, err);
  }
  // A copy of the example to spoil.
  fs::path ExampleCopy() {
    // The copy has one fixed place, and fs::copy throws when a file is already there. A test that
    // wants a second fresh copy must remove the first one before calling this again.
    const fs::path copy = scratch / "workspace";
    fs::copy(NRV_EXAMPLE_WORKSPACE, copy, fs::copy_options::recursive);
    return copy;
  }

  // Declared first, so it is set up before the other members and torn down after them, when the
  // destructor's body has already removed the scratch folder.
  nrvtest::PinnedRuntime runtime;  // restores what the run's workspace set
  fs::path scratch;
  // Not const, because a test may point it to another file before a Run to see how the host takes
  // a missing library.
  fs::path library = NRV_ADDIN_LIBRARY;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(HostTest, MainJobConnectsByCallbackObjectSavesTheAssemblyAndEndsTheLog) {
  // No --workspace is given below, so the run uses the bundled example itself. The snapshot is
  // compared at the end of the test, where a file changed, added or removed by the save would
  // show.
  const auto before = FolderContents(NRV_EXAMPLE_WORKSPACE);
  WriteText(scratch / "answers.txt", "OK\n");

  // The main job prints its result and says where the log is (readme_commands_test.cpp); --log
  // prints the log too.
  EXPECT_EQ(Run({"--log", "--answers", (scratch / "answers.txt").string()}), nrvhost::kExitDone)
      << err.str();
  const std::string text = out.str();
  // The start and end of the hosts are progress, on the error output; the results on the output.
  EXPECT_EQ(err.str(),
            "Norvane started (process 1000)\nSolidWorks started (process 1008)\n"
            "SolidWorks loaded NrvSWAddIn\nNrvSWAddIn connected to Norvane by its callback object\n"
            "SolidWorks and Norvane ended\n");
  const auto saved = text.find("GUI function 8 answered 0\n");
  const auto logEnd = text.find("*** LOG END ***");
  ASSERT_NE(saved, std::string::npos) << text.substr(0, 2000);
  ASSERT_NE(logEnd, std::string::npos);
  EXPECT_LT(saved, logEnd);
  EXPECT_NE(text.find("== save C:\\Work\\Example\\Lift.sldasm\n"), std::string::npos);
  EXPECT_NE(text.find("log C:\\Work\\Logs\\NrvSW-AddIn-ErrLog.txt\n"), std::string::npos);
  // The log's fields stand apart visibly; the access key is never printed.
  EXPECT_NE(text.find("\\0[NrvSWAddIn]"), std::string::npos);
  // This searches for one real zero character, while the check above looks for a backslash
  // followed by the digit 0. It has to be a character: as a string, "\0" would be empty and would
  // be found at position 0 of every text.
  EXPECT_EQ(text.find('\0'), std::string::npos);
  EXPECT_EQ(text.find("Nrv-Example-5c1e9a"), std::string::npos);
  EXPECT_EQ(FolderContents(NRV_EXAMPLE_WORKSPACE), before);
}

TEST_F(HostTest, ANameTheAddInDoesNotSupportAnswersMinus99AndFailsTheRun) {
  EXPECT_EQ(Run({"call", "NOSUCHFUNCTION", "a b", "c"}), nrvhost::kExitCallFailed) << err.str();
  EXPECT_NE(out.str().find("NOSUCHFUNCTION answered -99 (not supported in the add-in)\n"),
            std::string::npos)
      << out.str();
  // A command of its own prints the log only when asked to.
  EXPECT_EQ(out.str().find("*** LOG END ***"), std::string::npos);
}

TEST_F(HostTest, RecordsListsTheExamplesRecordsAsNorvaneDoes) {
  EXPECT_EQ(Run({"records"}), nrvhost::kExitDone) << err.str();
  const std::string all = out.str();
  // The count belongs to the bundled example's records, so it has to follow when a record is added
  // there or taken out.
  EXPECT_NE(all.find("10 record(s)\n"), std::string::npos) << all;
  EXPECT_NE(
      all.find("1002  Folder_EngineeringDocument  C:\\Work\\Example\\Bracket.sldprt  4711-001\n"),
      std::string::npos);
  EXPECT_NE(all.find("    CONFIG_NAME=Long\n"), std::string::npos);

  EXPECT_EQ(Run({"records", "FILE_TYPE = 'SLDPRTCONFIG'"}), nrvhost::kExitDone);
  // The count and the first row are searched as one text, so record 1003 must stand directly below
  // "2 record(s)".
  EXPECT_NE(out.str().find("2 record(s)\n1003  "), std::string::npos) << out.str();

  // The condition is judged by Norvane during the run, so an unknown field is a failed call and
  // not a bad command line.
  EXPECT_EQ(Run({"records", "NO_SUCH_FIELD = 1"}), nrvhost::kExitCallFailed);
  EXPECT_NE(err.str().find("Norvane refuses the condition: "), std::string::npos) << err.str();
}

TEST_F(HostTest, AScriptRunsItsCommandsInOrder) {
  WriteText(scratch / "job.txt",
            "# the example's parts\nrecords FILE_TYPE = 'SLDPRT'\ncall RELOADINIDEFS\nlog\n");
  EXPECT_EQ(Run({"script", (scratch / "job.txt").string()}), nrvhost::kExitDone) << err.str();
  const std::string text = out.str();
  // The comparison is exact: the example has two SLDPRT records and two SLDPRTCONFIG records, so a
  // match by the beginning of the value would give 4 here instead of 2.
  const auto records = text.find("== records FILE_TYPE = 'SLDPRT'\n2 record(s)\n");
  const auto call = text.find("RELOADINIDEFS answered 0 (done)\n");
  const auto log = text.find(
      "== log\nlog C:\\Work\\Logs\\NrvSW-AddIn-ErrLog.txt: its error and warning lines\n");
  // All three positions are asserted before they are compared. npos is the largest value of its
  // type, so a missing text would otherwise pass as standing behind the one before it.
  ASSERT_NE(records, std::string::npos) << text.substr(0, 2000);
  ASSERT_NE(call, std::string::npos);
  ASSERT_NE(log, std::string::npos);
  EXPECT_LT(records, call);
  EXPECT_LT(call, log);

  // A script is checked whole first: a bad line runs nothing, not even the lines before it.
  WriteText(scratch / "bad.txt", "menus\nfly away\nnorvane NrvSldWorksDLL.ClsNrvSW LOADOXAADDIN\n");
  EXPECT_EQ(Run({"script", (scratch / "bad.txt").string()}), nrvhost::kExitBadCommandLine);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("bad.txt line 2: unknown command: fly\n"), std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find("bad.txt line 3: norvane needs --from-norvane: "), std::string::npos)
      << err.str();
}

TEST_F(HostTest, AnAddInNotLoadedOrNotConnectedEndsTheRunWith4) {
  // Not in SolidWorks' start-up list: SolidWorks starts without it.
  fs::path workspace = ExampleCopy();
  // The workspace is still accepted without this hive, unlike HKLM.reg and HKCR.reg, whose absence
  // ends the run as a bad workspace. So the failure shows only after SolidWorks has started.
  fs::remove(workspace / "registry" / "HKCU.reg");
  EXPECT_EQ(Run({"--workspace", workspace.string()}), nrvhost::kExitNotConnected);
  // Only the end is compared, since the progress lines of the start come before it. The leading
  // line break makes sure that the message is a whole line.
  EXPECT_TRUE(err.str().ends_with("\nSolidWorks did not load NrvSWAddIn\n")) << err.str();
  // Clears the fixed place of the copy, so that the next ExampleCopy can fill it again.
  fs::remove_all(workspace);

  // Without the machine's access key the add-in refuses Norvane's hand-over.
  workspace = ExampleCopy();
  std::ifstream in(workspace / "registry" / "HKLM.reg", std::ios::binary);
  std::string hive(std::istreambuf_iterator<char>(in), {});
  in.close();
  // 11 is the length of the name with its quotes: 9 letters and 2 quotation marks. The value stays
  // in the hive under a name nobody asks for. Without the entry find gives npos and replace
  // throws, so the test cannot go on with an unspoilt hive.
  hive.replace(hive.find("\"AccessKey\""), 11, "\"OtherKey\"");
  WriteText(workspace / "registry" / "HKLM.reg", hive);
  EXPECT_EQ(Run({"--workspace", workspace.string(), "menus"}), nrvhost::kExitNotConnected);
  EXPECT_TRUE(err.str().ends_with(
      "\nSolidWorks loaded NrvSWAddIn\nNrvSWAddIn did not connect to Norvane\n"))
      << err.str();
  EXPECT_EQ(out.str().find("== menus"), std::string::npos);
}

TEST_F(HostTest, FilesListsAFolderOfTheSimulatedDiskWithTheTextsAskedFor) {
  // The documents by name and length; their texts only with --text. Other files show their text.
  EXPECT_EQ(Run({"files", "C:\\Work\\Example"}), nrvhost::kExitDone) << err.str();
  std::string text = out.str();
  auto bracket = text.find("C:\\Work\\Example\\Bracket.sldprt (");
  const auto shaft = text.find("C:\\Work\\Example\\Shaft.sldprt (");
  ASSERT_NE(bracket, std::string::npos) << text;
  EXPECT_LT(bracket, shaft);
  // The documents are JSON, so an indented "{" at the start of a line is the beginning of a
  // document's text; none may appear without --text.
  EXPECT_EQ(text.find("\n  {"), std::string::npos) << text;
  EXPECT_NE(text.find("C:\\Work\\Example\\Print.ini (", bracket), std::string::npos);
  EXPECT_NE(text.find("\n  [", bracket), std::string::npos);  // Print.ini's text, indented

  EXPECT_EQ(Run({"files", "C:\\Work\\Example", "--text"}), nrvhost::kExitDone) << err.str();
  text = out.str();
  bracket = text.find("C:\\Work\\Example\\Bracket.sldprt (");
  EXPECT_NE(text.find("\n  {", bracket), std::string::npos);  // the document's text, indented

  // A folder that does not exist is a failure, said on the error output.
  EXPECT_EQ(Run({"files", "C:\\Nowhere"}), nrvhost::kExitCallFailed);
  EXPECT_NE(err.str().find("no such folder: C:\\Nowhere\n"), std::string::npos) << err.str();
  // A missing argument is seen on the command line, before anything starts, whereas a folder that
  // does not exist is found only by the run. Hence the two different exit codes.
  EXPECT_EQ(Run({"files"}), nrvhost::kExitBadCommandLine);
}

// The document files are UTF-8 and show as they are; the definition files, Windows-1252, are read
// so; the files of subfolders show too.
TEST_F(HostTest, FilesShowTheirTextAndThoseOfSubfolders) {
  EXPECT_EQ(Run({"files", "C:\\Work\\Example", "--text"}), nrvhost::kExitDone) << err.str();
  EXPECT_NE(out.str().find("\"author\": \"Müller\""), std::string::npos)
      << out.str().substr(0, 3000);
  // This is how the name looks when its UTF-8 bytes are read as Windows-1252: the two bytes C3 BC
  // of "ü" become the two characters "Ã" and "¼".
  EXPECT_EQ(out.str().find("MÃ¼ller"), std::string::npos);
  EXPECT_EQ(Run({"files", "C:\\Norvane"}), nrvhost::kExitDone) << err.str();
  EXPECT_NE(out.str().find("\nC:\\Norvane\\templates.deu\\NrvSW.ini ("), std::string::npos)
      << out.str().substr(0, 3000);
}

TEST_F(HostTest, ABadCommandLineStartsNothing) {
  // An unknown option, an option without its value, two options that exclude each other, a missing
  // and a surplus argument and an unknown command. The last two are well formed but name files
  // that do not exist, which must also be noticed before the start; their relative names must not
  // exist in the test's working folder.
  const std::vector<std::vector<std::string>> cases = {{"--fast"},
                                                       {"--answers"},
                                                       {"--ask", "--answers", "a.txt"},
                                                       {"call"},
                                                       {"menus", "now"},
                                                       {"fly"},
                                                       {"--answers", "no-such-answers.txt"},
                                                       {"script", "no-such-script.txt"}};
  for (const auto& args : cases) {
    EXPECT_EQ(Run(args), nrvhost::kExitBadCommandLine) << args[0];
    EXPECT_NE(err.str().find("nrvsw-host: "), std::string::npos) << args[0];
    EXPECT_EQ(out.str(), "") << args[0];
  }
}

TEST_F(HostTest, TheHelpGivesOneLinePerOptionAndCommand) {
  EXPECT_EQ(Run({"--help"}), nrvhost::kExitDone);
  const std::string help = out.str();
  EXPECT_EQ(err.str(), "");
  // rfind with position 0 can match only at the very beginning, so a result of 0 means "starts
  // with". The tests below use the same form.
  EXPECT_EQ(help.rfind("usage: nrvsw-host [OPTION ...] [COMMAND [ARG ...]]\n", 0), 0u);
  // The line break and the blanks in front tie each text to the start of a row: two blanks for an
  // option or a command, four for an operation of sw.
  for (const char* line :
       {"\n  --answers FILE ", "\n  --from-norvane ", "\n  save FILE [--copy | --check] ",
        "\n  files FOLDER ", "\n    sw prop delete CONFIGURATION NAME\n", "\n    sw exit\n",
        "\n    sw hang [MEMBER]\n", "\n    sw start\n"})
    EXPECT_NE(help.find(line), std::string::npos) << line;
  std::istringstream lines(help);
  // size() counts bytes without the line break, so a letter outside ASCII takes more than one of
  // the 100.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 100u) << line;
  // A bad command line points to the help in a short usage line.
  EXPECT_EQ(Run({"--fast"}), nrvhost::kExitBadCommandLine);
  EXPECT_EQ(err.str(),
            std::string("nrvsw-host: unknown option: --fast\n") + nrvhost::kUsage + "\n");
}

TEST_F(HostTest, EachBadWorkspaceEndsWithOneLineNamingItsFile) {
  struct Case {
    const char* name;
    // A plain function pointer: the lambdas in the table convert to it only as long as they
    // capture nothing, so each has to reach its files through the workspace it is given.
    void (*spoil)(const fs::path& workspace);
    std::string line;        // after the workspace's path
    // Used where the number of the faulty line depends on the example's file: line ends with "line
    // ", the number follows unchecked, and fault holds the text behind it. Left empty it is found
    // at once, so the check of it passes.
    std::string fault = {};  // what the line holds further on
  };
  const std::vector<Case> cases = {
      {"no machine.ini", [](const fs::path& ws) { fs::remove(ws / "machine.ini"); },
       "/machine.ini: no workspace at "},
      {"unusable machine.ini",
       [](const fs::path& ws) { WriteText(ws / "machine.ini", "[Machine]\nLocale=xx-XX\n"); },
       "/machine.ini line 2: unknown locale \"xx-XX\" (de-DE or en-US)"},
      {"no norvane.ini", [](const fs::path& ws) { fs::remove(ws / "norvane" / "norvane.ini"); },
       "/norvane/norvane.ini: missing"},
      {"definition file missing",
       [](const fs::path& ws) {
         // The message names norvane.ini and its entry DefineGuiFile, because the missing file is
         // known only through that entry.
         fs::remove(ws / "drives" / "C" / "Norvane" / "templates.deu" / "NrvSW.mnu");
       },
       "/norvane/norvane.ini: definition file DefineGuiFile=C:\\Norvane\\templates.deu\\NrvSW.mnu "
       "missing"},
      {"no HKLM.reg", [](const fs::path& ws) { fs::remove(ws / "registry" / "HKLM.reg"); },
       "/registry/HKLM.reg: missing"},
      {"no HKCR.reg", [](const fs::path& ws) { fs::remove(ws / "registry" / "HKCR.reg"); },
       "/registry/HKCR.reg: missing"},
      {"add-in not registered",
       [](const fs::path& ws) {
         std::ifstream in(ws / "registry" / "HKLM.reg", std::ios::binary);
         std::string hive(std::istreambuf_iterator<char>(in), {});
         const std::string entry = "AddIns\\{059C8BB3";
         // Changes the first digit of the class id from 0 to 1 and nothing else. The hive stays
         // readable and still lists an add-in, but not under the id the host looks for.
         hive.replace(hive.find(entry), entry.size(), "AddIns\\{159C8BB3");
         WriteText(ws / "registry" / "HKLM.reg", hive);
       },
       "/registry: NrvSWAddIn.clsSW4NRV {059C8BB3-58C4-4384-A6AF-2B88FC0A2CE3} not registered as "
       "SolidWorks add-in"},
      {"empty machine.ini", [](const fs::path& ws) { WriteText(ws / "machine.ini", ""); },
       "/machine.ini: drive C: of TransferDataFile=C:\\Norvane\\templates.deu\\NrvSW.ini is not "
       "mapped ([Drives])"},
      {"machine.ini with an unclosed section header",
       [](const fs::path& ws) {
         WriteText(ws / "machine.ini", "[Machine]\r\nLocale=de-DE\r\n[Drives\r\nC=drives/C\r\n");
       },
       "/machine.ini line 3: a section header ends with its one \"]\""},
      {"machine.ini of binary junk",
       [](const fs::path& ws) {
         // The length 8 is given because the text holds zero bytes, at which a plain string
         // literal would end. The literal is split after \x7f since a hexadecimal escape takes
         // every hexadecimal digit that follows, and the E of "ELF" is one.
         WriteText(ws / "machine.ini", std::string("\x7f"
                                                   "ELF\x02\x01\0\0",
                                                   8));
       },
       "/machine.ini line 1: a control character"},
      {"drive mapped to a folder that does not exist",
       [](const fs::path& ws) {
         WriteText(ws / "machine.ini", "[Machine]\r\nLocale=de-DE\r\n[Drives]\r\nC=drives/X\r\n");
       },
       "/machine.ini line 4: drive C: the folder drives/X does not exist"},
      {"machine.ini with a missing number",
       [](const fs::path& ws) {
         // A key with nothing behind the "=" is an error and is not read as 0.
         WriteText(ws / "machine.ini",
                   "[Machine]\r\nTimeZoneOffsetMinutes=\r\n[Drives]\r\nC=drives/C\r\n");
       },
       "/machine.ini line 2: TimeZoneOffsetMinutes is not a number: \"\""},
      {"hive with a bad dword",
       [](const fs::path& ws) {
         // The value has the right length of eight characters; only its last one, G, is no
         // hexadecimal digit.
         AppendText(ws / "registry" / "HKCU.reg", "\"Bad\"=dword:0000000G\r\n");
       },
       "/registry/HKCU.reg line ", ": a dword needs up to 8 hexadecimal digits"},
      {"norvane.ini with a broken section header",
       [](const fs::path& ws) {
         WriteText(ws / "norvane" / "norvane.ini", "[Norvane]\r\nMainVersion=5\r\n[Variables\r\n");
       },
       "/norvane/norvane.ini line 3: a section header ends with its one \"]\""},
      {"a bad line in a text file",
       [](const fs::path& ws) {
         AppendText(ws / "norvane" / "texts" / "sldw.txt", "Text ohne Nummer\r\n");
       },
       "/norvane/texts/sldw.txt line ", ": not an \"index=text\" line: Text ohne Nummer"},
      {"records.ini with a bad line",
       [](const fs::path& ws) { AppendText(ws / "norvane" / "records.ini", "loose words\r\n"); },
       "/norvane/records.ini line ", ": an entry needs a section and \"=\""},
      {"records.ini with a section named twice",
       [](const fs::path& ws) {
         // The example already has a record 1001, so the appended section is the second of that
         // name.
         AppendText(ws / "norvane" / "records.ini", "[Record 1001]\r\nFolder=Folder_Part\r\n");
       },
       "/norvane/records.ini line ", ": the section is named twice"},
      {"records.ini with a bad field type",
       [](const fs::path& ws) {
         AppendText(ws / "norvane" / "records.ini",
                    "[Folder Folder_StandardPart]\r\nFields=COLOR:X\r\n");
       },
       "/norvane/records.ini line ", ": a field is NAME:C, NAME:N or NAME:D"},
      {"records.ini with a bad field value",
       [](const fs::path& ws) {
         // 1099 is a number not used by the example, so the message is about the value: WEIGHT is
         // a numeric field, and "schwer" is no number.
         AppendText(ws / "norvane" / "records.ini",
                    "[Record 1099]\r\nFolder=Folder_EngineeringDocument\r\nWEIGHT=schwer\r\n");
       },
       "/norvane/records.ini line ", ": the value does not fit type N"},
  };
  for (const auto& c : cases) {
    const fs::path workspace = ExampleCopy();
    c.spoil(workspace);
    EXPECT_EQ(Run({"--workspace", workspace.string()}), nrvhost::kExitBadWorkspace) << c.name;
    const std::string line = err.str();
    // The message must begin with the workspace's own path followed by the expected text, with no
    // progress line or program name in front.
    EXPECT_EQ(line.rfind(workspace.string() + c.line, 0), 0u) << c.name << ": " << line;
    // The search begins behind the part already compared, so fault has to stand after the line
    // number and cannot be matched by the file's path.
    EXPECT_NE(line.find(c.fault, workspace.string().size() + c.line.size()), std::string::npos)
        << c.name << ": " << line;
    // Exactly one line break: the host stops at the first fault and adds neither a second message
    // nor a usage line.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << c.name;
    EXPECT_EQ(out.str().find("started"), std::string::npos) << c.name;
    fs::remove_all(workspace);
  }

  EXPECT_EQ(Run({"--workspace", (scratch / "none").string()}), nrvhost::kExitBadWorkspace);
  EXPECT_EQ(err.str(), (scratch / "none").string() + ": no such workspace folder\n");

  // Changes the member for every later Run of this test, so it has to come after all the workspace
  // cases.
  library = scratch / "NrvSWAddIn.so";
  EXPECT_EQ(Run({}), nrvhost::kExitBadWorkspace);
  EXPECT_EQ(err.str(), library.string() + ": add-in library not built\n");
}

// A damaged definitions file reaches the system, whose report shows: the run fails and its last
// error line names the file.
TEST_F(HostTest, AGarbledDefinitionsFileFailsTheRunNamingTheFile) {
  for (const char* file : {"NrvSW.ini", "NrvSW.mnu"}) {
    const fs::path workspace = ExampleCopy();
    // The file is still there, so the workspace passes the check that refuses a missing definition
    // file, and the fault comes up only during the run. That is why the exit code is that of a
    // failed call and not of a bad workspace.
    WriteText(workspace / "drives" / "C" / "Norvane" / "templates.deu" / file,
              "\x01\x02 [[[ garbled\r\n==\r\n");
    int code = 0;
    const std::string text = nrvtest::RunHostProgram({"--workspace", workspace.string()}, code);
    EXPECT_EQ(code, nrvhost::kExitCallFailed) << file << text;
    const auto line = text.find("last error line: ");
    ASSERT_NE(line, std::string::npos) << file << text;
    // The search starts at the last error line, so the file's name in an earlier log line does not
    // count.
    EXPECT_NE(text.find(std::string("C:\\Norvane\\templates.deu\\") + file, line),
              std::string::npos)
        << text;
    fs::remove_all(workspace);
  }
}

TEST_F(HostTest, AMissingTextFileIsOneWarningBeforeTheRun) {
  const fs::path workspace = ExampleCopy();
  // Only the absence of this file is forgiven; a line in it that cannot be read makes the
  // workspace a bad one.
  fs::remove(workspace / "norvane" / "texts" / "sldw.txt");
  EXPECT_EQ(Run({"--workspace", workspace.string(), "records", "ORXKEY = 1001"}),
            nrvhost::kExitDone)
      << err.str();
  // "Norvane started" directly behind the warning shows that there is one warning only and that
  // the run then goes on.
  EXPECT_EQ(err.str().rfind(
                "warning: " + (workspace / "norvane" / "texts" / "sldw.txt").string() +
                    ": missing; the dialogs show Text_N in place of its texts\nNorvane started",
                0),
            0u)
      << err.str();
}

// One rule: a failure value (the save's own for the menu's save), a box with the critical or
// exclamation icon, or a failed line fails the run; the last error line of the command follows, and
// none that is not an error.
TEST_F(HostTest, AFailureOrAnAlarmBoxFailsTheRunWithTheCommandsOwnLastErrorLine) {
  const fs::path workspace = ExampleCopy();
  WriteText(workspace / "drives" / "C" / "Work" / "Example" / "Wheel.sldprt", "x");
  // The main job: the component cannot be read, its box says so, the rest is saved.
  EXPECT_EQ(Run({"--workspace", workspace.string()}), nrvhost::kExitCallFailed);
  // The menu's function answers 0 although a component failed, so the failing exit code must come
  // from the box.
  EXPECT_NE(out.str().find("GUI function 8 answered 0\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("Fehler beim Öffnen von C:\\Work\\Example\\Wheel.sldprt"),
            std::string::npos);
  // The check that could not look at Wheel: its box has the information icon and the menu's
  // function answers 0, but the save answered failure.
  EXPECT_EQ(
      Run({"--workspace", workspace.string(), "save", "C:\\Work\\Example\\Lift.sldasm", "--check"}),
      nrvhost::kExitCallFailed);
  EXPECT_NE(out.str().find("message \"SolidWorks-Anbindung\" -> OK\nIn NORVANE speichern:\r\n"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("Die Prüfung ist nicht vollständig gelungen:\r\n"), std::string::npos);
  // The check runs as function 46 where the save above ran as function 8. Its answer 0 must not
  // hide the failure that the save itself gave back.
  EXPECT_NE(out.str().find("GUI function 46 answered 0\n"), std::string::npos);
  EXPECT_NE(err.str().find("the add-in's last error line: "), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("Das Speichern in NORVANE ist nicht vollständig gelungen."),
            std::string::npos)
      << err.str();

  // Neither the toolbar's report of success nor the look-up of a network name is the error.
  EXPECT_EQ(Run({"call", "NOSUCHFUNC"}), nrvhost::kExitCallFailed);
  // The run failed but logged no error of its own, so no last error line may be shown in place of
  // one.
  EXPECT_EQ(err.str().find("last error line"), std::string::npos) << err.str();
  EXPECT_EQ(Run({"call", "OPENDOC", "C:\\Work\\Nope.sldprt"}), nrvhost::kExitCallFailed);
  EXPECT_EQ(err.str().find("WNetErrorReturn"), std::string::npos) << err.str();
}

TEST_F(HostTest, MessagesNameTheFault) {
  const fs::path workspace = ExampleCopy();
  WriteText(workspace / "drives" / "C" / "Work" / "Example" / "Plate.sldprt", "garbled{");
  const std::string garbled = "C:\\Work\\Example\\Plate.sldprt";
  const std::string notADocument = ": not a document file (no JSON text at line 1, column 1)\n";
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{"save", garbled}, "SolidWorks: cannot open " + garbled + notADocument},
      {{"save", "C:\\Work\\Example\\Nope.sldprt"},
       "SolidWorks: cannot open C:\\Work\\Example\\Nope.sldprt: no such file\n"},
      {{"sw", "open", garbled}, "SolidWorks: cannot open " + garbled + notADocument},
      {{"props", garbled}, garbled + notADocument},
  };
  for (const auto& c : cases) {
    // The options have to stand before the command, so the workspace goes first and the case's own
    // words are put behind it.
    std::vector<std::string> args = {"--workspace", workspace.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(Run(args), nrvhost::kExitCallFailed) << c.line;
    // The line break in front makes the message start a line of its own, below the progress of the
    // start. The one for props begins with the file's name, without SolidWorks' "cannot open".
    EXPECT_NE(err.str().find("\n" + c.line), std::string::npos) << err.str();
  }
  EXPECT_EQ(Run({"norvane", "NrvSldWorksDLL.ClsNrvSW", "LOADOXAADDIN"}),
            nrvhost::kExitBadCommandLine);
  EXPECT_EQ(err.str().rfind("nrvsw-host: norvane needs --from-norvane: ", 0), 0u) << err.str();
}

// The usage, the version and a command's usage start nothing; --quiet leaves the results alone.
TEST_F(HostTest, HelpVersionAndQuietFollowTheConventions) {
  for (const auto& args : std::vector<std::vector<std::string>>{{"-h"}, {"help"}, {"--help"}}) {
    EXPECT_EQ(Run(args), nrvhost::kExitDone);
    EXPECT_EQ(out.str(), nrvhost::HelpText()) << args[0];
  }
  EXPECT_EQ(Run({"--version"}), nrvhost::kExitDone);
  // Compared only up to the word "commit", because what follows changes with the build.
  EXPECT_EQ(out.str().rfind("nrvsw-host with NrvSWAddIn and NrvSldWorks 0.1.0, commit ", 0), 0u)
      << out.str();
  EXPECT_EQ(Run({"save", "--help"}), nrvhost::kExitDone);
  EXPECT_EQ(out.str(),
            "usage: nrvsw-host [OPTION ...] save FILE [--copy | --check]\n"
            "  saves a document into Norvane as its menu does\n");
  EXPECT_EQ(err.str(), "");

  // The condition comes as three words here and as one argument in the tests above; both forms
  // must reach Norvane as the same condition.
  EXPECT_EQ(Run({"--quiet", "records", "ORXKEY", "=", "1005"}), nrvhost::kExitDone);
  EXPECT_EQ(err.str(), "");
  // The output starts with the count itself, so no echoed command stands before the result.
  EXPECT_EQ(out.str().rfind("1 record(s)\n1005  Folder_EngineeringDocument  "
                            "C:\\Work\\Example\\Plate.sldprt  4711-002\n",
                            0),
            0u)
      << out.str();
}

// An echoed line reads back as the same command; rows end without blanks.
TEST_F(HostTest, EchoedCommandsPasteBackIntoAScript) {
  // The third argument is empty and the fourth holds a blank; these are the two kinds that need
  // quotes to survive being read back. The call fails, but its echo is printed all the same.
  EXPECT_EQ(
      Run({"call", "RELOADDRAWINGTEMPLATE", "C:\\Work\\Example\\Frame.slddrw", "0", "", "a b"}),
      nrvhost::kExitCallFailed);
  const std::string echo =
      "== call RELOADDRAWINGTEMPLATE C:\\Work\\Example\\Frame.slddrw 0 \"\" \"a b\"\n";
  EXPECT_EQ(out.str().rfind(echo, 0), 0u) << out.str();
  std::string error;
  // Takes the "== " (3 characters) from the front and the line break (1) from the end, which
  // leaves size - 4 characters. The parsed arguments no longer hold the command's own word "call".
  EXPECT_EQ(nrvhost::ParseScriptLine(echo.substr(3, echo.size() - 4), error)->args,
            (std::vector<std::string>{"RELOADDRAWINGTEMPLATE", "C:\\Work\\Example\\Frame.slddrw",
                                      "0", "", "a b"}));

  EXPECT_EQ(Run({"records"}), nrvhost::kExitDone);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);)
    EXPECT_FALSE(line.ends_with(" ")) << "[" << line << "]";
}

TEST_F(HostTest, TheLogCommandTablesTheErrorLinesAndCountsTheKnownStartLines) {
  // Both commands stand in one script so that the log is printed by the same run that made the
  // failing call.
  WriteText(scratch / "job.txt", "call OPENDOC C:\\Work\\Nope.sldprt\nlog\n");
  EXPECT_EQ(Run({"script", (scratch / "job.txt").string()}), nrvhost::kExitCallFailed);
  const std::string text = out.str();
  const auto log = text.find(
      "== log\nlog C:\\Work\\Logs\\NrvSW-AddIn-ErrLog.txt: its error and warning lines\n");
  ASSERT_NE(log, std::string::npos) << text;
  EXPECT_NE(text.find(" known line(s) of the example's start (", log), std::string::npos)
      << text.substr(log);
  // Searched from the log's heading on, so this says only that the table leaves the entry out, not
  // that it was never logged.
  EXPECT_EQ(text.find("WNetErrorReturn 2250:", log), std::string::npos) << text.substr(log);

  // --log=errors prints the same table at the end.
  EXPECT_EQ(Run({"--log=errors", "records", "ORXKEY = 1001"}), nrvhost::kExitDone) << err.str();
  // The option prints the table without the "== log" echo that the command has, so the search ties
  // the heading to the start of a line instead.
  const auto end =
      out.str().find("\nlog C:\\Work\\Logs\\NrvSW-AddIn-ErrLog.txt: its error and warning lines\n");
  ASSERT_NE(end, std::string::npos) << out.str();
  EXPECT_NE(out.str().find(" known line(s) of the example's start (", end), std::string::npos);
  EXPECT_EQ(Run({"--log", "--log=errors"}), nrvhost::kExitBadCommandLine);
}

// The runners take their build folder by name and never one inside the sources.
TEST_F(HostTest, TheRunnersRefuseABuildFolderInTheSources) {
  // The workspace lies two levels below the root of the sources: from <root>/examples/workspace
  // the first parent is <root>/examples and the second <root>.
  const fs::path source = fs::path(NRV_EXAMPLE_WORKSPACE).parent_path().parent_path();
  // Covers the option with its value as a separate word and joined by "=", and with another
  // argument behind it. The folders are relative, so they lie in the sources only because the
  // shell changes there first.
  for (const std::string command :
       {"tools/run-example --build-dir examples/workspace/build",
        "tools/run-norvane-example --build-dir=src/b",
        "tools/run-benchmarks --build-dir tests --benchmark_filter=assembly"}) {
    // The quotes keep a path with blanks in one piece. "2>&1" must come after the redirection to
    // the file; in the other order the error output would still go to the test's own output and
    // the refusal would not be in o.txt.
    const std::string shell = "cd '" + source.string() + "' && " + command + " >'" +
                              (scratch / "o.txt").string() + "' 2>&1";
    const int status = std::system(shell.c_str());
    // system gives a wait status and not the exit code itself. WEXITSTATUS means something only
    // after a normal exit, so WIFEXITED is asked first and a runner ended by a signal fails the
    // check.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << command;
    EXPECT_NE(nrvtest::HostFileText(scratch / "o.txt").find("lies in the sources"),
              std::string::npos)
        << command;
  }
  // The refusal must come before the runner creates the folder it was given.
  EXPECT_FALSE(fs::exists(source / "examples" / "workspace" / "build"));
}

// A type the add-in shows nothing for says why; rows that can never be checked show no box.
TEST_F(HostTest, MenusSayWhyATypeShowsNothing) {
  EXPECT_EQ(Run({"menus", "all"}), nrvhost::kExitDone) << err.str();
  const std::string text = out.str();
  const auto assembly = text.find("Document type 2 (assembly)\n");
  ASSERT_NE(assembly, std::string::npos) << text;
  EXPECT_NE(text.find("  Nothing of the add-in for this type: it builds a type's menus, pop-up "
                      "rows and toolbars\n"
                      "  when a document of the type first becomes active, from its definitions "
                      "for the type.\n",
                      assembly),
            std::string::npos)
      << text.substr(assembly);
  // This run opens no document, so none of the three types has become active and each shows the
  // same explanation.
  EXPECT_EQ(Count(text, "Nothing of the add-in"), 3u);  // parts, assemblies, drawings
  // The arrow follows the row's name after two blanks, which leaves no room for a check box
  // between them.
  EXPECT_NE(text.find("\n      Teil öffnen  -> MenuItem12  pick "), std::string::npos);
}

}  // namespace
