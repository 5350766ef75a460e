// The host's main job saves the example's Lift assembly into Norvane as the menu does it: every
// file gets a record and its record's name, the library part is registered where it lies, the
// part Norvane knows is left alone, the references follow the new names, the start document is
// reopened and the report is written. The check and the copy of the same command.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/host_script_fixture.h"

namespace nrvtest {
namespace {

namespace fs = std::filesystem;

class HostSaveTest : public HostScriptTest {
 protected:
  ~HostSaveTest() override {
    std::error_code ec;
    if (!kept.empty()) fs::remove_all(kept, ec);
  }
  // The main job with its run folder kept, to open the saved files afterwards. It runs in a
  // process of its own, as a user starts it: the add-in reads Norvane's library-part definitions
  // once per process, and the runs of other tests in this one may have read them unconnected.
  std::string RunMainJob(int& code) {
    const std::string text = RunHostProgram({"--keep"}, code);
    kept = KeptRunFolder(text);
    return text;
  }
  std::string Example(const std::string& file) const {
    return HostFileText(kept / "drives" / "C" / "Work" / "Example" / file);
  }
  // The original files of the report's entries (the line above "---> " and the new name), in order.
  static std::vector<std::string> ReportedOriginals(const std::string& report) {
    std::vector<std::string> originals;
    std::istringstream lines(report);
    std::string line, previous;
    while (std::getline(lines, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("---> ", 0) == 0) originals.push_back(previous);
      previous = line;
    }
    return originals;
  }

  fs::path kept;
};

TEST_F(HostSaveTest, MainJobSavesTheExampleAssemblyWithEverythingItReferences) {
  int code = -1;
  const std::string text = RunMainJob(code);
  EXPECT_EQ(code, nrvhost::kExitDone) << text.substr(0, 3000);
  ASSERT_FALSE(kept.empty());
  const std::string save = Section(text, "save C:\\Work\\Example\\Lift.sldasm");

  // Every file in a record: the four new documents, the drawing and the library part.
  EXPECT_NE(save.find("records created by the run: 6 record(s)\n"), std::string::npos) << save;
  const auto renamedAt = save.find("files saved under new names:\n");
  const std::string renamed =
      save.substr(renamedAt, save.find("C:\\Work\\Example\\SavedAsFiles.txt (") - renamedAt);
  for (const char* line :
       {"  C:\\Work\\Example\\Wheel.sldprt -> C:\\Work\\Example\\1011.sldprt\n",
        "  C:\\Work\\Example\\Carriage.sldasm -> C:\\Work\\Example\\1012.sldasm\n",
        "  C:\\Work\\Example\\Bolt.sldprt -> C:\\Work\\Example\\1013.sldprt\n",
        "  C:\\Work\\Example\\Lift.sldasm -> C:\\Work\\Example\\1015.sldasm\n",
        "  C:\\Work\\Example\\Lift.slddrw -> C:\\Work\\Example\\1016.slddrw\n"})
    EXPECT_NE(renamed.find(line), std::string::npos) << line << renamed;
  // The two instances of Bolt are one file, saved once; the assembly's record counts both.
  EXPECT_EQ(Count(save, "Bolt.sldprt -> "), 1u);
  EXPECT_NE(save.find("1015  Folder_EngineeringDocument  C:\\Work\\Example\\1015.sldasm"),
            std::string::npos);
  EXPECT_NE(save.find("    structure: 1013 x 2 'Default'\n"), std::string::npos);
  // The library part is registered under its link name and keeps its file.
  EXPECT_NE(save.find("1014  Folder_StandardPart  C:\\Norvane\\Library\\Washer.sldprt"),
            std::string::npos);
  EXPECT_EQ(renamed.find("Washer"), std::string::npos);
  // The part Norvane knew is neither saved nor changed.
  EXPECT_EQ(save.find("Plate.sldprt -> "), std::string::npos);
  EXPECT_EQ(Example("Plate.sldprt"), HostFileText(fs::path(NRV_EXAMPLE_WORKSPACE) / "drives" / "C" /
                                                  "Work" / "Example" / "Plate.sldprt"));

  // The report: each model saved before what references it, the drawing right after its model.
  const std::string report = Example("SavedAsFiles.txt");
  EXPECT_EQ(ReportedOriginals(report),
            (std::vector<std::string>{
                "C:\\Work\\Example\\Wheel.sldprt", "C:\\Work\\Example\\Carriage.sldasm",
                "C:\\Work\\Example\\Bolt.sldprt", "C:\\Work\\Example\\Lift.sldasm",
                "C:\\Work\\Example\\Lift.slddrw"}))
      << report;
  EXPECT_NE(save.find("C:\\Work\\Example\\SavedAsFiles.txt ("), std::string::npos);
  EXPECT_NE(save.find("C:\\Work\\Example\\ReplacedReferences.txt ("), std::string::npos);

  // The saved assembly and drawing reference the new names, the known and the library part as
  // before.
  const std::string assembly = Example("1015.sldasm");
  for (const char* file :
       {"1012.sldasm", "1013.sldprt", "Plate.sldprt", "Library\\\\Washer.sldprt"})
    EXPECT_NE(assembly.find(file), std::string::npos) << file;
  for (const char* file : {"Carriage.sldasm", "Bolt.sldprt"})
    EXPECT_EQ(assembly.find(file), std::string::npos) << file;
  const std::string drawing = Example("1016.slddrw");
  EXPECT_NE(drawing.find("1015.sldasm"), std::string::npos);
  EXPECT_EQ(drawing.find("Lift.sldasm"), std::string::npos);
  EXPECT_NE(Example("1012.sldasm").find("1011.sldprt"), std::string::npos);
  // The originals stay as they were.
  EXPECT_NE(Example("Lift.sldasm").find("Bolt.sldprt"), std::string::npos);
}

TEST_F(HostSaveTest, TheStartDocumentIsReopenedUnderItsNewName) {
  int code = -1;
  const std::string text = RunScript(
      "save C:\\Work\\Example\\Lift.sldasm\nsw activate C:\\Work\\Example\\1015.sldasm\n"
      "sw activate C:\\Work\\Example\\Lift.sldasm\n",
      code);
  EXPECT_EQ(code, nrvhost::kExitCallFailed) << text.substr(0, 3000);
  const std::string reopened = Section(text, "sw activate C:\\Work\\Example\\1015.sldasm");
  const std::string original = Section(text, "sw activate C:\\Work\\Example\\Lift.sldasm");
  EXPECT_EQ(reopened.find("SolidWorks: "), std::string::npos) << reopened;
  EXPECT_NE(original.find("SolidWorks: no open document"), std::string::npos) << original;
}

TEST_F(HostSaveTest, CheckListsWhatNorvaneDoesNotKnowAndSavesNothing) {
  int code = -1;
  const std::string text = RunScript("save C:\\Work\\Example\\Lift.sldasm --check\n", code);
  EXPECT_EQ(code, nrvhost::kExitDone) << text.substr(0, 3000);
  const std::string save = Section(text, "save C:\\Work\\Example\\Lift.sldasm --check");
  EXPECT_NE(save.find("Folgende Komponenten sind in NORVANE nicht bekannt:"), std::string::npos)
      << save;
  // Each unknown component by its full name, then the unknown start assembly as its root
  // component, which has no name; the box names no top document in the brackets.
  EXPECT_NE(
      save.find(
          "\t\"Carriage-1/Wheel-1\"\t[\"\"]\r\n\t\"Carriage-1\"\t[\"\"]\r\n\t\"Bolt-1\"\t[\"\"]\r\n"
          "\t\"Washer-1\"\t[\"\"]\r\n\t\"\"\t[\"\"]\r\n"),
      std::string::npos)
      << save;
  EXPECT_EQ(save.find("\t\"Plate-1\""), std::string::npos);
  EXPECT_NE(save.find("Es wurde nur geprüft; gespeichert wurde nichts."), std::string::npos);
  EXPECT_NE(save.find("records created by the run: 0 record(s)\n"), std::string::npos);
}

TEST_F(HostSaveTest, CopyGivesTheKnownDocumentsCopiesUnderNewNames) {
  int code = -1;
  const std::string text = RunScript("save C:\\Work\\Example\\Frame.sldasm --copy\n", code);
  EXPECT_EQ(code, nrvhost::kExitDone) << text.substr(0, 3000);
  const std::string save = Section(text, "save C:\\Work\\Example\\Frame.sldasm --copy");
  EXPECT_NE(save.find("records created by the run: 5 record(s)\n"), std::string::npos) << save;
  EXPECT_NE(save.find("    COPY_OF_ORXKEY=1001\n"), std::string::npos);
  EXPECT_NE(save.find("  C:\\Work\\Example\\Frame.sldasm -> C:\\Work\\Example\\1014.sldasm\n"),
            std::string::npos);
  EXPECT_NE(save.find("C:\\Work\\Example\\CopiedFiles.txt ("), std::string::npos);
}

}  // namespace
}  // namespace nrvtest
