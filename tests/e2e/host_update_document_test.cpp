// The batch update through the host on the bundled example: UPDATEDOCUMENT on the closed assembly
// brings Norvane's values into the assembly and the parts it references, a read-only part
// included, saves them, closes them again and writes its update log; the part is read-only again
// afterwards. The example leaves the function to the Norvane-side library, so the test's copy of
// the example places it inside SolidWorks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/host_script_fixture.h"

namespace {

namespace fs = std::filesystem;

class HostUpdateDocumentTest : public nrvtest::HostScriptTest {
 protected:
  HostUpdateDocumentTest() {
    fs::copy(NRV_EXAMPLE_WORKSPACE, workspace, fs::copy_options::recursive);
    const fs::path ini = workspace / "drives/C/Norvane/templates.deu/NrvSW.ini";
    std::string text = Read(ini);
    const std::string anchor = "Execute_ORXDUPDATEPROPS_InSwAddIn = 1\r\n";
    const auto at = text.find(anchor);
    if (at == std::string::npos) throw std::runtime_error("NrvSW.ini without its placement rows");
    text.insert(at + anchor.size(), "Execute_UPDATEDOCUMENT_InSwAddIn = 1\r\n");
    std::ofstream(ini, std::ios::binary) << text;
    // Plate read-only (and archive).
    std::ofstream(workspace / "fileattributes.txt", std::ios::binary | std::ios::app)
        << "21\tdrives/C/Work/Example/Plate.sldprt\n";
  }

  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  const fs::path workspace = scratch / "workspace";
};

TEST_F(HostUpdateDocumentTest, TheAssemblyAndItsPartsTakeNorvanesValuesAndTheReadOnlyPartStaysSo) {
  int code = 0;
  const std::string text = RunScript(
      "# the definitions of this copy, not those an earlier run in the process read\n"
      "call RELOADINIDEFS\n"
      "field 1005 SHORT_DESC Platte neu\n"
      "call UPDATEDOCUMENT C:\\Work\\Example\\Frame.sldasm 0 0 True True True False False False "
      "False False True False C:\\Work\\Example\\Update.log\n"
      "props C:\\Work\\Example\\Plate.sldprt\n"
      "files C:\\Work\\Example\n",
      code, {"--workspace", workspace.string(), "--keep"});
  // The activation of Frame shows its error box: the run says so in its exit code.
  EXPECT_EQ(code, nrvhost::kExitCallFailed) << text;
  EXPECT_EQ(Count(text, "UPDATEDOCUMENT answered 0"), 1u) << text;

  // Closed again and saved: the file holds Norvane's description.
  const std::string plate = Section(text, "props C:\\Work\\Example\\Plate.sldprt");
  EXPECT_NE(plate.find("C:\\Work\\Example\\Plate.sldprt: the file\n"), std::string::npos) << plate;
  EXPECT_NE(plate.find("    Title = Platte neu\n"), std::string::npos) << plate;
  EXPECT_NE(plate.find("    Benennung (type 30) = Platte neu\n"), std::string::npos) << plate;

  const std::string files = Section(text, "files C:\\Work\\Example");
  const auto log = files.find("Update.log");
  ASSERT_NE(log, std::string::npos) << files;
  const std::string logText = files.substr(log);
  const auto platePos = logText.find("Document saved: \"C:\\Work\\Example\\Plate.sldprt\"");
  const auto framePos = logText.find("Document saved: \"C:\\Work\\Example\\Frame.sldasm\"");
  EXPECT_NE(platePos, std::string::npos) << logText;
  EXPECT_NE(framePos, std::string::npos) << logText;
  EXPECT_LT(platePos, framePos) << logText;

  const std::string marker = "run folder ";
  const auto folderAt = text.find(marker);
  ASSERT_NE(folderAt, std::string::npos) << text;
  const fs::path runFolder =
      text.substr(folderAt + marker.size(), text.find('\n', folderAt) - folderAt - marker.size());
  const std::string attributes = Read(runFolder / "fileattributes.txt");
  fs::remove_all(runFolder);
  EXPECT_NE(attributes.find("21\tdrives/C/Work/Example/Plate.sldprt"), std::string::npos)
      << attributes;
}

}  // namespace
