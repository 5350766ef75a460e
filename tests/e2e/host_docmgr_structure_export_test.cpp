// The structure export without SolidWorks from the host on the bundled example: the file is
// opened through the Document Manager and the active configuration's record receives the
// structure of its components.
#include <string>

#include "e2e/host_script_fixture.h"

namespace {

using HostDocMgrStructureExportTest = nrvtest::HostScriptTest;

TEST_F(HostDocMgrStructureExportTest, TheActiveConfigurationsRecordReceivesTheStructure) {
  int code = -1;
  const std::string text = RunScript(
      "records ORXKEY = 1009\n"
      "call DOCMGRDOCSTRUCTURETONORVANE C:\\Work\\Example\\Stand.sldasm True\n"
      "records ORXKEY = 1009\n",
      code);
  EXPECT_EQ(code, 0) << text;
  EXPECT_NE(text.find("DOCMGRDOCSTRUCTURETONORVANE answered 0 (done)"), std::string::npos) << text;
  EXPECT_EQ(Section(text, "records ORXKEY = 1009").find("structure:"), std::string::npos);
  // Stand's active configuration "Low" (record 1009): one plate and one shaft.
  const std::string low = Section(text, "records ORXKEY = 1009", 2);
  EXPECT_NE(low.find("    structure: 1005 x 1 'Default'\n    structure: 1006 x 1 'Default'\n"),
            std::string::npos)
      << low;
  EXPECT_EQ(Count(low, "structure:"), 2u) << low;
}

// Frame has one configuration: the export walks it, and Frame's record receives the structure that
// the export through SolidWorks gives it too.
TEST_F(HostDocMgrStructureExportTest, AnAssemblyWithOneConfigurationReceivesItsStructure) {
  int code = -1;
  const std::string text =
      RunScript("call DOCMGRDOCSTRUCTURETONORVANE C:\\Work\\Example\\Frame.sldasm\n", code);
  EXPECT_EQ(code, 0) << text;
  EXPECT_NE(text.find("DOCMGRDOCSTRUCTURETONORVANE answered 0 (done)\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("record 1001 structure: 1003 x 1 'Default'\n"
                      "record 1001 structure: 1004 x 1 'Long'\n"
                      "record 1001 structure: 1005 x 1 'Default'\n"
                      "record 1001 structure: 1006 x 1 'Default'\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("last error line"), std::string::npos) << text;
}

}  // namespace
