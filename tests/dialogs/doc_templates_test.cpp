// The document-template dialog: tabs by template folder and type mask, the list and its views,
// the view and tab kept for the next opening, RapidDraft, double-clicks, the preview, and what
// every way of closing hands back.
#include <gtest/gtest.h>

#include "dialogs/cad_dialog_fixture.h"
#include "dialogs/frmSwDocTemplates.h"
#include "dialogs/stepped_user.h"
#include "platform/sldworks/DocumentCodec.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"

namespace {

using nrvtest::Do;
using nrvtest::LineOf;
using nrvtest::Look;
using nrvtest::Meanwhile;
using nrvtest::UserStep;
namespace md = platform::sldworks::model;

// Drives the document-template dialog with lists of user steps over template files written into
// the test's workspace. Open hands the dialog a type mask and shows it modally; afterwards the
// tests read the result from the dialog object's fields, and the tabs and items from snapshots.
// The dialog keeps its view and tab from one opening to the next, so within a test the order of
// openings matters. Steps that depend on a certain tab therefore choose it first.
class DocTemplatesTest : public nrvtest::CadDialogTest {
 protected:
  static constexpr const char* kCompanyPart = "C:\\Firma\\templates\\Firmenteil.prtdot";
  static constexpr const char* kSheetPart = "C:\\Vorlagen\\Templates\\Blech.prtdot";
  static constexpr const char* kPart = "C:\\Vorlagen\\Templates\\Teil.prtdot";
  static constexpr const char* kAssembly = "C:\\Vorlagen\\Templates\\Baugruppe.asmdot";
  static constexpr const char* kDrawing = "C:\\Vorlagen\\Templates\\Zeichnung.drwdot";
  static constexpr const char* kA3 = "C:\\Zeichnungen\\A3.drwdot";
  static constexpr const char* kA4 = "C:\\Zeichnungen\\A4.drwdot";

  DocTemplatesTest() {
    // The two folders named "templates" get text 430, "Vorlagen", as their tab caption. That it
    // equals the folder name in C:\Vorlagen is a coincidence of the test data.
    UseTexts({{423, "Neues Dokument"},
              {424, "Symbole"},
              {425, "Liste"},
              {426, "Details"},
              {427, "Name"},
              {428, "Größe"},
              {429, "Geändert"},
              {430, "Vorlagen"},
              {431, "RapidDraft-Zeichnung"},
              {432, "Hilfe"}});

    WriteTemplate(kCompanyPart, md::DocType::Part);
    // The larger size makes this template stand out in the size column of the details view, where
    // the others show 1024.
    WriteTemplate(kSheetPart, md::DocType::Part, 24576);
    WriteTemplate(kPart, md::DocType::Part);
    WriteTemplate(kAssembly, md::DocType::Assembly);
    WriteTemplate(kDrawing, md::DocType::Drawing);
    WriteTemplate(kA3, md::DocType::Drawing);
    WriteTemplate(kA4, md::DocType::Drawing);
    // A folder with a file but no template must not get a tab.
    workspace_.WriteFile("C:\\Leer\\liesmich.txt", "nichts");
    // SolidWorks lists the folders named "templates" first.
    UseTemplateFolders("C:\\Vorlagen\\Templates;C:\\Firma\\templates;C:\\Zeichnungen;C:\\Leer");
  }
  // The base fixture unloads a fixed list of dialogs that does not include this one. Without this
  // call its remembered view and tab would reach the next test.
  ~DocTemplatesTest() override { nrvsw::UnloadDialog("frmSwDocTemplates"); }

  // A template of the type, padded to `size` bytes.
  void WriteTemplate(const std::string& path, md::DocType type, std::size_t size = 1024) {
    md::Document doc;
    doc.type = type;
    std::string text = md::WriteDocument(doc);
    // Pads only upwards: a document already longer than `size` keeps its length, so the size is a
    // lower bound.
    if (text.size() < size) text.append(size - text.size(), ' ');
    workspace_.WriteFile(path, text);
  }
  void UseTemplateFolders(const std::string& folders) {
    // The folders form one string separated by semicolons, and a new string replaces the whole
    // former list.
    app->SetUserPreferenceStringValue(6, folders);
  }

  nrvsw::frmSwDocTemplates& Dialog() { return nrvsw::SwDocTemplatesForm(); }

  // The steps and the mask must both be set before Show, which returns only when the dialog has
  // closed. The mask adds 2 for parts, 4 for assemblies and 8 for drawings, so 14 asks for all
  // three.
  void Open(std::int32_t types, std::vector<UserStep> steps) {
    nrvtest::SteppedUser user(std::move(steps));
    Dialog().DocTemplateTypes = types;
    Dialog().Show(true);
  }
  // The tab lines and item lines of a snapshot.
  static std::vector<std::string> LinesStartingWith(const std::string& snapshot,
                                                    const std::string& start) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < snapshot.size()) {
      std::size_t end = snapshot.find('\n', at);
      std::string line = snapshot.substr(at, end - at);
      const std::size_t text = line.find_first_not_of(' ');
      // Indentation is skipped before the comparison, so nested lines match too: "    tab 1 ..."
      // is found by "tab " and returned without its blanks. The comparison respects letter case,
      // which keeps "TabStrip" and "TabbedDialog" out.
      if (text != std::string::npos && line.compare(text, start.size(), start) == 0)
        lines.push_back(line.substr(text));
      at = end + 1;
    }
    return lines;
  }
};

TEST_F(DocTemplatesTest, TheDetailsViewShowsTheTabsTemplatesWithSizeAndDate) {
  std::string seen;
  // Look takes its snapshot at its place among the steps, here after the tab and the view have
  // changed and before Cancel closes the dialog.
  Open(14, {Do("tab SSTabTemplates 1"), Do("press TbStrpViews BtnReport"), Look(seen),
            Do("click CmdCancel")});
  // Only the current tab's items appear. They come by type, parts before assemblies before
  // drawings, and the first is selected without a click. Tab 0 is the company folder, although it
  // stands second in the folder setting.
  EXPECT_EQ(
      seen,
      "form frmSwDocTemplates \"Neues Dokument\" 8865x5430\n"
      "  TabbedDialog SSTabTemplates\n"
      "    tab 0 \"Vorlagen\"\n"
      "    tab 1 \"Vorlagen\" current\n"
      "    tab 2 \"Zeichnungen\"\n"
      "    ListView LstVwTemplates view=3\n"
      "      column ColHeadName \"Name\" 2667\n"
      "      column ColHeadSize \"Größe\" 915\n"
      "      column ColHeadModified \"Geändert\" 1526\n"
      "      item C:\\Vorlagen\\Templates\\Blech.prtdot \"Blech\" \"24576\" \"05.01.2026 "
      "09:00:00\" selected\n"
      "      item C:\\Vorlagen\\Templates\\Teil.prtdot \"Teil\" \"1024\" \"05.01.2026 09:00:00\"\n"
      "      item C:\\Vorlagen\\Templates\\Baugruppe.asmdot \"Baugruppe\" \"1024\" \"05.01.2026 "
      "09:00:00\"\n"
      "      item C:\\Vorlagen\\Templates\\Zeichnung.drwdot \"Zeichnung\" \"1024\" \"05.01.2026 "
      "09:00:00\"\n"
      "    TabStrip TbStrpViews focus\n"
      "      button BtnIcon \"\" image=BtnIcon\n"
      "      button BtnList \"\" image=BtnList\n"
      "      button BtnReport \"\" image=BtnReport selected\n"
      "    Label LblPreview \"Vorschau:\"\n"
      "    Frame FraPreview \"\"\n"
      "      PictureBox PicPreView picture=NoPreviewAvailable\n"
      "  CommandButton CmdOK \"Ja\" default\n"
      "  CommandButton CmdCancel \"Abbrechen\" cancel\n"
      "  CommandButton CmdHelp \"Hilfe\"\n");
  EXPECT_EQ(Dialog().icon, kIconFile);
  EXPECT_EQ(Dialog().startUpPosition, platform::ui::StartUpPosition::CenterScreen);
  // One opening fetches the session's access object exactly once and leaves it on the dialog.
  EXPECT_EQ(session_->documentManagerCalls, 1);
  EXPECT_EQ(Dialog().DocumentManager, session_->documentManager);
}

TEST_F(DocTemplatesTest, TheTypeMaskChoosesTheFoldersAndTheirTemplates) {
  struct Case {
    std::int32_t types;
    std::vector<std::string> tabs;
    std::vector<std::string> firstTabItems;
  };
  // A folder gets a tab only if it holds a template of a wanted type. Mask 8 drops the company
  // folder, which has only a part; mask 4 also drops the one with only drawings. Mask 1 matches
  // nothing, yet one tab without a caption remains.
  const Case cases[] = {
      {8,
       {"tab 0 \"Vorlagen\" current", "tab 1 \"Zeichnungen\""},
       {"item C:\\Vorlagen\\Templates\\Zeichnung.drwdot \"Zeichnung\" \"1024\" \"05.01.2026 "
        "09:00:00\" selected"}},
      {4,
       {"tab 0 \"Vorlagen\" current"},
       {"item C:\\Vorlagen\\Templates\\Baugruppe.asmdot \"Baugruppe\" \"1024\" \"05.01.2026 "
        "09:00:00\" selected"}},
      // Other bits are ignored: 12 + 1 + 16 asks for assemblies and drawings.
      {29,
       {"tab 0 \"Vorlagen\" current", "tab 1 \"Zeichnungen\""},
       {"item C:\\Vorlagen\\Templates\\Baugruppe.asmdot \"Baugruppe\" \"1024\" \"05.01.2026 "
        "09:00:00\" selected",
        "item C:\\Vorlagen\\Templates\\Zeichnung.drwdot \"Zeichnung\" \"1024\" \"05.01.2026 "
        "09:00:00\""}},
      {1, {"tab 0 \"\" current"}, {}},
  };
  for (const Case& c : cases) {
    Open(c.types, {Do("press TbStrpViews BtnReport"), Do("click CmdCancel")});
    // The snapshot at closing is used because the details view is pressed after showing, and item
    // lines carry size and date in that view.
    EXPECT_EQ(LinesStartingWith(LastShown().atClosing, "tab "), c.tabs) << c.types;
    EXPECT_EQ(LinesStartingWith(LastShown().atClosing, "item "), c.firstTabItems) << c.types;
  }
  // A folder named in other letter case than "Templates" keeps its own name.
  UseTemplateFolders("C:\\Zeichnungen");
  Open(8, {Do("click CmdCancel")});
  EXPECT_EQ(LinesStartingWith(LastShown().atClosing, "tab "),
            std::vector<std::string>{"tab 0 \"Zeichnungen\" current"});
}

TEST_F(DocTemplatesTest, WithoutAnyTemplateOkReturnsNoTemplate) {
  UseTemplateFolders("C:\\Leer");
  Open(14, {Do("click CmdOK")});
  EXPECT_EQ(LinesStartingWith(LastShown().atShowing, "tab "),
            std::vector<std::string>{"tab 0 \"\" current"});
  EXPECT_TRUE(LinesStartingWith(LastShown().atShowing, "item ").empty());
  // OK without a template counts as accepted, not as cancelled. A caller has to check for an empty
  // SelectedTemplate besides CancelDlg.
  EXPECT_FALSE(Dialog().CancelDlg);
  EXPECT_EQ(Dialog().SelectedTemplate, "");
  EXPECT_EQ(Dialog().SelectedDocType, 0);
}

TEST_F(DocTemplatesTest, OkWithoutAClickTakesTheSelectedFirstTemplate) {
  Open(14, {Do("tab SSTabTemplates 1"), Do("click CmdOK")});
  EXPECT_FALSE(Dialog().CancelDlg);
  EXPECT_EQ(Dialog().SelectedTemplate, kSheetPart);
  // The document type is numbered differently from the mask: a part is 2 in the mask and 1 here, a
  // drawing 8 in the mask and 3 here, and 0 means that nothing was chosen.
  EXPECT_EQ(Dialog().SelectedDocType, 1);
  EXPECT_FALSE(Dialog().RapidDraft);
}

TEST_F(DocTemplatesTest, ViewAndTabAreRememberedAcrossEveryClosing) {
  for (const char* closing : {"click CmdOK", "click CmdCancel", "close 0"}) {
    Open(14, {Do("tab SSTabTemplates 2"), Do("press TbStrpViews BtnList"), Do(closing)});
    std::string seen;
    // The snapshot comes first, before the steps that go back to icons and the first tab. That
    // reset makes each round prove its own way of closing; otherwise a view kept from the round
    // before would hide a closing that saves nothing.
    Open(14, {Look(seen), Do("press TbStrpViews BtnIcon"), Do("tab SSTabTemplates 0"),
              Do("click CmdCancel")});
    EXPECT_EQ(LineOf(seen, "ListView LstVwTemplates"), "ListView LstVwTemplates view=2") << closing;
    EXPECT_EQ(LinesStartingWith(seen, "tab 2"),
              std::vector<std::string>{"tab 2 \"Zeichnungen\" current"})
        << closing;
    EXPECT_EQ(LinesStartingWith(seen, "item ").size(), 2u) << closing;
    EXPECT_NE(LineOf(seen, "item C:\\Zeichnungen\\A3.drwdot").find("selected"), std::string::npos)
        << closing;
  }
  // A remembered tab that the next opening does not have falls back to the first.
  Open(14, {Do("tab SSTabTemplates 2"), Do("click CmdOK")});
  // Tab 2 was remembered, but mask 4 leaves a single tab. Its one item shows that the list was
  // filled for the fallback tab as well.
  Open(4, {Do("click CmdCancel")});
  EXPECT_EQ(LinesStartingWith(LastShown().atShowing, "tab "),
            std::vector<std::string>{"tab 0 \"Vorlagen\" current"});
  EXPECT_EQ(LinesStartingWith(LastShown().atShowing, "item ").size(), 1u);
}

TEST_F(DocTemplatesTest, RapidDraftIsOfferedForADrawingAndClearedByTheNextClick) {
  std::string afterDrawing, afterPart;
  // The part is clicked while RapidDraft is still checked, so the first snapshot must show the
  // check box and the second must not.
  Open(14, {Do("tab SSTabTemplates 1"), Do(std::string("item LstVwTemplates ") + kDrawing),
            Do("check ChkRapidDraft 1"), Look(afterDrawing),
            Do(std::string("item LstVwTemplates ") + kPart), Look(afterPart), Do("click CmdOK")});
  EXPECT_EQ(LineOf(afterDrawing, "CheckBox ChkRapidDraft"),
            "CheckBox ChkRapidDraft \"RapidDraft-Zeichnung\" value=1 focus");
  // An empty line means that the snapshot has no such check box.
  EXPECT_EQ(LineOf(afterPart, "CheckBox ChkRapidDraft"), "");
  EXPECT_FALSE(Dialog().RapidDraft);
  EXPECT_EQ(Dialog().SelectedTemplate, kPart);
  EXPECT_EQ(Dialog().SelectedDocType, 1);

  // The counterpart: with no further click after the check, OK hands back the flag together with
  // the drawing.
  Open(14, {Do("tab SSTabTemplates 1"), Do(std::string("item LstVwTemplates ") + kDrawing),
            Do("check ChkRapidDraft 1"), Do("click CmdOK")});
  EXPECT_TRUE(Dialog().RapidDraft);
  EXPECT_EQ(Dialog().SelectedTemplate, kDrawing);
  EXPECT_EQ(Dialog().SelectedDocType, 3);
}

TEST_F(DocTemplatesTest, ADoubleClickAcceptsOnlyOnTheSelectedItem) {
  // Large icons: the second item's cell is 1200 to 2400 twips from the left of the first row.
  Open(14, {Do("tab SSTabTemplates 1"), Do(std::string("item LstVwTemplates ") + kPart),
            Do("mouseup LstVwTemplates 1 0 2400 1200"), Do("dblclick LstVwTemplates")});
  EXPECT_FALSE(Dialog().CancelDlg);
  EXPECT_EQ(Dialog().SelectedTemplate, kPart);
  EXPECT_EQ(Dialog().SelectedDocType, 1);

  struct Beside {
    const char* release;
    std::int32_t lastX;
  };
  // Two releases that must not lead to acceptance: one position past the cell with button 1, and
  // one inside the cell with button 2, after which LastMouseUpX reads -1. The dialog then stays
  // open, so the following Cancel is what ends it.
  for (const Beside& c : {Beside{"mouseup LstVwTemplates 1 0 2401 100", 2401},
                          Beside{"mouseup LstVwTemplates 2 0 1300 100", -1}}) {
    Open(14, {Do("tab SSTabTemplates 1"), Do(std::string("item LstVwTemplates ") + kPart),
              Do(c.release), Do("dblclick LstVwTemplates"), Do("click CmdCancel")});
    EXPECT_TRUE(Dialog().CancelDlg) << c.release;
    EXPECT_EQ(Dialog().LastMouseUpX, c.lastX) << c.release;
  }
}

TEST_F(DocTemplatesTest, CancelAndTheCloseBoxReturnNothing) {
  for (const char* closing : {"click CmdCancel", "esc", "close 0", "close 3"}) {
    // A drawing and RapidDraft are chosen first, so the empty results show that closing discards a
    // choice already made.
    Open(14, {Do("tab SSTabTemplates 1"), Do(std::string("item LstVwTemplates ") + kDrawing),
              Do("check ChkRapidDraft 1"), Do(closing)});
    EXPECT_TRUE(Dialog().CancelDlg) << closing;
    EXPECT_EQ(Dialog().SelectedTemplate, "") << closing;
    EXPECT_EQ(Dialog().SelectedDocType, 0) << closing;
    EXPECT_FALSE(Dialog().RapidDraft) << closing;
  }
}

TEST_F(DocTemplatesTest, ThePreviewIsDrawnOnlyInsideSolidWorksAndLogged) {
  // The log is opened and its mode set before the dialog runs, so that the preview calls of both
  // openings can be recorded.
  OpenLog("C:\\Program Files\\Norvane\\err.log");
  nrvsw::ThisApp->SetLogMode(0x7FFF);
  std::string inside;
  Open(14, {Do("tab SSTabTemplates 1"), Do(std::string("item LstVwTemplates ") + kAssembly),
            Look(inside), Do("click CmdCancel")});
  EXPECT_EQ(LineOf(inside, "Frame FraPreview"),
            "Frame FraPreview \"\" drawn=Preview of C:\\Vorlagen\\Templates\\Baugruppe.asmdot");

  // The fixture starts inside SolidWorks' process. Outside it, the same click must draw nothing
  // and leave the picture for a missing preview.
  session_->addInSession = false;
  std::string outside;
  Open(14, {Do("tab SSTabTemplates 1"), Do(std::string("item LstVwTemplates ") + kAssembly),
            Look(outside), Do("click CmdCancel")});
  EXPECT_EQ(LineOf(outside, "Frame FraPreview"), "Frame FraPreview \"\"");
  EXPECT_EQ(LineOf(outside, "PictureBox PicPreView"),
            "PictureBox PicPreView picture=NoPreviewAvailable");

  const std::string log = FileText("C:\\Program Files\\Norvane\\err.log");
  // Searching for the three fields as one piece also fixes their order and the line breaks between
  // them.
  EXPECT_NE(log.find("DocFullName=\"C:\\Vorlagen\\Templates\\Baugruppe.asmdot\"\r\nShowInHWnd="
                     "\"0\"\r\nSuccess=\"False\""),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("ShowPreview"), std::string::npos);
}

}  // namespace
