// The walk's child lists of parts, the stop level, and the notes on two files with one base name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "docmgrfuncs/doc_structure_fixture.h"

namespace dmtest {
namespace {

using ::testing::ElementsAre;

// Covers where a walk finds children and where it stops. Parts get their children from stock
// features that name a parent file, assemblies from components and drawings from views. Each test
// writes the files, registers their records and then compares the structures in the order they
// were handed over. The last test uses two files called Bolt in different folders, which must stay
// separate rows and lead to a note.
class DocMgrTraversalChildrenTest : public DocStructureWalkTest {
 protected:
  DocMgrTraversalChildrenTest() {
    workspace_.MakeFolders("C:\\Other");
    WritePart("Bolt.sldprt", {"Default"}, "Default");
    Know("Bolt.sldprt", "KB", {"Default"});
  }

  // A part derived from the given parents.
  void WriteDerived(const std::string& file, const std::vector<std::string>& parents) {
    md::Document doc;
    doc.type = md::DocType::Part;
    md::Configuration configuration;
    configuration.name = "Default";
    doc.configurations.push_back(configuration);
    doc.activeConfiguration = "Default";
    for (const auto& parent : parents) {
      md::Feature stock;
      stock.name = "Stock-" + parent;
      stock.typeName = "Stock";
      // The parent is given as a full path, and this is the file that turns up as the part's child
      // row.
      stock.parentFile = parent;
      doc.features.push_back(stock);
    }
    workspace_.WriteFile(Path(file), md::WriteDocument(doc));
  }
};

TEST_F(DocMgrTraversalChildrenTest, APartListsItsParentsWithoutConfiguration) {
  WriteDerived("Derived.sldprt", {Path("Bolt.sldprt")});
  Know("Derived.sldprt", "KV", {"Default"});
  ASSERT_TRUE(WalkDocument("Derived.sldprt", ""));
  // The parent is walked first; the part's row for it has four elements. Norvane names no
  // configuration record for the empty configuration name, so the keys stay empty.
  EXPECT_THAT(Imported(), ElementsAre("C:\\Work\\Bolt.sldprt||Bolt|",
                                      "C:\\Work\\Derived.sldprt||Derived| / "
                                      "C:\\Work\\Bolt.sldprt||Bolt|1"));
}

TEST_F(DocMgrTraversalChildrenTest, AtTheStopLevelNoChildIsWalked) {
  WriteAssembly("Top.sldasm", {{"Default", {Comp("Bolt-1", "Bolt.sldprt", "Default")}}});
  Know("Top.sldasm", "KT", {"Default"});
  nrvsw::DmDocumentRef doc = Document("Top.sldasm");
  std::string file;
  // File name and key start out empty and missing, so the walk has to find both itself; the file
  // name is checked after the call.
  Variant key = Variant::Missing();
  bool libraryPart = false;
  // The start already sits at the stop level. Bolt still appears as a row within Top's structure,
  // but no structure of its own is handed over, although descent is switched on.
  ASSERT_TRUE(nrvsw::SW_DocMgr_TraverseAssembly(
      doc, file, key, libraryPart, doc->ConfigurationManager()->GetConfigurationByName("Default"),
      "Default", 1, true, 1, false));
  EXPECT_EQ(file, Path("Top.sldasm"));
  EXPECT_THAT(Imported(), ElementsAre("C:\\Work\\Top.sldasm|KT-Default|Top|Default / "
                                      "C:\\Work\\Bolt.sldprt|KB-Default|Bolt|1|Default"));
}

TEST_F(DocMgrTraversalChildrenTest, TwoFilesWithOneBaseNameBothGetRowsAndANote) {
  // The same bytes under another folder: the two files differ only in path and in the records
  // registered below.
  workspace_.WriteFile("C:\\Other\\Bolt.sldprt", workspace_.ReadFile(Path("Bolt.sldprt")));
  connection_->knownDocuments["C:\\Other\\Bolt.sldprt"] = "KO";
  connection_->knownConfigs["KO|Default"] = "KO-Default";
  md::Component other = Comp("Bolt-2", "Bolt.sldprt", "Default");
  // Replaces the path that Comp set, so that the second component points to the copy in the other
  // folder.
  other.file = "C:\\Other\\Bolt.sldprt";
  WriteAssembly("Top.sldasm", {{"Default", {Comp("Bolt-1", "Bolt.sldprt", "Default"), other}}});
  Know("Top.sldasm", "KT", {"Default"});
  // Without descent only Top's own structure is handed over, which keeps the expected list to one
  // entry.
  ASSERT_TRUE(WalkAssembly("Top.sldasm", "Default", false));
  // Two rows with quantity 1 each, not one row with 2: rows are told apart by the full path, not
  // by the base name.
  EXPECT_THAT(Imported(), ElementsAre("C:\\Work\\Top.sldasm|KT-Default|Top|Default / "
                                      "C:\\Work\\Bolt.sldprt|KB-Default|Bolt|1|Default / "
                                      "C:\\Other\\Bolt.sldprt|KO-Default|Bolt|1|Default"));
  std::vector<std::string> notes;
  // The walk may log other lines under this procedure, so only those carrying the note's text are
  // kept.
  for (const auto& line : Messages("mdlswDocMgrTraversals.SW_DocMgr_TraverseComponent"))
    if (line.find("Text_155") != std::string::npos) notes.push_back(line);
  EXPECT_THAT(notes, ElementsAre("32|mdlswDocMgrTraversals.SW_DocMgr_TraverseComponent|"
                                 "Text_151 Text_152 (\"Bolt\") Text_158 \"Top\"|Text_155|"
                                 "Text_152 1: \"C:\\Work\\Bolt.sldprt\"|"
                                 "Text_152 2: \"C:\\Other\\Bolt.sldprt\"|"
                                 "Text_159: \"C:\\Work\\Top.sldasm\"|"));

  // The document step shows its note to the user, once per pair.
  WriteDrawing("Top.slddrw",
               {{{"A", "Bolt.sldprt", "Default"}, {"B", "C:\\Other\\Bolt.sldprt", "Default"}}});
  Know("Top.slddrw", "KD", {});
  ASSERT_TRUE(WalkDocument("Top.slddrw", "", false));
  ASSERT_EQ(user_.Shown().size(), 1u);
  // The low byte holds buttons and icon; higher bits, such as the default button, are not
  // compared.
  EXPECT_EQ(user_.Shown()[0].style & 0xFF, 48);
  EXPECT_EQ(user_.Shown()[0].text,
            "Text_156:\r\n\r\nText_151Text_152 (\"Bolt\") Text_161 \"Top\"\r\nText_155\r\n"
            "Text_152 1: \"C:\\Work\\Bolt.sldprt\"\r\nText_152 2: \"C:\\Other\\Bolt.sldprt\"\r\n");
}

}  // namespace
}  // namespace dmtest
