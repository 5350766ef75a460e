// The document step: the models of a drawing's views and the parents of a derived part, visited
// once each, the structure rows, the same-base-name warning, the reference records and the
// documents the walk opened closed again.
#include <gtest/gtest.h>

#include "structure/save_walk_fixture.h"

namespace nrvtest {
namespace {

using nrvsw::kSaveAsImportUnknown;
using nrvsw::kTraverseExportStructure;
using nrvsw::kTraverseSaveAs;

// Each test writes drawings and parts, sets the options of the walk and the step, runs
// DocumentWalk for one purpose and then reads what it left: exported rows, save calls, the walk's
// lists, log lines and closed files. One test calls TraverseModelsDrawing directly and therefore
// sets the purpose itself. The options must be set before the walk starts, because the result
// depends on them. The walk object also collects results, so tests that run several rounds either
// replace it or clear the recorded lists in between.
class DocumentWalkTest : public SaveWalkTest {
 protected:
  // The base name Assy appears in the expected rows, the warning text and the log lines, so
  // another path here changes those literals too.
  static constexpr const char* kDrawing = "C:\\Work\\Assy.slddrw";
  // Norvane's answer for a part reached without a configuration: the family's own key.
  void KnowWithoutConfiguration(const std::string& key) {
    // The key is stored without a configuration suffix, so a part reached this way reports KB
    // where a known configuration would give KB-Default.
    Connection().knownConfigs[key + "|/@(@)/_This_is_a_virtual_ConfigName_for_test_purposes_"] =
        key;
  }
};

TEST_F(DocumentWalkTest, ADrawingListsAModelOncePerConfigurationAndTheSaveHandlesItOnce) {
  // V1 and V3 show the same model in the same configuration. The three views therefore hold two
  // distinct pairs, Default and Long.
  WriteDrawing(
      kDrawing,
      {{"V1", kBracket, "Default"}, {"V2", kBracket, "Long"}, {"V3", kBracket, "Default"}});
  // With no configurations the drawing's row 0 carries the bare key KW and ends in an empty
  // configuration field.
  Know(kDrawing, "KW", {});
  Know(kBracket, "KB", {"Default", "Long"});
  EXPECT_TRUE(DocumentWalk(kTraverseExportStructure, kDrawing));
  // Two model and configuration pairs plus the drawing itself: 2 + 1 = 3 exports, although there
  // are three views.
  ASSERT_EQ(exported.size(), 3u);
  EXPECT_EQ(exported[0], Strings{"C:\\Work\\Bracket.sldprt|KB-Default|Bracket|Default"})
      << "a part that is not derived has row 0 alone";
  // The drawing is exported after its models. Its child rows have a field 1 between the name and
  // the configuration, which row 0 does not have.
  EXPECT_EQ(exported[2], (Strings{"C:\\Work\\Assy.slddrw|KW|Assy|",
                                  "C:\\Work\\Bracket.sldprt|KB-Default|Bracket|1|Default",
                                  "C:\\Work\\Bracket.sldprt|KB-Long|Bracket|1|Long"}));

  // Both files were known during the export. Without this the save would find them known, and
  // UnknownDocs below could not list them.
  Connection().knownDocuments.clear();
  walk.SaveAsMode = kSaveAsImportUnknown;
  EXPECT_TRUE(DocumentWalk(kTraverseSaveAs, kDrawing));
  // The model is saved by the drawing's step, the drawing itself last.
  EXPECT_EQ(calls, (Strings{"SaveAsSingleDocument C:\\Work\\Bracket.sldprt",
                            "SaveAsSingleDocument C:\\Work\\Assy.slddrw"}));
  // Saving goes by file and not by configuration: the bracket appears once here although the
  // export listed it for Default and for Long. A child comes before the document that shows it.
  EXPECT_EQ(walk.UnknownDocs, (Strings{"C:\\Work\\Bracket.sldprt", "C:\\Work\\Assy.slddrw"}));
}

TEST_F(DocumentWalkTest, TheExportVisitsTheParentsOfADerivedPartTheSaveDoesNot) {
  Know(kDerived, "KD", {"Default"});
  Know(kBracket, "KB", {"Default"});
  KnowWithoutConfiguration("KB");
  // The parents are listed even though descending is switched off, so the export's parent rows do
  // not depend on this flag. No separate export of the bracket follows, hence the single entry.
  step.TraverseDown = false;
  EXPECT_TRUE(DocumentWalk(kTraverseExportStructure, kDerived, "Default"));
  ASSERT_EQ(exported.size(), 1u);
  // Its stock feature and its mirror both name the bracket: one row.
  EXPECT_EQ(exported[0],
            (Strings{"C:\\Work\\BracketDerived.sldprt|KD-Default|BracketDerived|Default",
                     "C:\\Work\\Bracket.sldprt|KB|Bracket|1"}));

  Connection().knownDocuments.clear();
  // Descending is allowed this time, so the bracket's absence from the calls comes from the
  // purpose and not from the flag.
  step.TraverseDown = true;
  walk.SaveAsMode = kSaveAsImportUnknown;
  EXPECT_TRUE(DocumentWalk(kTraverseSaveAs, kDerived, "Default"));
  EXPECT_EQ(calls, Strings{"SaveAsSingleDocument C:\\Work\\BracketDerived.sldprt"});
}

TEST_F(DocumentWalkTest, TwoModelsOfOneBaseNameAreShownAsAWarningAndBothHandled) {
  workspace_.MakeFolders("C:\\Other");
  // The same part content under another folder gives two different paths with one base name, which
  // is the condition for the warning.
  workspace_.WriteFile("C:\\Other\\Bracket.sldprt", ReadSldWorksFixture("Bracket.sldprt"));
  WriteDrawing(kDrawing,
               {{"V1", kBracket, "Default"}, {"V2", "C:\\Other\\Bracket.sldprt", "Default"}});
  walk.SaveAsMode = kSaveAsImportUnknown;
  // SolidWorks holds one document of a file name: the second bracket cannot be opened beside the
  // first, which the drawing loaded; it is handled all the same.
  EXPECT_FALSE(DocumentWalk(kTraverseSaveAs, kDrawing));
  // The false result goes with this flag: a model that could not be opened is reported to the
  // caller but does not stop the remaining saves.
  EXPECT_TRUE(walk.AnyReferencedNotOpen);
  EXPECT_EQ(calls, (Strings{"SaveAsSingleDocument C:\\Work\\Bracket.sldprt",
                            "SaveAsSingleDocument C:\\Other\\Bracket.sldprt",
                            "SaveAsSingleDocument C:\\Work\\Assy.slddrw"}));
  // One box covers the whole group of equal names; there is no box per file.
  ASSERT_EQ(Boxes().size(), 1u);
  // The text names the shared base name and the drawing once, then numbers the full paths in the
  // order of the views.
  EXPECT_EQ(
      Boxes()[0],
      "Text_156:\r\n\r\nText_151Text_152 (\"Bracket\") Text_161 \"Assy\"\r\nText_155\r\n"
      "Text_152 1: \"C:\\Work\\Bracket.sldprt\"\r\nText_152 2: \"C:\\Other\\Bracket.sldprt\"\r\n");
  // Only the low byte is compared, so flags in the higher bits may change without failing the
  // test.
  EXPECT_EQ(user_.Shown()[0].style & 0xFF, 48);
}

TEST_F(DocumentWalkTest, AModelTheWalkOpenedIsClosedAgainAlsoAfterAnError) {
  // Opened ahead of both rounds, so the walk meets a model that was already open and has to leave
  // it open.
  const auto derived = Open(kDerived, 1);
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing);
    // Each round uses its own file names, D1 and Late1, then D2 and Late2. With shared names the
    // second round could meet documents left from the first.
    const std::string n = failing ? "2" : "1";
    const std::string drawing = "C:\\Work\\D" + n + ".slddrw";
    const std::string model = "C:\\Work\\Late" + n + ".sldprt";
    // The drawing was opened before its model was there, so the model is not loaded.
    WriteDrawing(drawing, {{"V1", model, "Default"}, {"V2", kDerived, "Default"}});
    const auto drawingDoc = Open(drawing, 3);
    // The file must exist before the walk starts, since the walk is to open it itself; it must not
    // exist before the drawing is opened.
    WritePart(model);
    quit.clear();
    failingSave = failing ? model : "";
    // A fresh walk drops the lists and flags of the first round, which could otherwise affect the
    // second.
    walk = nrvsw::TraverseWalk();
    walk.SaveAsMode = kSaveAsImportUnknown;
    // The drawing is handed over already open, so it belongs to the caller. A failed save makes
    // the whole walk answer false.
    EXPECT_EQ(DocumentWalk(kTraverseSaveAs, drawing, "", drawingDoc), !failing);
    EXPECT_EQ(Errors("mdlswTraversals.TraverseDocument"), failing ? 1u : 0u);
    // The same list is expected in both rounds: only the model the walk opened is closed, and a
    // failing save does not skip that closing.
    EXPECT_EQ(quit, Strings{model});
    EXPECT_TRUE(IsOpen(drawing)) << "the caller's document";
    EXPECT_TRUE(IsOpen(kDerived)) << "open before the walk";
  }
}

TEST_F(DocumentWalkTest, ReferenceRecordsOfTheChildrenAndOfTheStartDocument) {
  WriteDrawing(kDrawing, {{"V1", kBracket, "Default"}, {"V2", kDerived, "Default"}});
  // The replacement answers by path, so each record can be traced to the document that was asked.
  // It gives Empty for no document and for the derived part, and otherwise a pair of a name and a
  // file list.
  nrvsw::TheTraversalSeams().GetAllExtRefsInfo = [](const ObjectRef& document) {
    if (!document) return Variant();
    const std::string file =
        platform::automation::CStr(platform::automation::CallMethod(document, "GetPathName"));
    if (file == kDerived) return Variant();  // no list: the record keeps no earlier child's
    return Variant(platform::automation::SafeArray::Of(
        {Variant("Refs of " + file),
         Variant(platform::automation::SafeArray::Of({Variant("C:\\Lib\\Hole.sldprt")}))}));
  };
  // The drawing is at level 1 and its models' steps run at level 2, so the derived part still
  // lists its parent but nothing below that is visited.
  walk.TraverseStopLevel = 2;
  // The start document has no parent within the walk; this name ends up as ParentDoc in its
  // record.
  step.ParentDocName = "C:\\Work\\Top.sldasm";
  EXPECT_TRUE(DocumentWalk(nrvsw::kTraverseRectifyRefs, kDrawing));
  // The dash marks a value that is not an array. An empty array would join to an empty text, so
  // the two cases stay distinguishable.
  const auto text = [](const nrvsw::swComponentInfo& r) {
    return r.FullFileName + "|" + r.ExternalReferenceName + "|" +
           (r.ExternalFileReferences.IsArray()
                ? platform::automation::Join(r.ExternalFileReferences, ";")
                : "-") +
           "|" + r.ParentDoc;
  };
  const auto texts = [&](const nrvsw::swComponentInfos& records) {
    Strings out;
    for (const auto& r : records) out.push_back(text(r));
    return out;
  };
  // The derived part's parent is listed by the derived part's step (level 2, no descent, so no
  // document to ask) before the derived part itself.
  EXPECT_EQ(
      texts(walk.UnknownRefs),
      (Strings{"C:\\Work\\Bracket.sldprt|Refs of C:\\Work\\Bracket.sldprt|C:\\Lib\\Hole.sldprt|"
               "C:\\Work\\Assy.slddrw",
               "C:\\Work\\Bracket.sldprt||-|", "C:\\Work\\BracketDerived.sldprt||-|"}));
  // The start document's record goes to CompInfos, separate from the children's records in
  // UnknownRefs.
  EXPECT_EQ(texts(walk.CompInfos),
            Strings{"C:\\Work\\Assy.slddrw|Refs of C:\\Work\\Assy.slddrw|C:\\Lib\\Hole.sldprt|"
                    "C:\\Work\\Top.sldasm"});
}

TEST_F(DocumentWalkTest, TheDrawingBesideAModelIsFoundByFolderAndBaseName) {
  WriteDrawing("C:\\Work\\Bracket.slddrw", {{"V1", kBracket, "Default"}});
  struct Case {
    std::string model;
    std::int32_t mode;
    bool found;
  };
  // The extension of the model does not matter, so Bracket.PRT finds the drawing too. Frame has no
  // drawing beside it, the other folder holds none, and a path that is itself a drawing is refused
  // although that file exists.
  for (const Case& c : {Case{kBracket, kSaveAsImportUnknown, true},
                        Case{"C:\\Work\\Bracket.PRT", kSaveAsImportUnknown, true},
                        Case{kFrame, kSaveAsImportUnknown, false},
                        Case{"C:\\Other\\Bracket.sldprt", kSaveAsImportUnknown, false},
                        Case{"C:\\Work\\Bracket.slddrw", kSaveAsImportUnknown, false},
                        Case{kBracket, nrvsw::kSaveAsIdentifyOnly | kSaveAsImportUnknown, false}}) {
    SCOPED_TRACE(c.model + " " + std::to_string(c.mode));
    calls.clear();
    quit.clear();
    walk = nrvsw::TraverseWalk();
    // DocumentWalk takes the purpose as an argument; this direct call bypasses it, so the purpose
    // has to be set on the walk.
    walk.TraversePurpose = kTraverseSaveAs;
    walk.SaveAsMode = c.mode;
    walk.TraverseOptions = nrvsw::kTraverseWithDrawings;
    EXPECT_EQ(nrvsw::TraverseModelsDrawing(c.model, nrvsw::TraverseLevel{2, true, false, ""}, walk),
              c.found);
    EXPECT_EQ(calls,
              c.found ? Strings{"SaveAsSingleDocument C:\\Work\\Bracket.slddrw"} : Strings{});
    // The drawing was not open before the call, so it is closed again after its save.
    EXPECT_EQ(quit, c.found ? Strings{"C:\\Work\\Bracket.slddrw"} : Strings{});
    EXPECT_EQ(walk.TraverseOptions, nrvsw::kTraverseWithDrawings)
        << "the walk's own settings again";
    // Identify-only opens no drawing that is not open.
    EXPECT_EQ(walk.AnyReferencedNotOpen, (c.mode & nrvsw::kSaveAsIdentifyOnly) != 0);
  }
}

TEST_F(DocumentWalkTest, TheStepsLogTheirEntryChildrenSummaryAndExit) {
  WriteDrawing(kDrawing, {{"V1", kBracket, "Default"}});
  WriteDrawing("C:\\Work\\Bracket.slddrw", {{"V1", kBracket, "Default"}});
  // The save moves the model's drawing to a new path, which makes the original and the saved name
  // differ in the log and in the close call.
  newNames = {{"C:\\Work\\Bracket.slddrw", "C:\\Vault\\B-1.slddrw"}};
  // The models get no step of their own at this limit, but their drawings are still looked up;
  // that leaves the two entries counted below.
  walk.TraverseStopLevel = 1;
  walk.SaveAsMode = kSaveAsImportUnknown;
  walk.TraverseOptions = nrvsw::kTraverseWithDrawings;
  EXPECT_TRUE(DocumentWalk(kTraverseSaveAs, kDrawing));

  const auto entries = Logged("mdlswTraversals.TraverseDocument[begin ->]");
  ASSERT_EQ(entries.size(), 2u) << "the drawing's and the model's drawing's";
  // SaveAsMode=4 and TraverseOptions=1 are the two constants set above, written as numbers.
  // Changing the value of either constant changes this text.
  EXPECT_EQ(
      entries[0],
      "SaveAs=True\r\nExportStructure=False\r\nUpDateFeatureNames=False\r\nRectifyRefs=False\r\n"
      "TraverseDown=True\r\nLevel=1\r\nTraverseStopLevel=1\r\nTraverseOptions=1\r\n"
      "IdentifyByFileSaveDateMode=0\r\nSaveAsMode=4\r\nComponentLoadMode=0\r\n"
      "AnyReferencedNotOpen=False\r\nAnyLightweightCompFound=False\r\nAnySuppressedCompFound="
      "False");
  const auto lines = Logged("mdlswTraversals.TraverseDocument");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(
      lines[0],
      "Child(0/"
      "0)=\"V1\"\r\nChildConfig=\"Default\"\r\nChildFullFileName=\"C:\\Work\\Bracket.sldprt\"");
  // The summary of the start document is the last line, because its children are handled before
  // it.
  EXPECT_EQ(lines[2],
            "SaveAs-Traverse\r\nLevel=1\r\nShortFileName=\"Assy\"\r\n"
            "FullFileName=\"C:\\Work\\Assy.slddrw\"\r\nParentConfig=\"\"");
  const auto exits = Logged("mdlswTraversals.TraverseDocument[done <--]");
  ASSERT_EQ(exits.size(), 2u);
  // The step for the model's drawing runs inside the drawing's step and exits first, so the start
  // document's exit is at index 1.
  EXPECT_EQ(exits[1],
            "Return=True\r\nParentFullName=\"C:\\Work\\Assy.slddrw\"\r\nSaveAs=True\r\n"
            "ExportStructure=False\r\nUpDateFeatureNames=False\r\nRectifyRefs=False\r\n"
            "TraverseDown=True\r\nLevel=1\r\nAnyReferencedNotOpen=False\r\n"
            "AnyLightweightCompFound=False\r\nAnySuppressedCompFound=False");

  const auto drawingEntries = Logged("mdlswTraversals.TraverseModelsDrawing[begin ->]");
  ASSERT_FALSE(drawingEntries.empty());
  // Level=2 lies beyond TraverseStopLevel=1: the stop level does not keep the model's drawing from
  // being looked up.
  EXPECT_EQ(drawingEntries[0],
            "ModelFullName=\"C:\\Work\\Bracket.sldprt\"\r\nSaveAs=True\r\nExportStructure=False\r\n"
            "UpDateFeatureNames=False\r\nTraverseDown=True\r\nLevel=2\r\nTraverseStopLevel=1\r\n"
            "TraverseOptions=1\r\nIdentifyByFileSaveDateMode=0\r\nSaveAsMode=4\r\n"
            "ComponentLoadMode=0\r\nAnyReferencedNotOpen=False\r\nAnyLightweightCompFound=False\r\n"
            "AnySuppressedCompFound=False");
  const auto drawingExits = Logged("mdlswTraversals.TraverseModelsDrawing[done <--]");
  ASSERT_FALSE(drawingExits.empty());
  // The extension is logged in upper case although the file was written with .slddrw, so compare
  // this name with others without regard to case.
  EXPECT_EQ(drawingExits[0],
            "Return=True\r\nDrawingFullName=\"C:\\Work\\Bracket.SLDDRW\"\r\n"
            "DrawingSavedAsFullName=\"C:\\Vault\\B-1.slddrw\"\r\nSaveAs=True\r\n"
            "ExportStructure=False\r\nUpDateFeatureNames=False\r\nTraverseDown=True\r\nLevel=2\r\n"
            "DrawingLoadMode=2\r\nAnyReferencedNotOpen=False\r\nAnyLightweightCompFound=False\r\n"
            "AnySuppressedCompFound=False");
  // The model's drawing under its new name; the start document stays open for the caller.
  EXPECT_EQ(quit, Strings{"C:\\Vault\\B-1.slddrw"});
}

TEST_F(DocumentWalkTest, NoDescentUnderMainVersion4) {
  // The version is application state and not part of the walk, so it has to be set before the walk
  // begins.
  nrvsw::ThisApp->SetEDM_MainVersion(4);
  WriteDrawing(kDrawing, {{"V1", kBracket, "Default"}});
  walk.SaveAsMode = kSaveAsImportUnknown;
  EXPECT_TRUE(DocumentWalk(kTraverseSaveAs, kDrawing));
  // One entry means that only the drawing's own step ran and the bracket got none.
  EXPECT_EQ(Logged("mdlswTraversals.TraverseDocument[begin ->]").size(), 1u);
  // The drawing's step still identifies and saves what the drawing shows.
  EXPECT_EQ(calls, (Strings{"SaveAsSingleDocument C:\\Work\\Bracket.sldprt",
                            "SaveAsSingleDocument C:\\Work\\Assy.slddrw"}));
}

}  // namespace
}  // namespace nrvtest
