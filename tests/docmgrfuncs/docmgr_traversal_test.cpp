// The walk through the Document Manager: rows of both main versions, quantities, unknown and
// failing children, the order and uniqueness of the hand-over, descent and the structure masks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "docmgrfuncs/doc_structure_fixture.h"

namespace dmtest {
namespace {

using ::testing::ElementsAre;

// Walks a small assembly tree and compares the structures handed to Norvane, each written as the
// parent's row followed by its child rows. The constructor builds the tree and registers the
// records; single tests then overwrite files, remove records or change settings before they walk.
// Children are handed over before their parent, so a test that looks for the start's structure
// reads the last entry. Two tests need no walk over the shared tree: one asks the mask function
// directly and one starts from a drawing.
class DocMgrTraversalTest : public DocStructureWalkTest {
 protected:
  DocMgrTraversalTest() {
    // Top: Bolt twice in Default, once in Long, Sub, and a nut Norvane does not know.
    WriteAssembly(
        "Top.sldasm",
        {{"Default",
          {Comp("Bolt-1", "Bolt.sldprt", "Default"), Comp("Sub-1", "Sub.sldasm", "Default"),
           Comp("Bolt-2", "Bolt.sldprt", "Default"), Comp("Nut-1", "Nut.sldprt", "Default"),
           Comp("Bolt-3", "Bolt.sldprt", "Long")}}});
    WriteAssembly("Sub.sldasm", {{"Default", {Comp("Bolt-1", "Bolt.sldprt", "Default")}}});
    WritePart("Bolt.sldprt", {"Default", "Long"}, "Default");
    // The nut gets a file but no record, so its absence from the expected rows is due to Norvane
    // and not to a missing file.
    WritePart("Nut.sldprt", {"Default"}, "Default");
    Know("Top.sldasm", "KT", {"Default"});
    Know("Sub.sldasm", "KS", {"Default"});
    Know("Bolt.sldprt", "KB", {"Default", "Long"});
  }
};

TEST_F(DocMgrTraversalTest, MainVersion5WalksDepthFirstAndHandsEachStructureOverOnce) {
  ASSERT_TRUE(WalkAssembly("Top.sldasm", "Default"));
  // Bolt-1 hands over Bolt in Default, so Sub finds it done and adds only itself. Bolt-2 raises
  // the quantity in Top's row to 2 without a new structure. Bolt-3 uses Long, which counts as a
  // separate child with its own structure. Top comes last, since its children go first.
  EXPECT_THAT(Imported(), ElementsAre("C:\\Work\\Bolt.sldprt|KB-Default|Bolt|Default",
                                      "C:\\Work\\Sub.sldasm|KS-Default|Sub|Default / "
                                      "C:\\Work\\Bolt.sldprt|KB-Default|Bolt|1|Default",
                                      "C:\\Work\\Bolt.sldprt|KB-Long|Bolt|Long",
                                      "C:\\Work\\Top.sldasm|KT-Default|Top|Default / "
                                      "C:\\Work\\Bolt.sldprt|KB-Default|Bolt|2|Default / "
                                      "C:\\Work\\Sub.sldasm|KS-Default|Sub|1|Default / "
                                      "C:\\Work\\Bolt.sldprt|KB-Long|Bolt|1|Long"));
}

TEST_F(DocMgrTraversalTest, MainVersion4ListsTheFirstLevelWithOneRowPerFile) {
  // In this version rows are merged by file alone: two bolts in Default and one in Long give
  // quantity 3. Rows carry the folder instead of a key, and neither Sub nor Bolt gets its own
  // structure.
  nrvsw::ThisApp->SetEDM_MainVersion(4);
  ASSERT_TRUE(WalkAssembly("Top.sldasm", "Default"));
  EXPECT_THAT(Imported(), ElementsAre("C:\\Work\\Top.sldasm|C:\\Work|Top / "
                                      "C:\\Work\\Bolt.sldprt|C:\\Work|Bolt|3|SLDPRT / "
                                      "C:\\Work\\Sub.sldasm|C:\\Work|Sub|1|SLDASM"));
}

TEST_F(DocMgrTraversalTest, WithoutTraverseDownOnlyTheStartIsHandedOver) {
  ASSERT_TRUE(WalkAssembly("Top.sldasm", "Default", false));
  ASSERT_EQ(Imported().size(), 1u);
  // The 42 characters end with the blank after "Default", so the whole configuration field is
  // compared but not the child rows.
  EXPECT_EQ(Imported()[0].substr(0, 42), "C:\\Work\\Top.sldasm|KT-Default|Top|Default ");
}

TEST_F(DocMgrTraversalTest, ARefusedStructureFailsEveryStepAboveAndEndsTheWalk) {
  // The double still records what it is offered, so the refused structure appears in the list
  // below.
  connection_->importAnswer = false;
  EXPECT_FALSE(WalkAssembly("Top.sldasm", "Default"));
  // Bolt's structure was offered first; its failure ended Top at its first child.
  EXPECT_THAT(Imported(), ElementsAre("C:\\Work\\Bolt.sldprt|KB-Default|Bolt|Default"));
}

TEST_F(DocMgrTraversalTest, AnUnknownStartIsNoFailure) {
  connection_->knownDocuments.erase(Path("Top.sldasm"));
  // Document and configuration records are separate entries, and both must go for Top to be
  // unknown. Its children are still known, yet none is handed over, because the walk ends at the
  // start.
  connection_->knownConfigs.erase("KT|Default");
  EXPECT_TRUE(WalkAssembly("Top.sldasm", "Default"));
  EXPECT_TRUE(Imported().empty());
}

TEST_F(DocMgrTraversalTest, SuppressionMaskFiltersOnlyTheStartingConfiguration) {
  WriteAssembly(
      "Top.sldasm",
      {{"Default",
        {Comp("Bolt-1", "Bolt.sldprt", "Default", true), Comp("Sub-1", "Sub.sldasm", "Default")}}});
  WriteAssembly("Sub.sldasm", {{"Default", {Comp("Bolt-1", "Bolt.sldprt", "Default", true)}}});
  // Bolt is suppressed in Top and in Sub alike. The mask drops it from Top's rows, but it stays in
  // Sub's, because Sub is not the starting configuration.
  connection_->config["StructureElementCondition_ComponentSuppressionState"] = Variant(2);
  ASSERT_TRUE(WalkAssembly("Top.sldasm", "Default"));
  const auto imported = Imported();
  // The three are Bolt, reached through Sub, then Sub and Top; the indexes below rely on this
  // order.
  ASSERT_EQ(imported.size(), 3u);
  EXPECT_EQ(imported[1],
            "C:\\Work\\Sub.sldasm|KS-Default|Sub|Default / "
            "C:\\Work\\Bolt.sldprt|KB-Default|Bolt|1|Default");
  EXPECT_EQ(imported[2],
            "C:\\Work\\Top.sldasm|KT-Default|Top|Default / "
            "C:\\Work\\Sub.sldasm|KS-Default|Sub|1|Default");
}

TEST_F(DocMgrTraversalTest, StructureElementAsksOnlyTheStatesItsMasksSet) {
  WriteAssembly("Masks.sldasm", {{"Default",
                                  {Comp("Hidden-1", "Bolt.sldprt", "Default", false, true),
                                   Comp("Suppressed-1", "Bolt.sldprt", "Default", true)}}});
  auto doc = Document("Masks.sldasm");
  const Variant components =
      doc->ConfigurationManager()->GetConfigurationByName("Default")->GetComponents();
  const auto component = [&](int i) {
    return std::dynamic_pointer_cast<nrvsw::ISwDMComponent>(
        std::dynamic_pointer_cast<nrvsw::SwDMComponent>(components.AsArray().At(i).AsObject()));
  };
  // Component 0 is hidden and component 1 suppressed. With suppression mask 2 the hidden one still
  // counts and the suppressed one does not; with visibility mask 1 it is the other way round. Zero
  // masks let both through, so a state matters only when its own mask asks for it.
  struct Case {
    int component;
    std::int32_t suppression, visibility;
    bool element;
  } cases[] = {{0, 0, 0, true},  {0, 2, 0, true}, {0, 0, 1, false},
               {1, 2, 0, false}, {1, 0, 1, true}, {1, 0, 0, true}};
  for (const Case& c : cases)
    EXPECT_EQ(
        nrvsw::SW_DocMgr_IsStructureElement(component(c.component), c.suppression, c.visibility),
        c.element)
        << c.component << " " << c.suppression << " " << c.visibility;
  // Without a component the answer is false even with zero masks, which would let a real one
  // through.
  EXPECT_FALSE(nrvsw::SW_DocMgr_IsStructureElement(nullptr, 0, 0));
}

TEST_F(DocMgrTraversalTest, DrawingListsTheModelsOfItsViewsOverAllSheets) {
  // Top is shown on both sheets but gets quantity 1: views are not counted the way components in
  // an assembly are.
  WriteDrawing("Top.slddrw",
               {{{"Front", "Top.sldasm", "Default"}, {"Sheet view", "", ""}},
                {{"Detail", "Top.sldasm", "Default"}, {"Bolt", "Bolt.sldprt", "Long"}}});
  Know("Top.slddrw", "KD", {""});
  ASSERT_TRUE(WalkDocument("Top.slddrw", ""));
  const auto imported = Imported();
  ASSERT_FALSE(imported.empty());
  // The view without a model is left out; the second view of the assembly adds nothing.
  EXPECT_EQ(imported.back(),
            "C:\\Work\\Top.slddrw|KD|Top| / "
            "C:\\Work\\Top.sldasm|KT-Default|Top|1|Default / "
            "C:\\Work\\Bolt.sldprt|KB-Long|Bolt|1|Long");
}

}  // namespace
}  // namespace dmtest
