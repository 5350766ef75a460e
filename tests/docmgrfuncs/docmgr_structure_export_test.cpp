// The structure export per configuration: which configurations are walked, documents without a
// record, and the failure message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "docmgrfuncs/doc_structure_fixture.h"
#include "support/restore_on_exit.h"

namespace dmtest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs the structure export on small documents and compares what was offered to Norvane, the
// answer and the logged failure. Export opens a document, or passes none, and keeps the file name
// in a member so that a test can read what the call wrote back. The tests first write the files,
// then tell the connection double which records exist, and only then export. A file without a
// record is skipped, and skipping is no failure.
class DocMgrStructureExportTest : public DocStructureWalkTest {
 protected:
  DocMgrStructureExportTest() {
    // FailureMessage reads the kept log lines, so the levels have to be switched on before an
    // export runs.
    nrvsw::App_SetLogMode(kAllLevels | nrvsw::NrvLogRaiseEvent);
    WritePart("Bolt.sldprt", {"Default"}, "Default");
    Know("Bolt.sldprt", "KB", {"Default"});
  }

  // An empty file name stands for no document. Only then is a caller's file name passed in;
  // otherwise it starts empty and the export fills it from the document.
  bool Export(const std::string& file) {
    nrvsw::DmDocumentRef doc = file.empty() ? nullptr : Document(file);
    fullFileName = file.empty() ? "C:\\Work\\Gone.sldasm" : "";
    return nrvsw::SW_DocMgr_DocStructureToNorvane(doc, fullFileName, true);
  }

  // The failure message, when one was logged (texts without wording show their placeholders,
  // line ends as "|").
  static std::string FailureMessage() {
    // Messages puts the condition in front of each line, so the prefix "256|" picks out the
    // failure; an empty result means that none was logged.
    for (const auto& line : Messages("mdlswDocMgrDocStructure.SW_DocMgr_DocStructureToNorvane"))
      if (line.rfind("256|", 0) == 0) return line;
    return {};
  }

  std::string fullFileName;
};

TEST_F(DocMgrStructureExportTest, EveryConfigurationThatCountsIsWalkedAndAnyFailureFailsTheExport) {
  // A fails (its sub-assembly lacks the configuration it uses), B has no record of its own, C goes
  // through; the last traversal's success must not hide A's failure.
  WriteAssembly("Sub.sldasm", {{"Default", {}}});
  WriteAssembly("Top.sldasm", {{"A", {Comp("Sub-1", "Sub.sldasm", "Gone")}},
                               {"B", {Comp("Bolt-1", "Bolt.sldprt", "Default")}},
                               {"C", {Comp("Bolt-1", "Bolt.sldprt", "Default")}}});
  Know("Top.sldasm", "KT", {"A", "C"});
  // B is answered with the key of the document itself, not with a key of its own such as "KT-B",
  // and so yields no row.
  connection_->knownConfigs["KT|B"] = "KT";
  // Norvane knows "Gone" although the file has only "Default". The failure of A therefore comes
  // from the document and not from a missing record.
  Know("Sub.sldasm", "KS", {"Gone"});
  // Without this setting a document is walked in one configuration only, as the Plate test below
  // shows with its three.
  connection_->config["TransferStructure1stLevelAllConfigs"] = Variant("True");

  EXPECT_FALSE(Export("Top.sldasm"));
  EXPECT_EQ(fullFileName, Path("Top.sldasm"));
  // Only C leaves rows: Bolt first, then Top with Bolt as its child. Nothing is handed over for A,
  // whose child failed.
  EXPECT_THAT(Imported(), ElementsAre("C:\\Work\\Bolt.sldprt|KB-Default|Bolt|Default",
                                      "C:\\Work\\Top.sldasm|KT-C|Top|C / "
                                      "C:\\Work\\Bolt.sldprt|KB-Default|Bolt|1|Default"));
  EXPECT_THAT(FailureMessage(),
              testing::Eq("256|mdlswDocMgrDocStructure.SW_DocMgr_DocStructureToNorvane|Text_150|"
                          "Text_148|Text_149Text_146 \"C:\\Work\\Top.sldasm\"|"));
}

// An assembly with one configuration is walked once, in its active configuration: the Document
// Manager knows no configuration of an empty name.
TEST_F(DocMgrStructureExportTest, AnAssemblyWithOneConfigurationIsWalkedInItsActiveOne) {
  WriteAssembly("Frame.sldasm", {{"Default", {Comp("Bolt-1", "Bolt.sldprt", "Default")}}});
  Know("Frame.sldasm", "KF", {"Default"});

  EXPECT_TRUE(Export("Frame.sldasm"));
  EXPECT_THAT(Imported(), ElementsAre("C:\\Work\\Bolt.sldprt|KB-Default|Bolt|Default",
                                      "C:\\Work\\Frame.sldasm|KF-Default|Frame|Default / "
                                      "C:\\Work\\Bolt.sldprt|KB-Default|Bolt|1|Default"));
  EXPECT_EQ(FailureMessage(), "");
}

TEST_F(DocMgrStructureExportTest, OnePassTakesTheParentOfADerivedActiveConfiguration) {
  // "Short<Long" makes Short a configuration derived from Long. Short is active but has no record,
  // so the single row carries the parent's name and key, Long and KP-Long.
  WritePart("Plate.sldprt", {"Default", "Long", "Short<Long"}, "Short");
  Know("Plate.sldprt", "KP", {"Default", "Long"});
  EXPECT_TRUE(Export("Plate.sldprt"));
  EXPECT_THAT(Imported(), ElementsAre("C:\\Work\\Plate.sldprt|KP-Long|Plate|Long"));
}

TEST_F(DocMgrStructureExportTest, ADrawingIsWalkedOnceWithoutConfiguration) {
  WriteDrawing("Bolt.slddrw", {{{"Front", "Bolt.sldprt", "Default"}}});
  // With no configurations listed, the drawing's key is the bare "KD" and its configuration field
  // stays empty.
  Know("Bolt.slddrw", "KD", {});
  EXPECT_TRUE(Export("Bolt.slddrw"));
  // Stops the test here if nothing was handed over, since back() on an empty list is undefined.
  ASSERT_FALSE(Imported().empty());
  EXPECT_EQ(Imported().back(),
            "C:\\Work\\Bolt.slddrw|KD|Bolt| / C:\\Work\\Bolt.sldprt|KB-Default|Bolt|1|Default");
}

TEST_F(DocMgrStructureExportTest, ADocumentWithoutRecordHasNothingToExport) {
  WritePart("Loose.sldprt", {"Default"}, "Default");
  // The answer is true although nothing was handed over, so callers cannot read success as proof
  // of an export.
  EXPECT_TRUE(Export("Loose.sldprt"));
  EXPECT_TRUE(Imported().empty());
  EXPECT_EQ(FailureMessage(), "");
}

TEST_F(DocMgrStructureExportTest, NoDocumentFailsWithTheCallersFileName) {
  EXPECT_FALSE(Export(""));
  EXPECT_THAT(FailureMessage(),
              HasSubstr("|Text_150|Text_148|Text_149 \"C:\\Work\\Gone.sldasm\"|"));
}

TEST_F(DocMgrStructureExportTest, TheFunctionTableReachesTheExport) {
  // Takes its copy before the functions are installed, so that the table goes back to its former
  // state and later tests do not see the real export.
  nrvtest::RestoreOnExit restore{nrvsw::TheFileRowSeams()};
  nrvsw::InstallDocMgrDocFuncs();
  nrvsw::DmDocumentRef document = Document("Bolt.sldprt");
  std::string file;
  EXPECT_TRUE(nrvsw::TheFileRowSeams().SW_DocMgr_DocStructureToNorvane(document, file, true));
  ASSERT_EQ(Imported().size(), 1u);
  EXPECT_EQ(Imported()[0].rfind("C:\\Work\\Bolt.sldprt|", 0), 0u);
}

}  // namespace
}  // namespace dmtest
