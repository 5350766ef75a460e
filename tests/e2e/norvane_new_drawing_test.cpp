// Norvane's new-document event makes a drawing: Norvane sends ORXDNEW with the drawing pattern of
// its folder, SolidWorks' template choice takes the example's drawing template, the template has
// no sheet format so the sheet-format dialog asks for one, Norvane's new-record dialog makes the
// record, and the drawing is saved under the record's name. Every answer comes from the answers
// file, as a person at the terminal gives them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/norvane_run_fixture.h"

namespace {

using NorvaneNewDrawing = nrvtest::NorvaneRunTest;

TEST_F(NorvaneNewDrawing, TheDialogsAnsweredTheDrawingIsSavedUnderItsNewRecord) {
  const std::string call = kCallClass;
  const std::filesystem::path answers = scratch / "answers.txt";
  std::ofstream(answers, std::ios::binary) << "file C:\\Norvane\\templates.deu\\Zeichnung.drwdot\n"
                                              "click OptSheetFormatType(0)\n"
                                              "click CmdCustomSheetFormat\n"
                                              "file C:\\Formats\\a3 - din.slddrt\n"
                                              "click CmdOK\n"
                                              "SHORT_DESC=Zeichnung Halter\n";
  const std::filesystem::path script = scratch / "script.txt";
  std::ofstream(script, std::ios::binary) << call << "LOADOXAADDIN\n"
                                          << call << "ORXDNEW C:\\Work\\Example\\*.slddrw\n";
  int code = 0;
  const std::string text = nrvtest::RunHostProgram(
      {"--from-norvane", "--keep", "--answers", answers.string(), "script", script.string()}, code);
  runFolder = nrvtest::KeptRunFolder(text);
  ASSERT_EQ(code, 0) << text;

  const std::string made = Section(text, call + "ORXDNEW C:\\Work\\Example\\*.slddrw");
  EXPECT_NE(made.find("SolidWorks started (process "), std::string::npos) << made;
  // SolidWorks' own template choice, then the sheet format chosen as a file, then the record.
  EXPECT_NE(
      made.find(
          "save \"New SolidWorks Document\" -> C:\\Norvane\\templates.deu\\Zeichnung.drwdot\n"),
      std::string::npos)
      << made;
  EXPECT_NE(made.find("> click OptSheetFormatType(0)\n> click CmdCustomSheetFormat\n"
                      "> file C:\\Formats\\a3 - din.slddrt\n> click CmdOK\nclosed (1)\n"),
            std::string::npos)
      << made;
  EXPECT_NE(made.find("norvane dialog NewRecord \"Neues Dokument\" SLDDRW -> 1011\n"),
            std::string::npos)
      << made;
  EXPECT_EQ(made.find("(no more answers"), std::string::npos) << made;
  // One record, no second one for SolidWorks' notification of the same save.
  EXPECT_EQ(Count(made, "norvane dialog NewRecord"), 1u) << made;
  for (const char* line :
       {"record 1011 new\n", "record 1011 FILE_TYPE: SLDDRW\n",
        "record 1011 SHORT_DESC: Zeichnung Halter\n",
        "record 1011 DOCNAME0: C:\\Work\\Example\\1011.slddrw\n",
        "record 1011 CHANGE_USER: mueller\n", "file new: C:\\Work\\Example\\1011.slddrw\n",
        "Run answered 0, OxaCallReturn=0\n"})
    EXPECT_NE(made.find(line), std::string::npos) << line << made;
  EXPECT_EQ(made.find("record 1012"), std::string::npos) << made;

  // The saved drawing carries the chosen sheet format.
  const std::string drawing = DiskText("C:\\Work\\Example\\1011.slddrw");
  EXPECT_NE(drawing.find("\"templateType\": 12"), std::string::npos) << drawing;
  EXPECT_NE(drawing.find("\"templateName\": \"C:\\\\Formats\\\\a3 - din.slddrt\""),
            std::string::npos)
      << drawing;
  EXPECT_NE(drawing.find("\"width\": 0.42"), std::string::npos) << drawing;
}

}  // namespace
