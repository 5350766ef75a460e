// The sheet-format dialog: openings by type, taking a name typed, listed or browsed for, the two
// modes, what OK accepts and refuses, and what every way of closing hands back.
#include <gtest/gtest.h>

#include "dialogs/sheet_format_fixture.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/win/FileStatements.h"
#include "platform/win/WindowTable.h"

namespace {

using nrvtest::Do;
using nrvtest::LineOf;
using nrvtest::Look;
using nrvtest::Meanwhile;
using nrvtest::SheetFormatTest;
using platform::ui::Form;

// Drives the sheet-format dialog through scripted steps and checks what it shows and hands back.
// Open sets the type, paper size, width and height, shows the dialog and feeds the steps to it one
// at a time. Look and Meanwhile steps inspect the dialog while it is up, and LastShown keeps its
// snapshots at showing and at closing. The Dwg fields are read after Open returns. Open leaves
// DwgTemplateFile alone, so within one test a file taken by an earlier opening can still be there
// at the next.
class SheetFormatDialogTest : public SheetFormatTest {
 protected:
  // Closing with "close 0", "close 2" or "close 4" resets the results. This one does not, so a
  // test can read the fields as the last step left them, before OK rewrites them.
  static constexpr const char* kCloseByCode = "close 1";  // keeps the fields as they are
};

// The type changes twice here: 5 goes in, the opening puts the first entry's code in its place,
// and OK hands back 12 with that code moved to DwgPaperSize.
TEST_F(SheetFormatDialogTest, OpeningInTheStandardModeShowsAndTakesTheFirstEntry) {
  CoverCadWindow();
  Open(5, 0, 0, {Do("click CmdOK")});
  // Five files are on disk but four entries are listed, because the second "a - landscape" repeats
  // a standard name. The labels turn metres into millimetres with two decimals and a comma: 0.2794
  // becomes "279,40mm".
  EXPECT_EQ(LastShown().atShowing,
            "form frmSwSheetFormat \"Blattformat\" 8310x4185\n"
            "  OptionButton OptSheetFormatType(0) \"Standardblattgröße\" chosen focus\n"
            "  ListBox LstSheetFormats\n"
            "    [0] \"A (ANSI) Querformat\" selected\n"
            "    [1] \"A4 (ISO) Querformat\"\n"
            "    [2] \"a3 - portrait\"\n"
            "    [3] \"Firma\"\n"
            "  TextBox TxtSheetFormat \"a - landscape.drt\"\n"
            "  CommandButton CmdCustomSheetFormat \"Durchsuchen...\"\n"
            "  CheckBox ChkShowSheetFormat \"Blattformat zeigen\" value=0\n"
            "  OptionButton OptSheetFormatType(1) \"Benutzerdefinierte Blattgröße\"\n"
            "  Label LblPaperWidth \"Breite:\" disabled\n"
            "  TextBox TxtPaperWidth \"\" disabled\n"
            "  Label LblPaperHeight \"Höhe:\" disabled\n"
            "  TextBox TxtPaperHeight \"\" disabled\n"
            "  CommandButton CmdOK \"OK\" default\n"
            "  CommandButton CmdCancel \"Abbrechen\" cancel\n"
            "  CommandButton CmdHelp \"Hilfe\"\n"
            "  Label LblPreview \"Vorschau:\"\n"
            "  Frame FraPreview \"\"\n"
            "    Image ImgPreView picture=Preview of C:\\Formate\\Std\\a - landscape.drt stretch\n"
            "  Label LblSheetFormatWidthCaption \"Breite:\"\n"
            "  Label LblSheetFormatWidth \"279,40mm\"\n"
            "  Label LblSheetFormatHeightCaption \"Höhe:\"\n"
            "  Label LblSheetFormatHeight \"215,90mm\"\n");
  EXPECT_EQ(Dialog().icon, kIconFile);
  EXPECT_EQ(Dialog().startUpPosition, platform::ui::StartUpPosition::CenterOwner);
  EXPECT_FALSE(Dialog().CancelDlg);
  EXPECT_EQ(Dialog().DwgTemplateType, 12);
  EXPECT_EQ(Dialog().DwgTemplateFile, kALandscape);
  // The code of standard A landscape is 0, so this 0 is a real result and not an unset field.
  EXPECT_EQ(Dialog().DwgPaperSize, 0);
  EXPECT_DOUBLE_EQ(Dialog().DwgPaperWidth, 0.2794);
  EXPECT_DOUBLE_EQ(Dialog().DwgPaperHeight, 0.2159);
  EXPECT_EQ(platform::win::GetForegroundWindow(), cadWindow_);
}

// Closing by code skips what OK does to the type, so the code taken from the list entry is still
// visible: 0 for standard A landscape.
TEST_F(SheetFormatDialogTest, AfterTheOpeningTheTypeIsTheFirstEntrysCode) {
  Open(5, 0, 0, {Do(kCloseByCode)});
  EXPECT_EQ(Dialog().DwgTemplateType, 0);
  // Without any standard format among the files the first entry's datum is 12.
  UseSheetFormatFolders(kOwnFolder);
  // Without this deletion the own folder's "a - landscape.slddrt" would be the first of its name,
  // be listed as standard A and come before Firma with code 0.
  platform::win::Kill(kSecondALandscape);
  Open(0, 0, 0, {Do(kCloseByCode)});
  EXPECT_EQ(Dialog().DwgTemplateType, 12);
  EXPECT_EQ(Dialog().DwgTemplateFile, kFirma);
}

// Type 13 opens in the user-defined mode. The opener's 0.3 x 0.2 gives way to the first listed
// format's size when that is known, so the boxes start with 279,40 x 215,90 and not 300,00 x
// 200,00.
TEST_F(SheetFormatDialogTest, OpeningInTheUserDefinedModeShowsTheFirstFormatsSizeWhenKnown) {
  std::string seen;
  Open(13, 0.3, 0.2, {Look(seen), Do(kCloseByCode)});
  EXPECT_EQ(LineOf(seen, "OptionButton OptSheetFormatType(1)"),
            "OptionButton OptSheetFormatType(1) \"Benutzerdefinierte Blattgröße\" chosen");
  EXPECT_EQ(LineOf(seen, "ListBox LstSheetFormats"), "ListBox LstSheetFormats disabled");
  EXPECT_EQ(LineOf(seen, "TextBox TxtSheetFormat"),
            "TextBox TxtSheetFormat \"a - landscape.drt\" disabled");
  EXPECT_EQ(LineOf(seen, "CommandButton CmdCustomSheetFormat"),
            "CommandButton CmdCustomSheetFormat \"Durchsuchen...\" disabled");
  EXPECT_EQ(LineOf(seen, "TextBox TxtPaperWidth"), "TextBox TxtPaperWidth \"279,40mm\"");
  EXPECT_EQ(LineOf(seen, "TextBox TxtPaperHeight"), "TextBox TxtPaperHeight \"215,90mm\"");
  EXPECT_EQ(LineOf(seen, "Label LblPaperWidth"), "Label LblPaperWidth \"Breite:\"");

  // A first format of unknown size leaves the opener's size in the boxes and the labels empty.
  UseSheetFormatFolders(kOwnFolder);
  // Leaves Firma as the first format. Its content is no sheet format and its name is not in the
  // standard table, so there is no size to replace the opener's.
  platform::win::Kill(kSecondALandscape);
  Open(13, 0.3, 0.2, {Look(seen), Do(kCloseByCode)});
  EXPECT_EQ(LineOf(seen, "TextBox TxtPaperWidth"), "TextBox TxtPaperWidth \"300,00mm\"");
  EXPECT_EQ(LineOf(seen, "TextBox TxtPaperHeight"), "TextBox TxtPaperHeight \"200,00mm\"");
  EXPECT_EQ(LineOf(seen, "Label LblSheetFormatWidth"), "Label LblSheetFormatWidth \"\"");
}

// Type 14 belongs to neither mode. The first opening is there to leave a file name behind, and the
// paper size 7 is passed so that an unchanged value can be told from the default 0.
TEST_F(SheetFormatDialogTest, AnOpeningOfAnotherTypeSelectsNoModeAndOkKeepsTheValues) {
  Open(5, 0, 0, {Do("click CmdOK")});
  Open(14, 0.5, 0.25, {Do("click CmdOK")}, 7);
  // The option button has the focus, but the word "chosen" is missing: focus alone does not select
  // the mode.
  EXPECT_EQ(LineOf(LastShown().atShowing, "OptionButton OptSheetFormatType(0)"),
            "OptionButton OptSheetFormatType(0) \"Standardblattgröße\" focus");
  EXPECT_EQ(LineOf(LastShown().atShowing, "TextBox TxtSheetFormat"), "TextBox TxtSheetFormat \"\"");
  EXPECT_FALSE(Dialog().CancelDlg);
  EXPECT_EQ(Dialog().DwgTemplateType, 14);
  EXPECT_EQ(Dialog().DwgTemplateFile, kALandscape);  // as the previous closing left it
  EXPECT_EQ(Dialog().DwgPaperSize, 7);
  EXPECT_DOUBLE_EQ(Dialog().DwgPaperWidth, 0.5);
}

// Each case opens the dialog afresh, types one text and closes by code. A text that names no file
// clears the file and sets type 13, while the size label keeps what the opening wrote, hence
// "279,40mm" in those rows.
TEST_F(SheetFormatDialogTest, ANameIsTakenOnlyWhenItIsAWholeFileName) {
  struct Case {
    const char* typed;
    const char* file;  // taken; empty for nothing
    std::int32_t type;
    const char* widthLabel;
  };
  // Letter case does not matter. A bare standard name yields its own code, 6 for A4 landscape,
  // while a full path yields 12 even for a standard file. That also decides the label: the
  // unreadable A4 file gets 297,00mm from the table by bare name and nothing by full path, whereas
  // the second A landscape reports its own size.
  const Case cases[] = {
      {"A4 - LANDSCAPE.SLDDRT", kA4Landscape, 6, "297,00mm"},  // size from the standard table
      {"A - LANDSCAPE.DRT", kALandscape, 0, "279,40mm"},
      {"a3 - portrait.slddrt", kA3Portrait, 12, "297,00mm"},
      {"a - landscape.drt ", "", 13, "279,40mm"},  // found, but the untrimmed text differs
      {"a - land", "", 13, "279,40mm"},
      {"Fehlt.slddrt", "", 13, "279,40mm"},
      // A full path is taken as a file, the standard table is not asked for its size.
      {"C:\\Formate\\Std\\A4 - Landscape.SLDDRT", kA4Landscape, 12, ""},
      {"C:\\Formate\\Eigene\\a - landscape.slddrt", kSecondALandscape, 12, "279,40mm"},
      {"C:\\Formate\\Eigene", "", 13, "279,40mm"},  // a folder is no sheet format
  };
  for (const Case& c : cases) {
    std::string seen;
    Open(5, 0, 0,
         {Do(std::string("type TxtSheetFormat ") + c.typed), Look(seen), Do(kCloseByCode)});
    EXPECT_EQ(Dialog().DwgTemplateFile, c.file) << c.typed;
    EXPECT_EQ(Dialog().DwgTemplateType, c.type) << c.typed;
    // OK is enabled exactly in the rows where a file was taken.
    EXPECT_EQ(LineOf(seen, "CommandButton CmdOK"),
              *c.file ? "CommandButton CmdOK \"OK\" default"
                      : "CommandButton CmdOK \"OK\" default disabled")
        << c.typed;
    EXPECT_EQ(LineOf(seen, "Label LblSheetFormatWidth"),
              std::string("Label LblSheetFormatWidth \"") + c.widthLabel + "\"")
        << c.typed;
  }
}

// Choosing an entry puts the file's name in the text box, not the display name. SolidWorks cannot
// read this file, so 0.297 x 0.21 comes from the standard table, and OK moves the code 6 to
// DwgPaperSize.
TEST_F(SheetFormatDialogTest, SelectingAnEntryTakesItsFileAndSize) {
  std::string seen;
  Open(5, 0, 0, {Do("select LstSheetFormats 1"), Look(seen), Do("click CmdOK")});
  EXPECT_EQ(LineOf(seen, "TextBox TxtSheetFormat"),
            "TextBox TxtSheetFormat \"A4 - Landscape.SLDDRT\"");
  EXPECT_EQ(LineOf(seen, "Label LblSheetFormatHeight"), "Label LblSheetFormatHeight \"210,00mm\"");
  EXPECT_EQ(LineOf(seen, "Image ImgPreView"),
            "Image ImgPreView picture=Preview of C:\\Formate\\Std\\A4 - Landscape.SLDDRT stretch");
  EXPECT_EQ(Dialog().DwgTemplateType, 12);
  EXPECT_EQ(Dialog().DwgTemplateFile, kA4Landscape);
  EXPECT_EQ(Dialog().DwgPaperSize, 6);
  EXPECT_DOUBLE_EQ(Dialog().DwgPaperWidth, 0.297);
  EXPECT_DOUBLE_EQ(Dialog().DwgPaperHeight, 0.21);
}

TEST_F(SheetFormatDialogTest, TwoFilesOfOneNameTakeTheOneListedFirst) {
  // Other formats of the same base name in two folders are both listed; either entry takes the
  // first file of that name.
  workspace_.WriteFile("C:\\Formate\\Std\\Firma.slddrt", "kein Blattformat");
  // The new file makes five entries, so index 4 is the Firma of the own folder. The result is
  // still the one in the Std folder, because the choice is resolved by name.
  Open(5, 0, 0, {Do("select LstSheetFormats 4"), Do(kCloseByCode)});
  EXPECT_EQ(Dialog().DwgTemplateFile, "C:\\Formate\\Std\\Firma.slddrt");
}

TEST_F(SheetFormatDialogTest, BrowsingTakesTheChosenFileAndCancelChangesNothing) {
  std::string filter, initDir, fileName;
  std::int32_t flags = 0;
  // Work steps run when the next action is asked for. Placed between the click and the "file"
  // line, this one runs while the file dialog waits for its answer, with its properties already
  // set.
  auto lookAtFileDialog = Meanwhile([&](const Form& form) {
    const auto& dialog =
        static_cast<const platform::ui::CommonDialog&>(form.Named("ComDlgCustomDwgTemplates"));
    filter = dialog.filter;
    initDir = dialog.initDir;
    fileName = dialog.fileName;
    flags = dialog.flags;
  });
  Open(5, 0, 0,
       {Do("click CmdCustomSheetFormat"), lookAtFileDialog, Do(std::string("file ") + kFirma),
        Do("click CmdOK")});
  EXPECT_EQ(filter, "Blattformate (*.drt;*.slddrt)|*.drt;*.slddrt");
  EXPECT_EQ(initDir, kStdFolder);
  EXPECT_EQ(fileName, "*.drt;*.slddrt");
  EXPECT_EQ(flags, 4100);
  // A browsed file appears with its full path, unlike a listed one, which appears by name alone.
  EXPECT_EQ(LineOf(LastShown().atClosing, "TextBox TxtSheetFormat"),
            std::string("TextBox TxtSheetFormat \"") + kFirma + "\"");
  EXPECT_EQ(LineOf(LastShown().atClosing, "Image ImgPreView"),
            "Image ImgPreView picture=Preview of C:\\Formate\\Eigene\\Firma.slddrt stretch");
  EXPECT_EQ(Dialog().DwgTemplateFile, kFirma);
  EXPECT_EQ(Dialog().DwgTemplateType, 12);

  // Cancelling the file dialog leaves the first entry chosen, so OK hands back A landscape again
  // and no message appears.
  Open(5, 0, 0, {Do("click CmdCustomSheetFormat"), Do("cancel"), Do("click CmdOK")});
  EXPECT_EQ(Dialog().DwgTemplateFile, kALandscape);
  EXPECT_TRUE(user_.Shown().empty());
}

// Going to the other mode and back leaves a trace: DwgPaperSize ends as 12, where an OK without
// the detour gives 0. The file stays the same.
TEST_F(SheetFormatDialogTest, SwitchingModesAndBackKeepsTheFileWithTheUserDefinedSizeCode) {
  std::string seen;
  Open(5, 0, 0,
       {Do("click OptSheetFormatType(1)"), Look(seen), Do("click OptSheetFormatType(0)"),
        Do("click CmdOK")});
  EXPECT_EQ(LineOf(seen, "TextBox TxtPaperWidth"), "TextBox TxtPaperWidth \"\"");
  EXPECT_EQ(LineOf(seen, "ListBox LstSheetFormats"), "ListBox LstSheetFormats disabled");
  EXPECT_EQ(LineOf(LastShown().atClosing, "TextBox TxtPaperWidth"),
            "TextBox TxtPaperWidth \"\" disabled");
  EXPECT_EQ(Dialog().DwgTemplateType, 12);
  EXPECT_EQ(Dialog().DwgTemplateFile, kALandscape);
  EXPECT_EQ(Dialog().DwgPaperSize, 12);
}

TEST_F(SheetFormatDialogTest, TheSwitchColoursTheBoxesByMode) {
  struct Colours {
    std::string list, width;
  } standard, userDefined;
  // The returned step keeps a reference to its target and runs later, inside Open, so the target
  // must outlive that call.
  auto colours = [](Colours& into) {
    return Meanwhile([&into](const Form& form) {
      const auto& list = form.Named("LstSheetFormats");
      const auto& width = form.Named("TxtPaperWidth");
      into.list = list.foreColor + "/" + list.backColor;
      into.width = width.foreColor + "/" + width.backColor;
    });
  };
  Open(5, 0, 0, {colours(standard), Do("click OptSheetFormatType(1)"), colours(userDefined)});
  EXPECT_EQ(standard.list, "vbWindowText/vbWindowBackground");
  EXPECT_EQ(standard.width, "vbGrayText/vbScrollBars");
  EXPECT_EQ(userDefined.list, "vbGrayText/vbScrollBars");
  EXPECT_EQ(userDefined.width, "vbWindowText/vbWindowBackground");
}

// The file is there when the dialog opens and is deleted just before OK, so this passes only if OK
// itself looks at the disk again.
TEST_F(SheetFormatDialogTest, OkRefusesAFileThatHasVanished) {
  user_.Answer(1);
  std::string seen;
  Open(5, 0, 0,
       {Meanwhile([](const Form&) { platform::win::Kill(kALandscape); }), Do("click CmdOK"),
        Look(seen), Do("click CmdCancel")});
  ASSERT_EQ(user_.Shown().size(), 1u);
  // The message is text 457, a line break, and the path in quotes and brackets.
  EXPECT_EQ(user_.Shown()[0].text,
            "Die Blattformatdatei gibt es nicht.\r\n (\"C:\\Formate\\Std\\a - landscape.drt\")");
  EXPECT_EQ(user_.Shown()[0].style & 0xFFFF, 48);
  EXPECT_NE(seen, "");  // still open after the refused OK
  EXPECT_TRUE(Dialog().CancelDlg);
}

TEST_F(SheetFormatDialogTest, OkWithAnEmptyNameDoesNothing) {
  // The blank after the control's name ends the name, so the text typed here is empty. An OK that
  // went through would leave CancelDlg false; true shows that the dialog stayed open until Cancel.
  Open(5, 0, 0, {Do("type TxtSheetFormat "), Do("click CmdOK"), Do("click CmdCancel")});
  EXPECT_TRUE(user_.Shown().empty());
  EXPECT_TRUE(Dialog().CancelDlg);
}

// A size needs exactly one separator, comma or point, and may end in "mm". It is rounded to
// hundredths of a millimetre before the check for 0, so "0,004" is refused. With both boxes bad,
// the width gets the focus.
TEST_F(SheetFormatDialogTest, OkReadsTheUserDefinedSizeOrRefusesItWithTheFirstBadBoxFocused) {
  struct Case {
    const char* width;
    const char* height;
    double metresWidth;  // 0 where refused
    const char* focused;
  };
  const Case cases[] = {
      {"210,5", "297,00mm", 0.2105, nullptr},
      {"210,125", "297.5", 0.21012, nullptr},  // the half goes to the even digit
      {"210,00mm", "1,0", 0.21, nullptr},
      {"210", "297,0", 0, "TxtPaperWidth"},      // no decimal separator
      {"1.210,5", "297,0", 0, "TxtPaperWidth"},  // two separators
      {"x.", "297,0", 0, "TxtPaperWidth"},       // reads as no number
      {"0,0", "297,0", 0, "TxtPaperWidth"},      // no paper of size 0
      {"210,0", "0,004", 0, "TxtPaperHeight"},   // 0 once rounded
      {"abc", "", 0, "TxtPaperWidth"},           // both bad: the width first
  };
  for (const Case& c : cases) {
    // A script of its own for each case keeps the count of shown boxes from adding up over the
    // loop.
    platform::ui::MessageBoxScript boxes({1});
    std::string focused;
    // Starting at -1 keeps a look that never ran, or found no text box, from passing as a
    // selection that starts at 0.
    std::int32_t selStart = -1, selLength = -1;
    auto lookAtFocus = Meanwhile([&](const Form& form) {
      const auto* box = dynamic_cast<const platform::ui::TextBox*>(form.ActiveControl());
      if (box == nullptr) return;
      focused = box->DisplayName();
      selStart = box->SelStart();
      selLength = box->SelLength();
    });
    // When OK accepts the size the dialog closes there, and the look and the Cancel after it are
    // never used. After a refusal both run, and the Cancel ends the dialog.
    Open(13, 0, 0,
         {Do(std::string("type TxtPaperWidth ") + c.width),
          Do(std::string("type TxtPaperHeight ") + c.height), Do("click CmdOK"), lookAtFocus,
          Do("click CmdCancel")});
    if (c.focused == nullptr) {
      EXPECT_TRUE(boxes.Shown().empty()) << c.width;
      EXPECT_FALSE(Dialog().CancelDlg) << c.width;
      EXPECT_EQ(Dialog().DwgTemplateType, 13);
      EXPECT_EQ(Dialog().DwgPaperSize, 12);
      EXPECT_DOUBLE_EQ(Dialog().DwgPaperWidth, c.metresWidth) << c.width;
      continue;
    }
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.width;
    EXPECT_EQ(boxes.Shown()[0].text, "Breite oder Höhe ist ungültig.");
    EXPECT_EQ(boxes.Shown()[0].style & 0xFFFF, 48);
    EXPECT_EQ(focused, c.focused) << c.width;
    EXPECT_EQ(selStart, 0) << c.width;
    // The whole typed text must be selected, so that new typing replaces it: length 3 for "abc", 5
    // for "0,004".
    EXPECT_EQ(selLength, static_cast<std::int32_t>(
                             std::string(focused == "TxtPaperWidth" ? c.width : c.height).size()))
        << c.width;
    EXPECT_TRUE(Dialog().CancelDlg);
  }
}

TEST_F(SheetFormatDialogTest, CancelAndEveryOutsideClosingResetTheResults) {
  for (const char* closing : {"click CmdCancel", "esc", "close 0", "close 2", "close 4"}) {
    CoverCadWindow();
    // Choosing A4 first fills the fields with values that differ from the reset ones, so the reset
    // can be seen.
    Open(5, 0, 0, {Do("select LstSheetFormats 1"), Do(closing)});
    EXPECT_TRUE(Dialog().CancelDlg) << closing;
    EXPECT_EQ(Dialog().DwgTemplateType, 13) << closing;
    EXPECT_EQ(Dialog().DwgTemplateFile, "") << closing;
    EXPECT_EQ(Dialog().DwgPaperSize, 0) << closing;
    EXPECT_EQ(Dialog().DwgPaperWidth, 0) << closing;
    EXPECT_EQ(Dialog().DwgPaperHeight, 0) << closing;
    EXPECT_EQ(platform::win::GetForegroundWindow(), cadWindow_) << closing;
  }
}

// Both conditions have to hold. The last case has a later revision but no add-in session, and the
// second misses the revision by one minor number. Otherwise the fixed picture SheetFormatPreview
// is shown.
TEST_F(SheetFormatDialogTest, ThePreviewIsAskedForOnlyInsideSolidWorksFromRevision11_1) {
  struct Case {
    bool addInSession;
    const char* revision;
    bool shown;
  };
  const Case cases[] = {{true, "11.1.0", true}, {true, "11.0.2", false}, {false, "17.0.0", false}};
  for (const Case& c : cases) {
    // The session is set before Open because the picture is checked as it stood at showing.
    session_->addInSession = c.addInSession;
    session_->revision = c.revision;
    Open(5, 0, 0, {Do(kCloseByCode)});
    EXPECT_EQ(
        LineOf(LastShown().atShowing, "Image ImgPreView"),
        c.shown ? "Image ImgPreView picture=Preview of C:\\Formate\\Std\\a - landscape.drt stretch"
                : "Image ImgPreView picture=SheetFormatPreview stretch")
        << c.revision;
  }
}

TEST_F(SheetFormatDialogTest, WithoutAnySheetFormatTheOpeningStillShowsTheSizesAndComesToTheFront) {
  UseSheetFormatFolders("C:\\Formate\\Fehlt");
  CoverCadWindow();
  platform::win::Hwnd front = 0;
  std::string seen;
  Open(13, 0.3, 0.2,
       {Meanwhile([&front](const Form&) { front = platform::win::GetForegroundWindow(); }),
        Look(seen), Do("click CmdCancel")});
  EXPECT_EQ(LineOf(seen, "TextBox TxtPaperWidth"), "TextBox TxtPaperWidth \"300,00mm\"");
  EXPECT_EQ(LineOf(seen, "TextBox TxtPaperHeight"), "TextBox TxtPaperHeight \"200,00mm\"");
  EXPECT_NE(front, cadWindow_);
  // A foreground window of 0 would also differ from cadWindow_, so the check above needs this one
  // beside it.
  EXPECT_NE(front, 0);
  EXPECT_TRUE(user_.Shown().empty());  // nothing failed
}

TEST_F(SheetFormatDialogTest, TheNameHandlingLogsTheTextAndTheChoice) {
  OpenLog("C:\\Program Files\\Norvane\\err.log");
  nrvsw::ThisApp->SetLogMode(0x7FFF);
  // The trailing blank is part of the typed text and must reach the log untrimmed.
  Open(5, 0, 0, {Do("type TxtSheetFormat a - land "), Do(kCloseByCode)});
  const std::string log = FileText("C:\\Program Files\\Norvane\\err.log");
  // The first entry pairs the new text with the file and code the opening had chosen. The next
  // check looks for the same text with the cleared file and type 13, since "a - land " is no whole
  // file name.
  EXPECT_NE(
      log.find(
          "SheetFormat=\"a - land \"\r\nDwgTemplateFile=\"C:\\Formate\\Std\\a - landscape.drt\"\r\n"
          "DwgTemplateType=0\r\nDwgPaperSize=0\r\n"),
      std::string::npos)
      << log;
  EXPECT_NE(log.find("SheetFormat=\"a - land \"\r\nDwgTemplateFile=\"\"\r\nDwgTemplateType=13\r\n"),
            std::string::npos);
}

}  // namespace
