// What the main job leaves behind when it saves the example's Lift assembly into Norvane: the six
// records it makes, each with every field and its structure, and the values that the saved files
// take back from their records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/host_script_fixture.h"
#include "platform/sldworks/DocumentCodec.h"

namespace nrvtest {
namespace {

namespace fs = std::filesystem;

// The records as the host lists them: key, folder, file and ident (a row without trailing
// blanks, as the host writes it), then every field, then the structure rows.
constexpr const char* kRecords = R"(records created by the run: 6 record(s)
1011  Folder_EngineeringDocument  C:\Work\Example\1011.sldprt
    ORXKEY=1011
    ENTITY_TYPE=ORX.DOC.ENG
    FILE_TYPE=SLDPRT
    SHORT_DESC=Wheel
    DOCNAME0=C:\Work\Example\1011.sldprt
    FILE_NAME=1011
    FILE_EXT=sldprt
    FILE_ORIG_NAME=C:\Work\Example\Wheel.sldprt_05122025090000
    CHANGE_USER=mueller
    IMPORT_USER=mueller
    CHANGE_DATE=05.01.2026
    IMPORT_DATE=05.01.2026
1012  Folder_EngineeringDocument  C:\Work\Example\1012.sldasm
    ORXKEY=1012
    ENTITY_TYPE=ORX.DOC.ENG
    FILE_TYPE=SLDASM
    SHORT_DESC=Carriage
    DOCNAME0=C:\Work\Example\1012.sldasm
    FILE_NAME=1012
    FILE_EXT=sldasm
    FILE_ORIG_NAME=C:\Work\Example\Carriage.sldasm_05122025100000
    CHANGE_USER=mueller
    IMPORT_USER=mueller
    CHANGE_DATE=05.01.2026
    IMPORT_DATE=05.01.2026
    structure: 1011 x 2 'Default'
1013  Folder_EngineeringDocument  C:\Work\Example\1013.sldprt
    ORXKEY=1013
    ENTITY_TYPE=ORX.DOC.ENG
    FILE_TYPE=SLDPRT
    SHORT_DESC=Bolt
    DOCNAME0=C:\Work\Example\1013.sldprt
    FILE_NAME=1013
    FILE_EXT=sldprt
    FILE_ORIG_NAME=C:\Work\Example\Bolt.sldprt_05122025090000
    CHANGE_USER=mueller
    IMPORT_USER=mueller
    CHANGE_DATE=05.01.2026
    IMPORT_DATE=05.01.2026
1014  Folder_StandardPart  C:\Norvane\Library\Washer.sldprt
    ORXKEY=1014
    ENTITY_TYPE=ORX.DOC.STD
    FILE_TYPE=STDSLDPRT
    SHORT_DESC=Washer
    DOCNAME0=C:\Norvane\Library\Washer.sldprt
    FILE_ORIG_NAME=C:\Norvane\Library\Washer.sldprt
    FILE_LINKNAME=@(#)(DTYID:SOLIDWORKS:StdPartDef(1))\Washer.sldprt
    IMPORT_USER=mueller
    IMPORT_DATE=05.01.2026
1015  Folder_EngineeringDocument  C:\Work\Example\1015.sldasm
    ORXKEY=1015
    ENTITY_TYPE=ORX.DOC.ENG
    FILE_TYPE=SLDASM
    SHORT_DESC=Lift
    DOCNAME0=C:\Work\Example\1015.sldasm
    FILE_NAME=1015
    FILE_EXT=sldasm
    FILE_ORIG_NAME=C:\Work\Example\Lift.sldasm_05122025110000
    CHANGE_USER=mueller
    IMPORT_USER=mueller
    CHANGE_DATE=05.01.2026
    IMPORT_DATE=05.01.2026
    structure: 1012 x 1 'Default'
    structure: 1005 x 1 'Default'
    structure: 1013 x 2 'Default'
    structure: 1014 x 1 'Default'
1016  Folder_EngineeringDocument  C:\Work\Example\1016.slddrw
    ORXKEY=1016
    ENTITY_TYPE=ORX.DOC.ENG
    FILE_TYPE=SLDDRW
    SHORT_DESC=Lift
    DOCNAME0=C:\Work\Example\1016.slddrw
    FILE_NAME=1016
    FILE_EXT=slddrw
    FILE_ORIG_NAME=C:\Work\Example\Lift.slddrw_06122025080000
    CHANGE_USER=mueller
    IMPORT_USER=mueller
    CHANGE_DATE=05.01.2026
    IMPORT_DATE=05.01.2026
)";

// Each test runs the job once through RunMainJob, then checks either the text the run printed or
// the files in its kept run folder. SavedDocument depends on that folder, so it can only be used
// after RunMainJob.
class MainJobRecordsTest : public HostScriptTest {
 protected:
  // The run is told to keep its folder, so the fixture has to delete it, even when an ASSERT ends
  // a test early. The error_code overload keeps a failed delete from throwing out of the
  // destructor.
  ~MainJobRecordsTest() override {
    std::error_code ec;
    if (!kept.empty()) fs::remove_all(kept, ec);
  }
  // The main job in a process of its own (as the host's save test runs it), its run folder kept.
  std::string RunMainJob(int& code, std::vector<std::string> options = {}) {
    // The options are taken by value, so the added flag never reaches the caller's list.
    options.push_back("--keep");
    const std::string text = RunHostProgram(options, code);
    // A second run in the same test would overwrite this path, and the destructor would then leave
    // the first folder behind.
    kept = KeptRunFolder(text);
    return text;
  }
  // Cuts from the records heading, included, up to the next heading, excluded. If either is
  // missing, it returns a placeholder that makes the comparison fail with a readable text.
  static std::string RecordsListed(const std::string& text) {
    const auto from = text.find("records created by the run: ");
    const auto to = text.find("files saved under new names:", from);
    if (from == std::string::npos || to == std::string::npos) return "<no records listed>";
    return text.substr(from, to - from);
  }
  // The run folder mirrors drive C, so C:\Work\Example\1016.slddrw is read from
  // drives/C/Work/Example/1016.slddrw below it.
  platform::sldworks::model::Document SavedDocument(const std::string& file) const {
    return platform::sldworks::model::ParseDocument(
        HostFileText(kept / "drives" / "C" / "Work" / "Example" / file));
  }
  static std::string Property(const platform::sldworks::model::Document& doc,
                              const std::string& name) {
    const auto& props = doc.customProperties;
    const auto found =
        std::find_if(props.begin(), props.end(), [&](const auto& p) { return p.name == name; });
    return found == props.end() ? "<none>" : found->value;
  }

  // Empty until RunMainJob has set it, and the destructor then has nothing to remove.
  fs::path kept;
};

TEST_F(MainJobRecordsTest, TheSixRecordsHoldEveryFieldTheSaveGivesThem) {
  int code = -1;
  const std::string text = RunMainJob(code);
  EXPECT_EQ(code, nrvhost::kExitDone) << text.substr(0, 3000);
  // Compares one whole string, so a missing or extra field, another record order or changed
  // indentation fails too. Record 1005 appears only as a structure row of 1015, because the run
  // does not create it.
  EXPECT_EQ(RecordsListed(text), kRecords);
}

TEST_F(MainJobRecordsTest, TheSavedDrawingTakesBackItsRecordsValues) {
  // The example with update definitions for drawings.
  const fs::path workspace = scratch / "workspace";
  // The definitions are changed below, so the test works on its own copy and the bundled example
  // stays as it is.
  fs::copy(NRV_EXAMPLE_WORKSPACE, workspace, fs::copy_options::recursive);
  const fs::path defs = workspace / "drives" / "C" / "Norvane" / "templates.deu" / "NrvSW.ini";
  const std::string before = HostFileText(defs);
  // Appended rows fall under the last section of the file, so that section must be [Drawing] and
  // still be empty.
  ASSERT_EQ(before.substr(before.rfind('[')), "[Drawing]\r\n");
  // Binary mode writes the \r\n endings unchanged. The temporary stream closes at the end of this
  // statement, so the rows are on disk before the run starts.
  std::ofstream(defs, std::ios::binary | std::ios::app)
      << "UpDate(EngDoc).SummaryInfo(\"Title\").Value = \"#(SHORT_DESC)\"\r\n"
         "UpDate(EngDoc).CustomInfo(\"Benennung\").Value = \"#(SHORT_DESC)\"\r\n"
         "UpDate(EngDoc).CustomInfo(\"Zeichnungsnummer\").Value = \"#(FILE_NAME)\"\r\n";

  int code = -1;
  const std::string text = RunMainJob(code, {"--workspace", workspace.string()});
  EXPECT_EQ(code, nrvhost::kExitDone) << text.substr(0, 3000);
  // With an empty path, SavedDocument would look below the current directory instead.
  ASSERT_FALSE(kept.empty());
  const auto drawing = SavedDocument("1016.slddrw");
  // Record 1016 has SHORT_DESC=Lift and FILE_NAME=1016, so the first two rows give "Lift" and the
  // third gives "1016".
  EXPECT_EQ(drawing.summary.title, "Lift");
  EXPECT_EQ(Property(drawing, "Benennung"), "Lift");
  EXPECT_EQ(Property(drawing, "Zeichnungsnummer"), "1016");
  // None of the three added rows names PARTNO, so this checks a property that they do not set.
  EXPECT_EQ(Property(drawing, "PARTNO"), "4712-000-Z");
  // The original drawing keeps its values.
  const auto original = SavedDocument("Lift.slddrw");
  EXPECT_EQ(original.summary.title, "Hubwerk Zeichnung");
  // Benennung is absent here, so its value in 1016.slddrw was added by the run and not carried
  // over from this file.
  EXPECT_EQ(Property(original, "Benennung"), "<none>");
}

}  // namespace
}  // namespace nrvtest
