// Converting older definition files into the current transfer-data and GUI files.
#include <gtest/gtest.h>

#include "definitions/defs_fixture.h"

namespace {

using namespace nrvsw;
using nrvtest::List;
using platform::automation::Variant;

// Both converted files must start with this exact line. Its date and time are fixed text, so the
// comparisons hold only while the clock of the test world gives these values.
constexpr const char* kVersionLine =
    "<NORVANE-SOLIDWORKS-Defs Version=2.1 Date='20260105' Time='090000'>";

// Every line gets CR LF, the last one included, so Lines({"a"}) is "a\r\n" and a missing final
// line end fails a comparison. Unlike PutLines it does not convert to Windows-1252; it is meant
// for expected text, not for file content.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

class ConversionTest : public nrvtest::DefsTest {
 protected:
  // The order differs from AppConvertDefFile, which takes the version before the old file. The
  // paths are copies, so nothing the conversion does to its arguments reaches the constants of the
  // fixture.
  bool Convert(std::string ini, std::string gui, std::string old, double version) {
    Variant markers = List({"//"});
    return AppConvertDefFile(ini, gui, markers, version, old);
  }
  bool Exists(const std::string& path) { return FileExists(path); }
};

// A 1.0 file goes through two steps, first to the 1.1 form and then to the two current files.
// Section headers are expected in both outputs, even when empty, while an item goes to one of
// them: Count = 5 to the transfer-data file, Toolbar1.Name to the GUI file.
TEST_F(ConversionTest, FirstFormIsSplitIntoBothCurrentFilesAndItsOriginalKept) {
  PutFixture("NrvSW_1_0.Def", kDef);
  ASSERT_TRUE(Convert(kIni, kMnu, kDef, 1.0));
  // The comparison covers the whole file, so the place of comments counts too. A comment directly
  // under an item stays with that item, here the Author line; one after an empty line goes with
  // the item that follows, which puts it into the GUI file below.
  EXPECT_EQ(
      FileText(kIni),
      Lines({kVersionLine, "// Combined definitions of the first form", "[Session]",
             "SW_LogMode = 7", "[Part]", "UpDate(EngDoc).CustomInfo(\"Material\").Type = \"Text\"",
             "UpDate(EngDoc).CustomInfo(\"Material\").Value = \"(FLD:MATERIAL)\"",
             "UpDate(EngDoc).SummaryInfo(\"Author\").Value = \"Smith\"",
             "// directly under an item", "", "[Assembly]", "[Drawing]", "Count = 5"}));
  EXPECT_EQ(FileText(kMnu), Lines({kVersionLine, "// Combined definitions of the first form",
                                   "[Session]", "Menu1.Caption = \"Norvane\"", "[Part]",
                                   "// after an empty line: waits for the next item",
                                   "Toolbar1.Name = \"Norvane\"", "[Assembly]", "[Drawing]"}));
  // The first step saved the original and left its 1.1 form in its place.
  EXPECT_EQ(workspace_.ReadFile("C:\\Norvane\\Templates\\NrvSW_OLD.Def"),
            nrvtest::DefsFixture("NrvSW_1_0.Def"));
  // The old file now holds the 1.1 form, which is still too old to be read: the result is Empty,
  // but the version is reported. Starting from 0 shows that the call has set it.
  double version = 0;
  EXPECT_TRUE(AppReadFromIniFile(kDef, List({"Part"}), List({"//"}), version).IsEmpty());
  EXPECT_DOUBLE_EQ(version, 1.1);
  EXPECT_NE(FileText(kDef).find("Material.PropertyType=Text\r\n"), std::string::npos);
}

// Here the old file is also the target, spelled in other letter case. The original must be saved
// before the output is written over it, so the two paths have to be recognised as the same file
// without regard to case.
TEST_F(ConversionTest, OldFileNamedAsOutputInOtherCaseIsBackedUpFirst) {
  PutFixture("NrvSW_1_1.Def", kIni);
  ASSERT_TRUE(Convert(kIni, kMnu, "C:\\NORVANE\\Templates\\nrvsw.INI", 1.1));
  EXPECT_EQ(workspace_.ReadFile("C:\\Norvane\\Templates\\NrvSW_OLD.ini"),
            nrvtest::DefsFixture("NrvSW_1_1.Def"));
  EXPECT_EQ(
      FileText(kIni),
      Lines({kVersionLine, "// Combined definitions of version 1.1", "[Session]", "SW_LogMode = 7",
             "[Part]", "UpDate(EngDoc).CustomInfo(\"Material\").Type = \"Text\"",
             "UpDate(EngDoc).CustomInfo(\"Material\").Value = \"(FLD:MATERIAL)\"",
             "Title = \"Hello\"", "Caption = \"Open\"", "Item1 = Separator", "Half = \"\"open\"",
             "[Assembly]", "[Drawing]"}));
  EXPECT_EQ(FileText(kMnu),
            Lines({kVersionLine, "// Combined definitions of version 1.1", "[Session]",
                   "PD-Menu(1).Caption = \"Norvane\"", "[Part]", "[Assembly]", "[Drawing]"}));
}

// Both steps work on the same file here, and the second could save its input under the same backup
// name. The backup must still equal the 1.0 fixture; if the second step replaced it, the 1.1 form
// would be found there.
TEST_F(ConversionTest, ChainOnTheTransferDataFileKeepsTheBackupOfTheOriginal) {
  PutFixture("NrvSW_1_0.Def", kIni);
  ASSERT_TRUE(Convert(kIni, kMnu, kIni, 1.0));
  EXPECT_EQ(workspace_.ReadFile("C:\\Norvane\\Templates\\NrvSW_OLD.ini"),
            nrvtest::DefsFixture("NrvSW_1_0.Def"));
  double version = 0;
  // An array instead of Empty means that the file passes the version test and needs no further
  // conversion.
  EXPECT_TRUE(AppReadFromIniFile(kIni, List({"Part"}), List({"//"}), version).IsArray());
  EXPECT_DOUBLE_EQ(version, 2.1);
}

// The keys of custom properties and summary fields and the words of GUI items are found in any
// letter case, in lines with tabs and with letters beyond ASCII.
TEST_F(ConversionTest, KeysAndGuiWordsInAnyLetterCase) {
  // PutLines stores these lines as Windows-1252, so the conversion has to decode the letters
  // beyond ASCII before it compares keys.
  PutLines(kDef, {"<NORVANE-SOLIDWORKS-Defs Version=1.1>", "[Part]", "weight.propertytype = Text",
                  "Gr\u00f6\u00dfe.PROPERTYVALUE=(FLD:SIZE)", "x.summaryinfo.Author =\tSmith",
                  "Note = Menu", "pd-MENU(1).Caption = Norvane", "myTOOLBAR.Name=5",
                  "usebitmapsfromresourcefile=1", "\u00c4Menus = Separator"});
  ASSERT_TRUE(Convert(kIni, kMnu, kDef, 1.1));
  // Key words are matched in any case, but the property names keep their spelling, as in weight.
  // The tab after the Author's "=" survives. Note stays in this file because Menu stands in its
  // value, not in its key.
  EXPECT_EQ(
      FileText(kIni),
      Lines({kVersionLine, "[Part]", "UpDate(EngDoc).CustomInfo(\"weight\").Type = \"Text\"",
             "UpDate(EngDoc).CustomInfo(\"Gr\u00f6\u00dfe\").Value = \"(FLD:SIZE)\"",
             "UpDate(EngDoc).SummaryInfo(\"Author\").Value =\t\"Smith\"", "Note = \"Menu\""}));
  // The items keep the spelling of their keys. Text such as Norvane gains quotes, while the number
  // 5 and the word Separator stay bare; "=" gets a blank on each side where it had none.
  EXPECT_EQ(FileText(kMnu),
            Lines({kVersionLine, "[Part]", "pd-MENU(1).Caption = \"Norvane\"", "myTOOLBAR.Name = 5",
                   "usebitmapsfromresourcefile = 1", "\u00c4Menus = Separator"}));
}

TEST_F(ConversionTest, BackupAndPrintLinesOfTheLog) {
  // The mode has to be set before the conversion, since the test reads the lines that the
  // conversion leaves in the log buffer.
  App_SetLogMode(NrvLogHiddenMsg);
  PutLines(kIni, {"<NORVANE-SOLIDWORKS-Defs Version=1.1>", "[Session]", "A = 1"});
  ASSERT_TRUE(Convert(kIni, kMnu, kIni, 1.1));
  std::string log;
  for (const auto& kept : detail::LogHandler().LogBuffer) {
    if (kept.line.find("mdlAppIniFile.ConvertDefFile_1_X_To_2_0") != std::string::npos) {
      log += kept.line + "\n";
    }
  }
  const std::string sep = nrvtest::kSep;
  // Each expected text is searched with a separator in front and a line end behind, so it must
  // fill the rest of its log line. The order of the lines is not checked.
  for (const std::string& expected : std::vector<std::string>{
           "OldDefsVersionLine=\"<NORVANE-SOLIDWORKS-Defs Version=1.1>\"\n",
           "DefsFile=\"C:\\Norvane\\Templates\\NrvSW.ini\"" + sep +
               "DefsFileBackup=\"C:\\Norvane\\Templates\\NrvSW_OLD.ini\"" + sep +
               "BackupSuccess=True\n",
           "DefsPrintFile=\"C:\\Norvane\\Templates\\NrvSW.ini\"\n",
           "PrintLine(0)=\"" + std::string(kVersionLine) + "\"\n",
           "PrintLine(1)=\"[Session]\"\n",
           "PrintLine(2)=\"A = 1\"\n",
           "DefsPrintFile=\"C:\\Norvane\\Templates\\NrvSW.mnu\"\n",
       }) {
    EXPECT_NE(log.find(sep + expected), std::string::npos) << expected << "\n" << log;
  }
}

TEST_F(ConversionTest, VersionChoosesTheChainAndFailedWritesFail) {
  // The same file serves all calls below, so it is the version passed in that decides: 2.0 and
  // 1.95 are refused, 1.9 is converted.
  PutFixture("NrvSW_1_1.Def", kDef);
  EXPECT_FALSE(Convert(kIni, kMnu, kDef, 2.0));
  EXPECT_FALSE(Convert(kIni, kMnu, kDef, 1.95));
  EXPECT_FALSE(Convert("", kMnu, kDef, 1.1));
  // Neither the refused versions nor the empty transfer-data path may leave a file behind, not
  // even the GUI file whose path was valid.
  EXPECT_FALSE(Exists(kIni));
  EXPECT_FALSE(Exists(kMnu));

  // A transfer-data file that cannot be written anywhere fails the conversion, although the GUI
  // file is written.
  connection_->workPath.clear();
  EXPECT_FALSE(Convert("C:\\Missing\\NrvSW.ini", kMnu, kDef, 1.9));
  EXPECT_TRUE(Exists(kMnu));

  // A target that cannot be opened is written into the work folder instead.
  connection_->workPath = "C:\\Work\\";
  EXPECT_TRUE(Convert("C:\\Missing\\NrvSW.ini", kMnu, kDef, 1.9));
  // The substitute keeps the file name and changes just the folder.
  EXPECT_TRUE(Exists("C:\\Work\\NrvSW.ini"));
}

}  // namespace
