// The document names of the function-name table: open settings and common elements, the
// document step, the names' own elements and operations, and the step after.
#include <gtest/gtest.h>

#include "foundation/mdlCommonHelperFuncs.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "platform/win/FileStatements.h"
#include "session/doc_rows_fixture.h"
#include "support/doc_operation_args.h"
#include "support/error_of.h"
#include "support/named_args_double.h"

namespace nrvtest {
namespace {

using Lines = std::vector<std::string>;

Variant Args(std::initializer_list<Variant> values) { return List(values); }

// Checks how each name turns its text elements into OpenDoc arguments. Element 0 is the file; for
// many names element 1 holds the options and element 2 the configuration, but the table also has
// names that ignore one or both.
TEST_F(DocRowsTest, OpenSettingsAndCommonElementsPerName) {
  struct Case {
    std::string name;
    Variant args;
    std::string config;
    // Read from the left, 100111000 means visible, infos updated, components updated and
    // configuration choice on, with the rest off.
    std::int32_t options;
    // Visible, GetOnlyOpenDoc, ForceNoUpDates, UpDateInfos, UpDateComps, SelectConfig,
    // GetNewDoc, CheckOpenByOtherUser, ForceLocalExecute as 0/1.
    std::string flags;
  };
  // Some names do not pass their element 1 on as options: SAVEDOC with 1 opens with 0, while
  // ONFILESAVE with 1 opens with 1. The lower-case opendoc row shows that the case of a name does
  // not matter.
  const std::vector<Case> cases = {
      {"OPENDOC", Args({kPart}), "", 0, "100111000"},
      // The word True: shown and view-only; a number is the options as they stand.
      {"opendoc", Args({kPart, "True"}), "", 4, "100111000"},
      {"OPENDOC", Args({kPart, " 8 "}), "", 8, "100111000"},
      // A configuration turns the choice off; element 3 as a number or a Boolean.
      {"OPENDOC", Args({kPart, "0", "Blue", "2"}), "Blue", 0, "100110010"},
      {"OPENDOC", Args({kPart, "0", "", "False"}), "", 0, "100111000"},
      {"UPDATEPROPS", Args({kPart}), "", 0, "011000000"},
      {"ORXDUPDATEPROPS", Args({kPart, "2", "Blue"}), "Blue", 2, "001000000"},
      {"SAVEDOC", Args({kPart, "1"}), "", 0, "011000000"},
      {"ONFILESAVE", Args({kPart, "1", "3"}), "", 1, "011000000"},
      {"PRINTOUTKVX", Args({kPart}), "", 0, "011000001"},
      {"UPDATECOMPNAMES", Args({kPart}), "", 0, "010011000"},
      {"BOMTONORVANE", Args({kPart}), "", 0, "010000000"},
      {"ORXDBOM", Args({kPart}), "", 0, "000110000"},
      {"UPDATESELECTEDCOMPONENT", Args({kPart, "1"}), "", 0, "110000000"},
      // The configuration leaves the choice as it is for these.
      {"EDITSELECTEDRECORD", Args({kPart, "1", "Blue"}), "Blue", 0, "110000000"},
      {"EXPORTDOCINFOSTONORVANE", Args({kPart, "0", "Blue"}), "Blue", 0, "011000000"},
      {"SAVEASANY", Args({kPart}), "", 0, "100101000"},
      {"PUBLISHKVX", Args({kPart}), "", 0, "100100000"},
      // Its element 2 is no configuration.
      {"ORXDPUBLISHKVX", Args({kPart, "1", "Blue"}), "", 2, "100100000"},
      {"SAVEASTONORVANE", Args({kPart}), "", 0, "000000100"},
      {"ORXDIMPORTDOCSTRUCTURE", Args({kPart}), "", 0, "001000000"},
      {"RUNMACROONOPENDOC", Args({kPart}), "", 0, "100000000"},
      {"DOCSTRUCTURETONORVANE", Args({kPart, "1", "Blue"}), "", 0, "000000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.options));
    // Emptied per case so that the size check below counts the opens of this run alone.
    session->opened.clear();
    Run(c.name, c.args);
    // Has to be an ASSERT: LastOpen reads the last element, which does not exist if nothing was
    // opened.
    ASSERT_EQ(session->opened.size(), 1u);
    const auto& open = LastOpen();
    EXPECT_EQ(open.file, kPart);
    EXPECT_EQ(open.config, c.config);
    EXPECT_EQ(open.options, c.options);
    std::string flags;
    // The order here must match the comment on the flags field, because a mismatch would be
    // reported as a wrong argument.
    for (bool flag : {open.visible, open.getOnlyOpenDoc, open.forceNoUpDates, open.upDateInfos,
                      open.upDateComps, open.selectConfig, open.getNewDoc,
                      open.checkOpenByOtherUser, open.forceLocalExecute}) {
      flags += flag ? "1" : "0";
    }
    EXPECT_EQ(flags, c.flags);
    // None of these cases turns job server mode on, and only that mode is shown to ask for a
    // rebuild.
    EXPECT_FALSE(open.rebuildDoc);
  }
}

TEST_F(DocRowsTest, JobServerOpensSilentlyAndRebuilds) {
  connection->jobServer = true;
  Run("OPENDOC", Args({kPart, "4"}));
  // Option 4 gains the silent bit 1 and becomes 5; the caller's own option is kept.
  EXPECT_EQ(LastOpen().options, 5);
  EXPECT_TRUE(LastOpen().rebuildDoc);
}

TEST_F(DocRowsTest, AnEmptyOpenOptionsElementIsAnError) {
  // An element that is present but empty is not the same as one left out: with the file alone
  // OPENDOC opens with options 0, whereas here the run fails before it reaches OpenDoc.
  EXPECT_EQ(Run("OPENDOC", Args({kPart, ""})), -1);
  EXPECT_TRUE(session->opened.empty());
}

TEST_F(DocRowsTest, PassedDocumentIsUsedExceptByOpenDoc) {
  auto passed = std::make_shared<DocDouble>(false);
  // Hands over a document, yet one open is still expected, because OPENDOC does not take the
  // passed one in its place.
  EXPECT_EQ(Run("OPENDOC", Args({kPart}), passed), 0);
  EXPECT_EQ(session->opened.size(), 1u);

  // Another name works on the passed document; it was open before but hidden, so it is hidden
  // again (it stays hidden) and not closed.
  session->opened.clear();
  EXPECT_EQ(Run("PRINTDOC", Args({kPart}), passed), 0);
  EXPECT_TRUE(session->opened.empty());
  // With the file alone the print defaults show: no printer and no output file, pages 1 to 1, one
  // copy, no collating, orientation 0 and no paper size.
  EXPECT_EQ(Calls(), (Lines{"PrintDocument " + std::string(kPart) + "|||1|1|1|0|0| [doc]"}));
  EXPECT_FALSE(passed->visible);
}

TEST_F(DocRowsTest, AfterStepClosesOrHidesOnlyWhatTheFunctionOpenedOrShowed) {
  const std::string print = "PrintDocument " + std::string(kPart) + "|HP||1|1|1|0|2|A4 [doc]";
  // Elements 3, 4 and 5 are printer, paper size and orientation. The line lists them in a
  // different order, with HP right after the file and 2|A4 at the end.
  const Variant args = Args({kPart, "0", "", "HP", "A4", "2"});
  // Not open before: closed.
  Run("PRINTDOC", args);
  EXPECT_EQ(Calls(), (Lines{"OpenDoc " + std::string(kPart), print,
                            "CloseDoc " + std::string(kPart) + " doc"}));
  // Open but hidden before: hidden again.
  session->wasOpenBefore = true;
  // Set to true so that the hiding can be observed: the document was hidden before the function,
  // and the open has shown it.
  session->openResult->visible = true;
  Run("PRINTDOC", args);
  EXPECT_EQ(Calls(), (Lines{"OpenDoc " + std::string(kPart), print}));
  EXPECT_FALSE(session->openResult->visible);
  // Open and visible before: left alone.
  session->wasVisibleBefore = true;
  // The run before hid this same object, so it must be shown again or the check below would test
  // the old state.
  session->openResult->visible = true;
  Run("PRINTDOC", args);
  EXPECT_TRUE(session->openResult->visible);
  // A name without the step after leaves even a document it opened.
  session->wasOpenBefore = session->wasVisibleBefore = false;
  Run("STARTPUBLISHKVXDIALOG", Args({kPart}));
  // The operation is the last entry, so no CloseDoc follows even though the document was not open
  // before.
  EXPECT_EQ(Calls().back(), "StartPublishKVXDialog " + std::string(kPart) + "|0|1 [doc]");
}

TEST_F(DocRowsTest, NoDocumentStillCallsTheOperationButFails) {
  session->openResult = nullptr;
  // The operation's own answer decides where the row says so.
  EXPECT_EQ(Run("PRINTDOC", Args({kPart})), 0);
  EXPECT_EQ(Run("UPDATEPROPS", Args({kPart})), -1);
  // Neither the update nor the close carries a document mark, and no SaveDoc appears. The close
  // still goes out, by name only.
  EXPECT_EQ(Calls(),
            (Lines{"OpenDoc " + std::string(kPart), "UpDateDocInfos " + std::string(kPart) + "||0",
                   "CloseDoc " + std::string(kPart)}));
}

// Starts each test with the part read-only on disk and samples its attributes from inside the
// operation. Comparing that sample with the attributes after the run shows whether the bit was
// lifted for the work and put back. Bit 1 is the read-only attribute.
class ReadOnlyDocRowsTest : public DocRowsTest {
 protected:
  ReadOnlyDocRowsTest() {
    platform::win::SetAttr(kPart, platform::win::vbattr::kReadOnly);
    session->duringOperation = [this] { during = nrvsw::GetWinFileAttributes(kPart); };
  }
  std::int32_t Attributes() const { return nrvsw::GetWinFileAttributes(kPart); }
  std::int32_t during = -2;
};

TEST_F(ReadOnlyDocRowsTest, UpdatePropsOnAClosedReadOnlyFileInJobServerMode) {
  connection->jobServer = true;
  EXPECT_EQ(Run("ORXDUPDATEPROPS", Args({kPart})), 0);
  EXPECT_EQ(during & 1, 0);
  // The save has to come between update and close, otherwise the changes would be lost with the
  // document. Its option is 1 because job server mode adds the silent bit to options 0.
  EXPECT_EQ(Calls(), (Lines{"OpenDoc " + std::string(kPart),
                            "UpDateDocInfos " + std::string(kPart) + "||0 [doc]", "SaveDoc 1",
                            "CloseDoc " + std::string(kPart) + " doc"}));
  EXPECT_EQ(Attributes() & 1, 1);
}

TEST_F(ReadOnlyDocRowsTest, UpdatePropsOnAnOpenVisibleFileRestoresTheBitAndSavesNothing) {
  session->wasOpenBefore = session->wasVisibleBefore = true;
  // Element 3 is True, and the sample shows the bit cleared during the update. In the run without
  // changes further down that element is absent and the bit stays set.
  EXPECT_EQ(Run("ORXDUPDATEPROPS", Args({kPart, "0", "", "True"})), 0);
  EXPECT_EQ(during & 1, 0);
  // Neither SaveDoc nor CloseDoc follows, since the document was already open and visible and
  // stays with its user.
  EXPECT_EQ(Calls(), (Lines{"OpenDoc " + std::string(kPart),
                            "UpDateDocInfos " + std::string(kPart) + "||1 [doc]"}));
  EXPECT_EQ(Attributes() & 1, 1);
}

TEST_F(ReadOnlyDocRowsTest, AnErrorInTheOperationStillRestoresTheBit) {
  // Raises from inside the update. The run must turn the error into -1 rather than let it escape,
  // and the read-only bit must be set again on that path too.
  session->duringOperation = [] { platform::automation::Raise(5); };
  EXPECT_EQ(Run("ORXDUPDATEPROPS", Args({kPart})), -1);
  EXPECT_EQ(Attributes() & 1, 1);
}

// A value Norvane could not answer during the update went into the document as an empty one:
// the document is not saved, and the function fails.
TEST_F(ReadOnlyDocRowsTest, UpdatePropsWithARequestNorvaneFailedSavesNothingAndFails) {
  session->duringOperation = [] { nrvsw::detail::CountFailedRequest(); };
  // The double still reports a successful update, so the failure can only come from the counted
  // request. The document is closed without a SaveDoc.
  EXPECT_EQ(Run("ORXDUPDATEPROPS", Args({kPart})), -1);
  EXPECT_EQ(Calls(), (Lines{"OpenDoc " + std::string(kPart),
                            "UpDateDocInfos " + std::string(kPart) + "||0 [doc]",
                            "CloseDoc " + std::string(kPart) + " doc"}));
  EXPECT_EQ(Attributes() & 1, 1);
}

// After a request failing in the document step the session may ask Norvane nothing more: the
// update answers success with nothing read, and the function must fail all the same.
TEST_F(ReadOnlyDocRowsTest, UpdatePropsAfterARequestFailedInTheDocumentStepSavesNothingAndFails) {
  // The failure is counted while the document is being opened, before the update starts. A count
  // taken only around the update would miss it.
  session->duringOpen = [] { nrvsw::detail::CountFailedRequest(); };
  EXPECT_EQ(Run("ORXDUPDATEPROPS", Args({kPart})), -1);
  EXPECT_EQ(Calls(), (Lines{"OpenDoc " + std::string(kPart),
                            "UpDateDocInfos " + std::string(kPart) + "||0 [doc]",
                            "CloseDoc " + std::string(kPart) + " doc"}));
  EXPECT_EQ(Attributes() & 1, 1);
}

TEST_F(ReadOnlyDocRowsTest, UpdatePropsWithoutChangesSavesNothing) {
  // No changes is a valid outcome and not a failure: the run answers 0, the file keeps its
  // read-only bit throughout and the document is closed as usual.
  session->updated = false;
  EXPECT_EQ(Run("UPDATEPROPS", Args({kPart})), 0);
  EXPECT_EQ(during & 1, 1);
  EXPECT_EQ(Calls().back(), "CloseDoc " + std::string(kPart) + " doc");
}

TEST_F(ReadOnlyDocRowsTest, ReloadDrawingTemplate) {
  std::vector<std::string> reloads;
  // The double captures locals of this test by reference; the fixture's restore_ takes it out of
  // the table afterwards.
  nrvsw::TheDocOperations().SW_ReloadDrawingTemplate =
      NamedArgsDouble<ReloadDrawingTemplateArgs>([&](ReloadDrawingTemplateArgs& a) {
        reloads.push_back(a.DocFullName + "|" + a.CustomDwgTemplate + "|" +
                          std::to_string(a.DwgTemplateType) + "|" + std::to_string(a.DwgPaperSize) +
                          "|" + std::to_string(a.DwgPaperWidth) + "|" +
                          std::to_string(a.DwgPaperHeight) + "|" + (a.Silent ? "1" : "0") +
                          (a.Document ? " [doc]" : ""));
        during = nrvsw::GetWinFileAttributes(kPart);
        return true;
      });
  // Silent and read-only: the bit is never touched, and nothing can be saved.
  EXPECT_EQ(Run("RELOADDRAWINGTEMPLATE", Args({kPart, "3"})), -1);
  // Elements left out reach the procedure as -1, both for the whole numbers and for the two sizes,
  // which to_string prints with six decimals.
  EXPECT_EQ(reloads.back(), std::string(kPart) + "||-1|-1|-1.000000|-1.000000|1 [doc]");
  EXPECT_EQ(during & 1, 1);
  EXPECT_EQ(Calls(),
            (Lines{"OpenDoc " + std::string(kPart), "CloseDoc " + std::string(kPart) + " doc"}));
  // Writable for the call: cleared, saved, restored.
  EXPECT_EQ(
      Run("RELOADDRAWINGTEMPLATE", Args({kPart, "0", "C:\\T.drwdot", " 2", "12 ", "1,5", "2"})), 0);
  // Blanks around numbers are ignored and the comma in 1,5 is read as the decimal sign, giving
  // 1.500000.
  EXPECT_EQ(reloads.back(), std::string(kPart) + "|C:\\T.drwdot|2|12|1.500000|2.000000|0 [doc]");
  EXPECT_EQ(during & 1, 0);
  EXPECT_EQ(Calls(), (Lines{"OpenDoc " + std::string(kPart), "SaveDoc 0",
                            "CloseDoc " + std::string(kPart) + " doc"}));
  EXPECT_EQ(Attributes() & 1, 1);
}

TEST_F(DocRowsTest, OperationsOfLaterSubsystemsRaiseNamingThemselves) {
  // With no procedure in the slot the run answers -1 and the log names what was absent. Once the
  // slot is filled, the same call succeeds.
  EXPECT_EQ(Run("ORXDPUBLISHKVX", Args({kPart})), -1);
  EXPECT_NE(Log().find("SW_AutoPublishKVX"), std::string::npos);
  // Starts as true so that the false passed for a document not open before is really seen to
  // arrive.
  bool wasOpen = true;
  nrvsw::TheDocOperations().SW_AutoPublishKVX = [&](const ObjectRef&, const std::string&,
                                                    bool open) {
    wasOpen = open;
    return true;
  };
  EXPECT_EQ(Run("ORXDPUBLISHKVX", Args({kPart})), 0);
  EXPECT_FALSE(wasOpen);
}

TEST_F(DocRowsTest, SaveAsToNorvaneFlags) {
  const std::string head = "SaveAsToNorvane " + std::string(kPart) + "|";
  Run("SAVEASTONORVANE", Args({kPart, "1", "True"}));
  // Entry 0 is the OpenDoc line, so the operation is entry 1. The digits are copyKnown, anyDocs,
  // knownOnly, suppressOk, replaceRefs and extRefd.
  EXPECT_EQ(Calls()[1], head + "1|100000|Empty|0 [doc]");
  Run("SAVEASTONORVANE", Args({kPart, "1", "False"}));
  // With element 6 left out, replaceRefs comes out as the opposite of copyKnown: True gave 100000
  // above and False gives 000010 here.
  EXPECT_EQ(Calls()[1], head + "1|000010|Empty|0 [doc]");
  // Elements 2 to 7 fill the six flags in order, so True, 1, 0, 1, True, 0 becomes 110110. An
  // empty element 8 leaves traverseDown Empty, and the x in element 9 counts as stop level 0.
  Run("SAVEASTONORVANE", Args({kPart, "1", "True", "1", "0", "1", "True", "0", "", "x"}));
  EXPECT_EQ(Calls()[1], head + "1|110110|Empty|0 [doc]");
  // A 0 in element 8, even with blanks around it, also means Empty, while the 3 in element 9 is
  // used as the stop level. The next run shows that True is passed on as a value.
  Run("SAVEASTONORVANE", Args({kPart, "1", "True", "0", "0", "0", "0", "0", " 0 ", "3"}));
  EXPECT_EQ(Calls()[1], head + "1|100000|Empty|3 [doc]");
  Run("SAVEASTONORVANE", Args({kPart, "1", "True", "0", "0", "0", "0", "0", "True"}));
  EXPECT_EQ(Calls()[1], head + "1|100000|True|0 [doc]");
}

TEST_F(DocRowsTest, StartPublishKVXDialogCloseFlag) {
  struct Case {
    bool wasOpen;
    Variant args;
    std::string mustClose;
  };
  // Element 5 decides about closing. Left out, it follows the document: close if it was not open
  // before, keep it if it was. A given value overrides that both ways, and any number other than
  // 0, such as 2, counts as true.
  const std::vector<Case> cases = {
      {false, Args({kPart}), "1"},
      {true, Args({kPart}), "0"},
      {true, Args({kPart, "0", "", "0", "0", "2"}), "1"},
      {true, Args({kPart, "0", "", "0", "0", "True"}), "1"},
      {false, Args({kPart, "0", "", "0", "0", "0"}), "0"},
      {true, Args({kPart, "0", "", "0", "0", " "}), "0"},
  };
  for (const auto& c : cases) {
    session->wasOpenBefore = c.wasOpen;
    Run("STARTPUBLISHKVXDIALOG", c.args);
    EXPECT_EQ(Calls().back(),
              "StartPublishKVXDialog " + std::string(kPart) + "|0|" + c.mustClose + " [doc]");
  }
}

TEST_F(DocRowsTest, SingleConfigChangeSucceedsOnANonEmptyKey) {
  // The old and new names sit in elements 1 and 2, where other names have options and
  // configuration, and the document key is element 4. The double's key is still empty, so the run
  // fails although the operation was called.
  EXPECT_EQ(Run("DOCCONFIGSINGLECHANGETONORVANE", Args({kPart, "A", "B", "", "K1"})), -1);
  EXPECT_EQ(Calls()[1], "DocConfigSingleChangeToNORVANE A|B|K1 [doc]");
  session->configKey = "K2";
  EXPECT_EQ(Run("DOCCONFIGSINGLECHANGETONORVANE", Args({kPart, "A", "B"})), 0);
}

TEST_F(DocRowsTest, OnFileSaveAnswersWithTheHandlersResult) {
  session->eventAnswer = 1;
  // The handler's 1 comes back unchanged instead of being mapped to 0 or -1, so a caller of this
  // name must not read every nonzero result as the general failure.
  EXPECT_EQ(Run("ONFILESAVE", Args({kPart, "0", "2"})), 1);
  // The mark at the end shows that the document travels as the model argument; the separate
  // document argument is null. Element 2 is the document type, and the x used below becomes 0.
  EXPECT_EQ(Calls()[1], "OnFileSave " + std::string(kPart) + "|2 [doc]");
  session->eventAnswer = 0;
  EXPECT_EQ(Run("ONFILESAVE", Args({kPart, "0", "x"})), 0);
  EXPECT_EQ(Calls()[1], "OnFileSave " + std::string(kPart) + "|0 [doc]");
}

TEST_F(DocRowsTest, RunMacroOnOpenDocClosesTheDocumentNotTheMacro) {
  Run("RUNMACROONOPENDOC", Args({kPart, "0", "", "C:\\M.swp", "Mdl", "Main"}));
  // The macro's file, module and procedure come from elements 3 to 5. CloseDoc names the part from
  // element 0, not the macro file.
  EXPECT_EQ(Calls(), (Lines{"OpenDoc " + std::string(kPart), "RunMacro C:\\M.swp|Mdl|Main",
                            "CloseDoc " + std::string(kPart) + " doc"}));
}

TEST_F(DocRowsTest, ImportDocStructureAppendsOneLinePerCall) {
  Run("ORXDIMPORTDOCSTRUCTURE", Args({kPart, "0", "", "True"}));
  session->answer = false;
  Run("ORXDIMPORTDOCSTRUCTURE", Args({kPart}));
  Run("ORXDIMPORTDOCSTRUCTURE", Args({kPart}));
  // Built by count because a NUL inside a plain literal would end the text when it is converted to
  // a string.
  const std::string sep(1, '\0');
  // The date is written out, so the test depends on the clock standing at that day; the time is
  // read through the same function that the fixture's clock setting is expected to match.
  const std::string stamp = "05.01.2026 " + nrvsw::GetTime(true, true);
  EXPECT_EQ(FileText("C:\\Work\\DocStructureToNorvane.txt"),
            stamp + sep + "FullFileName=\"" + kPart + "\"" + sep + "TraverseDown=True\r\n");
  const std::string failed =
      stamp + sep + "FullFileName=\"" + kPart + "\"" + sep + "TraverseDown=False\r\n";
  // Two failed runs must leave two identical lines, which shows that the file is appended to and
  // not replaced. The successful run went to the other list.
  EXPECT_EQ(FileText("C:\\Work\\DocStructureFailedToNorvane.txt"), failed + failed);
}

// A record key the document step could not read leaves the export without it: both structure
// names fail, and the import writes its line into the list of failed transfers.
TEST_F(DocRowsTest, StructureExportAfterARequestFailedInTheDocumentStepFails) {
  // The double's answer stays true, so both -1 results come from the request counted while the
  // document was being opened.
  session->duringOpen = [] { nrvsw::detail::CountFailedRequest(); };
  EXPECT_EQ(Run("DOCSTRUCTURETONORVANE", Args({kPart})), -1);
  EXPECT_EQ(Run("ORXDIMPORTDOCSTRUCTURE", Args({kPart})), -1);
  const std::string sep(1, '\0');
  // Exactly one line is expected after two failed runs, so DOCSTRUCTURETONORVANE adds nothing to
  // this list.
  EXPECT_EQ(FileText("C:\\Work\\DocStructureFailedToNorvane.txt"),
            "05.01.2026 " + nrvsw::GetTime(true, true) + sep + "FullFileName=\"" + kPart + "\"" +
                sep + "TraverseDown=False\r\n");
}

TEST_F(DocRowsTest, AnUnwritableListFileLosesTheLineNotTheResult) {
  // Changed after the fixture was set up, so the folder has to be looked up at the time of the
  // call. The list is a side record, and failing to write it must leave the result at 0.
  connection->workPath = "Q:\\Missing\\";
  EXPECT_EQ(Run("ORXDIMPORTDOCSTRUCTURE", Args({kPart})), 0);
}

}  // namespace
}  // namespace nrvtest
