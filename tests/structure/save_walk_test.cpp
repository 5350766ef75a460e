// The save into Norvane along the walk: the order of the saves, the decision for each document,
// new names, unknown documents and the drawings beside the models.
#include <gtest/gtest.h>

#include "structure/save_walk_fixture.h"

namespace nrvtest {
namespace {

namespace suppression = platform::sldworks::model::suppression;
using nrvsw::kSaveAsCopyKnown;
using nrvsw::kSaveAsIdentifyOnly;
using nrvsw::kSaveAsImportUnknown;

// Only names in `newNames` move. The bracket is met twice on the walk, so its drawing is closed
// twice, yet the saved-as list entered by the first save holds back a second save of either file.
TEST_F(SaveWalkTest, DeepestFirstEachDrawingAfterItsModelAndTheStartDocumentLast) {
  WriteDrawing("C:\\Work\\Bracket.slddrw", {{"View1", kBracket, "Default"}});
  WriteDrawing("C:\\Work\\Frame.slddrw", {{"View1", kFrame, "Default"}});
  // Frame's drawing has no entry here, so its save answers the old name. That is why the last
  // closing below still names the file under Work, while the bracket's drawing is closed as
  // B-1.slddrw.
  newNames = {{kBracket, "C:\\Vault\\B-1.sldprt"},
              {"C:\\Work\\Bracket.slddrw", "C:\\Vault\\B-1.slddrw"},
              {kFrame, "C:\\Vault\\F-1.sldasm"}};
  const auto frame = Open(kFrame);
  EXPECT_TRUE(SaveWalk(frame, kFrame, kSaveAsImportUnknown, nrvsw::kTraverseWithDrawings));
  // The bracket met again below SubFrame-1 is known as saved in this run: no second save, no
  // question; its drawing is looked at again all the same.
  EXPECT_EQ(calls, (Strings{"SaveAsSingleComponent C:\\Work\\Bracket.sldprt",
                            "SaveAsSingleDocument C:\\Work\\Bracket.slddrw",
                            "SaveAsSingleComponent C:\\Work\\BracketDerived.sldprt",
                            "SaveAsSingleComponent C:\\Work\\SubFrame.sldasm",
                            "SaveAsSingleComponent C:\\Work\\Frame.sldasm",
                            "SaveAsSingleDocument C:\\Work\\Frame.slddrw"}));
  // The walk takes the start document's name by reference, so the caller reads the new name from
  // it after the save.
  EXPECT_EQ(lastFile, "C:\\Vault\\F-1.sldasm");
  EXPECT_TRUE(walk.AnyDocSavedAs);
  // The drawings the walk opened are closed again, under their new names.
  EXPECT_EQ(quit,
            (Strings{"C:\\Vault\\B-1.slddrw", "C:\\Vault\\B-1.slddrw", "C:\\Work\\Frame.slddrw"}));
  // Entries follow the component occurrences, children before their parent: the shared bracket
  // appears once per level although it is saved once, and Bracket-2 adds nothing beside Bracket-1.
  // The start document is no component, so its text begins with a bare "|".
  EXPECT_EQ(UnknownComponents(),
            (Strings{"Bracket-1|C:\\Work\\Bracket.sldprt",
                     "SubFrame-1/Bracket-1|C:\\Work\\Bracket.sldprt",
                     "SubFrame-1/BracketDerived-1|C:\\Work\\BracketDerived.sldprt",
                     "SubFrame-1|C:\\Work\\SubFrame.sldasm", "|C:\\Work\\Frame.sldasm"}));
  EXPECT_EQ(walk.UnknownDocs, (Strings{"C:\\Work\\Bracket.slddrw", "C:\\Work\\Bracket.slddrw",
                                       "C:\\Work\\Frame.slddrw"}));
  EXPECT_FALSE(platform::automation::CBool(walk.AllDocsKnown));
}

TEST_F(SaveWalkTest, TheModeDecidesWhatIsSavedCopiedOrOnlyLookedAt) {
  struct Case {
    std::int32_t mode;
    bool bracketKnown;
    Strings calls;
  };
  const std::string bracket = " C:\\Work\\Bracket.sldprt";
  const std::string rig = " C:\\Work\\Rig.sldasm";
  // The rig is known in every case, so import-unknown alone leaves it unsaved. A known bracket
  // then has just its external references handled. With copy-known the roles turn: known files are
  // saved as copies and an unknown bracket gets the external references. Both modes together save
  // known files without " copy". Identify-only drops the save, but the last case still expects the
  // external references.
  const Case cases[] = {
      {kSaveAsImportUnknown, false, {"SaveAsSingleComponent" + bracket}},
      {kSaveAsImportUnknown, true, {"ExternalReferences" + bracket}},
      {kSaveAsCopyKnown,
       true,
       {"SaveAsSingleComponent" + bracket + " copy", "SaveAsSingleComponent" + rig + " copy"}},
      {kSaveAsCopyKnown,
       false,
       {"ExternalReferences" + bracket, "SaveAsSingleComponent" + rig + " copy"}},
      {kSaveAsCopyKnown | kSaveAsImportUnknown,
       true,
       {"SaveAsSingleComponent" + bracket, "SaveAsSingleComponent" + rig}},
      {kSaveAsIdentifyOnly | kSaveAsImportUnknown, false, {}},
      {kSaveAsIdentifyOnly | kSaveAsCopyKnown, false, {"ExternalReferences" + bracket}},
  };
  WriteAssembly("C:\\Work\\Rig.sldasm", {{"Bracket-1", kBracket}});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.bracketKnown ? " known" : " unknown"));
    // Forgets the records of the case before; otherwise a bracket made known by one case would
    // stay known for the next.
    Connection().knownDocuments.clear();
    Connection().knownConfigs.clear();
    Know("C:\\Work\\Rig.sldasm", "KR", {"Default"});
    if (c.bracketKnown) Know(kBracket, "KB", {"Default"});
    calls.clear();
    // A fresh walk, because the unknown components and the saved-as flag would otherwise carry
    // over from the case before.
    walk = nrvsw::TraverseWalk();
    const auto rig = Open("C:\\Work\\Rig.sldasm");
    EXPECT_TRUE(SaveWalk(rig, "C:\\Work\\Rig.sldasm", c.mode));
    EXPECT_EQ(calls, c.calls);
    // What is unknown is recorded whatever the mode does with it, even in the identify-only cases
    // that save nothing.
    EXPECT_EQ(UnknownComponents(),
              c.bracketKnown ? Strings{} : Strings{"Bracket-1|C:\\Work\\Bracket.sldprt"});
    EXPECT_EQ(platform::automation::CBool(walk.AllDocsKnown), c.bracketKnown);
    // With `newNames` empty each save answers the file's own name, and a save that keeps the name
    // does not count as saved-as.
    EXPECT_FALSE(walk.AnyDocSavedAs);
    app->CloseDoc("C:\\Work\\Rig.sldasm");
  }
}

TEST_F(SaveWalkTest, AFileFoundAsSavedBeforeIsAskedAboutOrSavedAnew) {
  WriteAssembly("C:\\Work\\Rig.sldasm", {{"Bracket-1", kBracket}});
  Know("C:\\Work\\Rig.sldasm", "KR", {"Default"});
  newNames = {{kBracket, "C:\\Vault\\B-1.sldprt"}};
  const auto rig = Open("C:\\Work\\Rig.sldasm");
  // The first walk saves the bracket under a new name; a second one in the same run takes it.
  EXPECT_TRUE(SaveWalk(rig, "C:\\Work\\Rig.sldasm", kSaveAsImportUnknown));
  calls.clear();
  // The walk state is new, but the run's saved-as list outlives it. The flag expected below can
  // thus come only from the second walk finding the bracket in that list, without a save or a
  // replacement call.
  walk = nrvsw::TraverseWalk();
  EXPECT_TRUE(SaveWalk(rig, "C:\\Work\\Rig.sldasm", kSaveAsImportUnknown));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(walk.AnyDocSavedAs);
}

TEST_F(SaveWalkTest, AfterAnErrorAResolvedChildIsSetBackAndItsFileClosed) {
  WriteAssembly("C:\\Work\\Rig.sldasm", {{"SubFrame-1", kSubFrame, suppression::kLightweight}});
  Know("C:\\Work\\Rig.sldasm", "KR", {"Default"});
  failingSave = kSubFrame;
  const auto rig = Open("C:\\Work\\Rig.sldasm");
  // Calls Walk directly rather than SaveWalk, which fixes the load mode at 8: the lightweight
  // child has to be resolved first, so that there is a state to set back once its save raises the
  // error.
  walk.SaveAsMode = kSaveAsImportUnknown;
  EXPECT_FALSE(
      Walk(nrvsw::kTraverseSaveAs, rig, "C:\\Work\\Rig.sldasm", "", nrvsw::kLoadResolveAlways));
  EXPECT_EQ(Errors("mdlswTraversals.TraverseComponent"), 1u);
  EXPECT_EQ(rig->Model().configurations[0].components[0].suppression, suppression::kLightweight);
  EXPECT_EQ(quit, Strings{kSubFrame});
}

// An empty answer is a failed save without an error: the walk goes on to the rig, reports success
// and keeps the old name. A raised error, as in the test before, makes the walk fail instead.
TEST_F(SaveWalkTest, ASaveThatFailedLeavesTheDocumentItsName) {
  WriteAssembly("C:\\Work\\Rig.sldasm", {{"Bracket-1", kBracket}});
  newNames = {{kBracket, ""}, {"C:\\Work\\Rig.sldasm", ""}};
  const auto rig = Open("C:\\Work\\Rig.sldasm");
  EXPECT_TRUE(SaveWalk(rig, "C:\\Work\\Rig.sldasm", kSaveAsImportUnknown));
  EXPECT_EQ(calls, (Strings{"SaveAsSingleComponent C:\\Work\\Bracket.sldprt",
                            "SaveAsSingleComponent C:\\Work\\Rig.sldasm"}));
  EXPECT_EQ(lastFile, "C:\\Work\\Rig.sldasm");
  EXPECT_FALSE(walk.AnyDocSavedAs);
}

// A component handed to the step whose model is not loaded (here a lightweight one) has its own
// document saved as a document: it is neither resolved nor renamed for the save.
TEST_F(SaveWalkTest, AComponentWithoutItsModelIsSavedAsADocument) {
  WriteAssembly("C:\\Work\\Rig.sldasm", {{"Bracket-1", kBracket, suppression::kLightweight}});
  Know("C:\\Work\\Rig.sldasm", "KR", {"Default"});
  const auto rig = Open("C:\\Work\\Rig.sldasm");
  const ObjectRef bracket = ComponentOf(rig, "Bracket-1");
  walk.TraversePurpose = nrvsw::kTraverseSaveAs;
  walk.SaveAsMode = kSaveAsImportUnknown;
  walk.AllDocsKnown = Variant(true);
  ObjectRef document;
  Variant parts = Variant::Missing();
  Variant key = Variant::Missing();
  bool libraryPart = false;
  nrvsw::TraverseLevel first{1, true, false, ""};
  // Calls the step itself, past the assembly walk, and leaves the load mode at its default, so the
  // component arrives still lightweight. The file name is handed in as missing; the step has to
  // find it from the component.
  nrvsw::TraverseComponent(bracket, document, parts, key, Variant::Missing(), libraryPart, "",
                           first, walk, ObjectRef(rig), "Default");
  EXPECT_EQ(calls, Strings{"SaveAsSingleDocument C:\\Work\\Bracket.sldprt"});
}

TEST_F(SaveWalkTest, IdentifyOnlyClosesAChildUnderTheNameItWasOpenedBy) {
  WriteAssembly("C:\\Work\\Rig.sldasm", {{"SubFrame-1", kSubFrame, suppression::kLightweight}});
  Know("C:\\Work\\Rig.sldasm", "KR", {"Default"});
  // Found as saved in this run under another name: nothing is saved, so nothing is renamed.
  newNames = {{kSubFrame, "C:\\Vault\\S-1.sldasm"}};
  // Calls the double directly to put SubFrame into the saved-as list, as an earlier save in the
  // run would. The note it leaves in `calls` is cleared next, so that the later check sees the
  // walk alone.
  Saved("earlier save", nrvsw::detail::AllFileNameParts(kSubFrame), false);
  calls.clear();
  const auto rig = Open("C:\\Work\\Rig.sldasm");
  walk.SaveAsMode = kSaveAsIdentifyOnly | kSaveAsImportUnknown;
  EXPECT_TRUE(
      Walk(nrvsw::kTraverseSaveAs, rig, "C:\\Work\\Rig.sldasm", "", nrvsw::kLoadResolveAlways));
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(walk.AnyDocSavedAs);
  EXPECT_EQ(quit, Strings{kSubFrame});
  EXPECT_EQ(UnknownComponents(),
            (Strings{"SubFrame-1/Bracket-1|C:\\Work\\Bracket.sldprt",
                     "SubFrame-1/BracketDerived-1|C:\\Work\\BracketDerived.sldprt",
                     "SubFrame-1|C:\\Work\\SubFrame.sldasm"}));
}

}  // namespace
}  // namespace nrvtest
