// The definitions store: finding, reading and converting the files, the answers by section,
// action, type and object type, the print grid, temporary print files, reloads.
#include <gtest/gtest.h>

#include "definitions/defs_fixture.h"
#include "platform/win/FileStatements.h"

namespace {

using namespace nrvsw;
using nrvtest::Show;
using platform::automation::Variant;

// Adds a log search to the shared definitions fixture, because several store outcomes (a missing
// print file, a conversion that began, a reported error) can be told apart only by the lines they
// leave in the log buffer.
class StoreTest : public nrvtest::DefsTest {
 protected:
  // Counts buffered log entries, not occurrences: an entry holding the text twice adds one.
  // Nothing is cleared here, so the count covers whatever the buffer has gathered so far, and a
  // test that wants to count from zero must clear LogBuffer first.
  std::size_t KeptLinesWith(const std::string& text) {
    std::size_t count = 0;
    for (const auto& kept : detail::LogHandler().LogBuffer) {
      if (kept.line.find(text) != std::string::npos) ++count;
    }
    return count;
  }
};

// With the add-in session flag set, the simple session items of both files come back as one list.
// The last one, UseBitMapsFromResourceFile, comes from the GUI file, which the next test shows by
// its absence. Values stay raw here: (VAR:...), (FAIL) and [vbCrLf] are neither evaluated nor
// replaced by the store.
TEST_F(StoreTest, SessionAnswerJoinsTransferDataAndGuiSimpleDefinitions) {
  PutCurrentFiles();
  ThisApp->SetCAD_IsAddInSession(true);
  Variant answer = Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc);
  const std::string expected =
      "((\"SW_LogMode\", \"7\"), (\"OXA_LogMode\", \"3\"), "
      "(\"Execute_SaveAs_InSwAddIn\", \"(VAR:SAVEAS_INADDIN)\"), "
      "(\"ShowFuncInfoDlg\", \"Info[vbCrLf]Text\"), (\"Broken\", \"(FAIL)\"), "
      "(\"UseBitMapsFromResourceFile\", \"1\"))";
  EXPECT_EQ(Show(answer), expected);
  // Every answer is a copy.
  answer.AsArray().Set(0, Variant("changed"));
  // The same request must still give the original text after element 0 of the first answer was
  // overwritten. If the store handed out its own array, the list would now start with "changed".
  EXPECT_EQ(Show(Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc)), expected);
  // Menu definitions are joined by common key: the menu key stands once, followed by its own
  // pairs, and the item's entries are nested one level deeper under the item key.
  EXPECT_EQ(Show(Defs(DefsDocPart, DefsActionUpDate, DefsTypePUMenu, DefsObjEngDoc)),
            "(((\"PU-Menu\", \"1\"), (\"Context\", \"Part\"), "
            "((\"Item\", \"1\"), (\"Caption\", \"(VAR:CAPTION)\"))))");
}

TEST_F(StoreTest, OutsideTheAddInSessionOnlyTheTransferDataFileIsRead) {
  PutCurrentFiles();
  // The session flag is left unset in this test, so the item defined in the GUI file must be
  // missing although that file exists on disk.
  EXPECT_EQ(Show(Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc))
                .find("UseBitMaps"),
            std::string::npos);
  EXPECT_TRUE(detail::DefsStore().IniDefsFileReaded);
  EXPECT_FALSE(detail::DefsStore().GuiDefsFileReaded);
}

TEST_F(StoreTest, TransferGroupsAreAnsweredBySectionActionTypeAndObjectType) {
  PutCurrentFiles();
  // The rows with Empty cover an object type without definitions, a document number without this
  // kind, a type number that has no group and a document number without simple items. None of them
  // may fail or fall back to a neighbouring group.
  struct Case {
    std::int32_t doc, action, type, object;
    std::string expected;
  } cases[] = {
      // Names compare without regard to case: the small-letter item joins its object type.
      {1, DefsActionImport, DefsTypeCustomInfo, DefsObjEngDoc,
       "(((\"CustomInfo\", \"Material\"), (\"Field\", \"MATERIAL\")), "
       "((\"custominfo\", \"Mass\"), (\"field\", \"MASS\")))"},
      {1, DefsActionImport, DefsTypeCustomInfo, DefsObjStdPart,
       "(((\"CustomInfo\", \"Norm\"), (\"Field\", \"NORM\")))"},
      {1, DefsActionUpDate, DefsTypeCustomInfo, DefsObjEngDoc,
       "(((\"CustomInfo\", \"Material\"), (\"Type\", \"Text\"), (\"Value\", \"(FLD:MATERIAL)\")), "
       "((\"CustomInfo\", \"Weight\"), (\"Value\", \"(FLD:WEIGHT)\")), "
       "(\"CustomInfo\", (\"Value\", \"(FLD:TITLE)\")))"},
      {2, DefsActionImport, DefsTypeValueByName, DefsObjEngDoc,
       "(((\"ValueByName\", \"Count\"), (\"EnvVar\", \"COUNT\")))"},
      {1, DefsActionImport, DefsTypeCustomInfo, DefsObjDocConfig, "Empty"},
      {0, DefsActionImport, DefsTypeCustomInfo, DefsObjEngDoc, "Empty"},
      {1, DefsActionImport, 7, DefsObjEngDoc, "Empty"},
      {4, DefsActionImport, DefsTypeSimple, DefsObjEngDoc, "Empty"},
  };
  for (const auto& c : cases) {
    // The update row shows the join by qualifier: Type and Value of "Material" gather under one
    // key, while the entry without a qualifier forms a group of its own instead of joining
    // Material or Weight.
    EXPECT_EQ(Show(Defs(c.doc, c.action, c.type, c.object)), c.expected)
        << c.doc << "/" << c.action << "/" << c.type << "/" << c.object;
  }
}

TEST_F(StoreTest, PrintGridAndTemporaryPrintFile) {
  PutCurrentFiles();
  PutFixture("Print.tmp", "C:\\Temp\\Print.tmp");
  // Printing reads nothing itself: it answers from what an earlier request read.
  EXPECT_TRUE(Defs(DefsDocDrawing, DefsActionPrint, DefsTypeSetup, DefsObjEngDoc).IsEmpty());
  // The answer is thrown away on purpose. This import request is needed because it reads the
  // transfer-data file, from which the print requests below are then answered.
  Defs(DefsDocDrawing, DefsActionImport, DefsTypeSimple, DefsObjEngDoc);

  const Variant grid = Defs(DefsDocDrawing, DefsActionPrint, DefsTypeSetup, DefsObjEngDoc);
  ASSERT_TRUE(grid.IsArray());
  // The grid has a fixed size whatever the file defines: 14 rows (0 to 13) of 29 slots (0 to 28).
  // Slots without a setting are present and hold Empty, so callers can index without checking
  // bounds first.
  EXPECT_EQ(UBound(grid), 13);
  for (std::int32_t row = 0; row <= 13; ++row) {
    EXPECT_EQ(UBound(grid.AsArray().At(row)), 28) << row;
  }
  // Reads one slot as Show text. Strings keep their quotes there, so "\"2\"" means the text 2,
  // whereas a bare Empty means that nothing was set.
  const auto slot = [](const Variant& g, int row, int key) {
    return Show(g.AsArray().At(row).AsArray().At(key));
  };
  EXPECT_EQ(slot(grid, 0, 0), "\"\\\\srv\\plotter\"");
  EXPECT_EQ(slot(grid, 0, 3), "\"2\"");
  EXPECT_EQ(slot(grid, 7, 6), "\"2\"");  // the later line of a key wins
  EXPECT_EQ(slot(grid, 1, 0), "Empty");
  // The object type picks its own settings: slot 3 of row 0 is "2" for EngDoc above but "5" for
  // StdPart.
  EXPECT_EQ(slot(Defs(DefsDocDrawing, DefsActionPrint, DefsTypeSetup, DefsObjStdPart), 0, 3),
            "\"5\"");

  const Variant temp =
      Defs(DefsDocDrawing, DefsActionPrint, DefsTypeSetup, DefsObjEngDoc, "C:\\Temp\\Print.tmp");
  EXPECT_EQ(slot(temp, 0, 0), "\"Temp printer\"");
  // A temporary print file replaces the earlier settings rather than being laid over them: slot 3
  // held "2" before and is Empty now, since a merge would have kept the old value.
  EXPECT_EQ(slot(temp, 0, 3), "Empty");
  // Its settings stay in the store for later requests, until the transfer-data definitions
  // are extracted again.
  EXPECT_EQ(slot(Defs(DefsDocDrawing, DefsActionPrint, DefsTypeSetup, DefsObjEngDoc), 0, 0),
            "\"Temp printer\"");
  // The final true asks for a fresh extraction. It brings back the printer of the transfer-data
  // file, which the temporary file's settings had displaced.
  Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc, "", true);
  EXPECT_EQ(slot(Defs(DefsDocDrawing, DefsActionPrint, DefsTypeSetup, DefsObjEngDoc), 0, 0),
            "\"\\\\srv\\plotter\"");

  EXPECT_TRUE(
      Defs(DefsDocDrawing, DefsActionPrint, DefsTypeSetup, DefsObjEngDoc, "C:\\Temp\\None.tmp")
          .IsEmpty());
  // A missing temporary file is not answered from the settings already in the store: the request
  // gives Empty and leaves exactly one line naming the path.
  EXPECT_EQ(KeptLinesWith("\"C:\\Temp\\None.tmp\"does not exist!"), 1u);
}

// Just the old combined file is put in place. The first request has to convert it, which creates
// both current files, and then read those, so one request ends with the definitions of both
// available.
TEST_F(StoreTest, OldCombinedFileBesideTheTransferDataPathIsConvertedAndRead) {
  PutFixture("NrvSW_1_0.Def", kDef);
  ThisApp->SetCAD_IsAddInSession(true);
  EXPECT_EQ(Show(Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc)),
            "((\"SW_LogMode\", \"7\"))");
  EXPECT_TRUE(FileExists(kIni));
  EXPECT_TRUE(FileExists(kMnu));
  EXPECT_TRUE(detail::DefsStore().GuiDefsFileReaded);
  EXPECT_EQ(Show(Defs(DefsDocPart, DefsActionUpDate, DefsTypeCustomInfo, DefsObjEngDoc)),
            "(((\"CustomInfo\", \"Material\"), (\"Type\", \"Text\"), "
            "(\"Value\", \"(FLD:MATERIAL)\")))");
}

TEST_F(StoreTest, FilesThatStillReadAsOldAfterConversionEndTheRequest) {
  // The conversions are counted by their entry lines further down, so the log must be set to keep
  // procedure entries before the request is made.
  App_SetLogMode(NrvLogProcEntry);
  // The transfer-data file cannot be overwritten, so each conversion writes into the work folder
  // and the file read next is still the old one.
  PutLines(kIni, {"<NORVANE-SOLIDWORKS-Defs Version=1.5 >", "[Session]", "A=1"});
  // The combined file gives the conversion something to read. Without it the request would end in
  // the reported file error that the next test covers, and no conversion would begin.
  PutLines(kDef, {"<NORVANE-SOLIDWORKS-Defs Version=1.5 >", "[Session]", "A=1"});
  platform::win::SetAttr(kIni, platform::win::vbattr::kReadOnly);
  EXPECT_TRUE(Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc).IsEmpty());
  // Two conversions and then an end: the file still reads as old after the second, and the request
  // gives up with Empty instead of converting for ever.
  EXPECT_EQ(KeptLinesWith("AppConvertDefFile[begin"), 2u);
  EXPECT_TRUE(FileExists("C:\\Work\\NrvSW.ini"));
  EXPECT_FALSE(detail::DefsStore().IniDefsFileReaded);
}

// A current file that reads as old (one without any version line, say) with no old combined file
// beside it: the conversion would find nothing to read, and converting the file itself would
// overwrite the other current file without a backup. The request reports the file error as the
// conversion does (the error line, which log mode 0 writes too, and the critical file-error box),
// naming both files, answers Empty and marks nothing read: the mended file is read next time.
TEST_F(StoreTest, ACurrentFileReadingAsOldWithoutTheOldCombinedFileIsReportedAndStaysUnread) {
  ThisApp->SetCAD_IsAddInSession(true);
  struct Case {
    // The second member is the version as the message prints it: a file without a version line
    // counts as "1", and 1.5 appears with a decimal comma as "1,5".
    std::string versionLine, version;
  } cases[] = {{"// no version line", "1"}, {"<NORVANE-SOLIDWORKS-Defs Version=1.5 >", "1,5"}};
  for (const auto& c : cases) {
    // Both cases share one test body, so the store, the log buffer and the shown boxes are emptied
    // for each. Otherwise the second case would start with the first one's counts and already read
    // files.
    ResetDefs();
    App_SetLogMode(0);
    detail::LogHandler().LogBuffer.clear();
    platform::ui::ClearShownMessageBoxes();
    PutLines(kIni, {c.versionLine, "[Session]", "SW_LogMode = 3"});
    PutFixture("NrvSW.mnu", kMnu);
    // Remembers the GUI file's content so that it can be compared after the failed requests. A
    // conversion of the transfer-data file itself would have overwritten it.
    const std::string mnu = workspace_.ReadFile(kMnu);
    const std::string named =
        "File not found: \"C:\\Norvane\\Templates\\NrvSW.Def\", to convert "
        "\"C:\\Norvane\\Templates\\NrvSW.ini\" (DefsVersion=" +
        c.version + ")";
    // Asking twice proves that the failure is not remembered as a finished read: the second
    // request reports again, so box and log counts equal the request number, 1 and then 2.
    for (std::size_t request = 1; request <= 2; ++request) {
      EXPECT_TRUE(Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc).IsEmpty())
          << c.versionLine;
      ASSERT_EQ(user_.Shown().size(), request) << c.versionLine;
      const auto& box = user_.Shown().back();
      // Searching backwards from position 0 can match only at the start, so this checks that the
      // box text begins with the heading, whatever follows it.
      EXPECT_EQ(box.text.rfind(named + ":\r\n", 0), 0u) << box.text;  // the box's heading
      EXPECT_EQ(box.style & vbCritical, vbCritical);
      EXPECT_EQ(KeptLinesWith("mdlAppDefs.AppGetDefs[Error -X-]"), request);
      EXPECT_EQ(KeptLinesWith("'" + named + "'"), request);
    }
    EXPECT_FALSE(detail::DefsStore().IniDefsFileReaded);
    EXPECT_FALSE(detail::DefsStore().GuiDefsFileReaded);
    EXPECT_EQ(KeptLinesWith("AppConvertDefFile[begin"), 0u);
    EXPECT_EQ(workspace_.ReadFile(kMnu), mnu);
    EXPECT_FALSE(FileExists("C:\\Norvane\\Templates\\NrvSW_OLD.ini"));

    // Mending the file is enough, with no reset or reload flag: the next request reads both files
    // and raises no third box.
    PutFixture("NrvSW.ini", kIni);
    EXPECT_NE(Show(Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc))
                  .find("SW_LogMode"),
              std::string::npos);
    EXPECT_TRUE(detail::DefsStore().IniDefsFileReaded);
    EXPECT_TRUE(detail::DefsStore().GuiDefsFileReaded);
    EXPECT_EQ(user_.Shown().size(), 2u);
  }
}

TEST_F(StoreTest, EntryAndExitLinesOfARequest) {
  App_SetLogMode(NrvLogProcEntry + NrvLogProcExit);
  PutCurrentFiles();
  Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc);
  std::vector<std::string> messages;
  for (const auto& kept : detail::LogHandler().LogBuffer) {
    const std::string marker = "mdlAppDefs.AppGetDefs[";
    const auto at = kept.line.find(marker);
    if (at != std::string::npos) {
      // Drops everything up to and including the first separator after the procedure marker, so
      // that the comparison below sees the message fields without the line's leading columns.
      messages.push_back(kept.line.substr(kept.line.find(nrvtest::kSep, at) + 1));
    }
  }
  // Builds the expected text with the separator the log uses between fields, placed between parts
  // but not before the first.
  const auto lines = [](std::initializer_list<std::string> parts) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : nrvtest::kSep) + part;
    return text;
  };
  ASSERT_EQ(messages.size(), 2u);
  // The entry line shows the state before the request and the exit line the state after it.
  // blnInit goes from False to True although the caller did not ask for it, as nothing had been
  // read yet, and DefsVersion goes from 0 to 2,1.
  EXPECT_EQ(messages[0],
            lines({"CADDocType=0", "DefsAction=0", "DefsType=0", "DefsObjectType=0",
                   "blnInit=False", "IniDefsFileReaded=False", "GuiDefsFileReaded=False",
                   "SpecificIniDefsExtracted=False", "SpecificGuiDefsExtracted=False",
                   "JoinedSimpleDefs=False", "DefsVersion=0", "CurrentDefsVersion=2,1"}));
  EXPECT_EQ(messages[1], lines({"ReturnDefs=[Array]",
                                "CADDocType=0",
                                "DefsAction=0",
                                "DefsType=0",
                                "DefsObjectType=0",
                                "blnInit=True",
                                "ReadIniDefsFile=True",
                                "ReadGuiDefsFile=False",
                                "ReadTempDefsFile=False",
                                "IniDefsFileReaded=True",
                                "GuiDefsFileReaded=False",
                                "TempDefsFileReaded=False",
                                "SpecificIniDefsExtracted=True",
                                "SpecificGuiDefsExtracted=False",
                                "SpecificTempDefsExtracted=False",
                                "JoinedSimpleDefs=True",
                                "DefsVersion=2,1",
                                "CurrentDefsVersion=2,1",
                                "IniDefsFile=\"C:\\Norvane\\Templates\\NrvSW.ini\"",
                                "GuiDefsFile=\"\"",
                                "OldDefsFile=\"\""}));
}

TEST_F(StoreTest, ReloadReadsTheTransferDataFileAgainButKeepsTheGuiDefinitions) {
  PutCurrentFiles();
  ThisApp->SetCAD_IsAddInSession(true);
  Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc);
  PutLines(kIni, {"<NORVANE-SOLIDWORKS-Defs Version=2.1 >", "[Session]", "SW_LogMode = 9"});
  PutLines(kMnu, {"<NORVANE-SOLIDWORKS-Defs Version=2.1 >", "[Session]", "New = 1"});
  // Both files have changed on disk, yet a plain request still answers the old "7" from the store;
  // a change is not noticed by itself.
  EXPECT_NE(
      Show(Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc)).find("\"7\""),
      std::string::npos);
  // After the reload the transfer-data part is new ("9"), but the GUI part is still the one read
  // first: UseBitMapsFromResourceFile remains and the rewritten file's "New" does not appear.
  EXPECT_EQ(Show(Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc, "", true)),
            "((\"SW_LogMode\", \"9\"), (\"UseBitMapsFromResourceFile\", \"1\"))");
}

TEST_F(StoreTest, WithoutConnectionNothingIsReadAndTheNextRequestTriesAgain) {
  PutCurrentFiles();
  connection_->connected = false;
  // The Empty answer must not be stored as a result. The same request, with no reload flag,
  // succeeds as soon as the connection is back.
  EXPECT_TRUE(Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc).IsEmpty());
  connection_->connected = true;
  EXPECT_TRUE(Defs(DefsDocSession, DefsActionImport, DefsTypeSimple, DefsObjEngDoc).IsArray());
}

}  // namespace
