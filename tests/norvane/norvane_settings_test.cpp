// The simulated Norvane's settings: norvane.ini and the text files of a workspace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/norvane/NorvaneSettings.h"
#include "support/temp_workspace.h"

namespace {

using platform::norvane::LoadNorvaneSettings;
using platform::norvane::ParseNorvaneSettings;
using platform::norvane::ParseNorvaneTextFile;

// Without the environment variable the path is relative, so the tests must then run from the
// directory that contains tests/fixtures.
std::filesystem::path Fixture(const char* name) {
  const char* root = std::getenv("NRV_TEST_FIXTURES");
  return std::filesystem::path(root ? root : "tests/fixtures") / "norvane" / name / "norvane";
}

TEST(NorvaneSettings, WorkspaceFixtureGivesVersionsVariablesValuesAndTexts) {
  nrvtest::TempWorkspace ws;
  // The fixture is copied so that the workspace has its own files; LoadNorvaneSettings gets the
  // root and looks in the norvane folder below it.
  std::filesystem::copy(Fixture("v5"), ws.Root() / "norvane",
                        std::filesystem::copy_options::recursive);
  auto settings = LoadNorvaneSettings(ws.Root());
  EXPECT_EQ(settings.mainVersion, 5);
  EXPECT_EQ(settings.DdeService(), "ORX.NORVANE5.DDE");
  EXPECT_EQ(settings.MainWindowTitle(), "Brisvale 560");
  auto variables = settings.InitialVariables();
  EXPECT_EQ(variables["_NRVHVER"], "5");
  // The variables are found without regard to case; in a map that respected case, operator[] would
  // add an empty entry here and the comparison would fail.
  EXPECT_EQ(variables["isjobserver"], "0");
  EXPECT_EQ(variables["WSPATH"], "C:\\Work");
  // The value keeps its quotes and its own equals sign, so a line is split at the first equals
  // sign only.
  EXPECT_EQ(settings.types["solidworks"]["StdPartDef(2)"], "LIBRARYPATH=\"C:\\Kaufteile\"");
  EXPECT_EQ(settings.iniSections["NRVSW"]["Diagnose"], "1");
  // The text file is read in its code page, each text exactly as it stands.
  EXPECT_EQ(
      settings.texts["sldw"][509],
      "Wenn Sie auf \"Abbrechen\" drücken, können Sie ohne NORVANE-Funktionen weiterarbeiten.");
  EXPECT_EQ(settings.texts["SLDW"][12], "Dokument speichern");
}

TEST(NorvaneSettings, TitleWordAndServiceFollowTheVersions) {
  auto v4 = ParseNorvaneSettings("[Norvane]\nMainVersion=4\nExtendedVersion=559\n");
  EXPECT_EQ(v4.TitleWord(), "NORVANE");
  EXPECT_EQ(v4.DdeService(), "ORX.NORVANE.DDE");
  EXPECT_EQ(ParseNorvaneSettings("[Norvane]\nExtendedVersion=560\n").TitleWord(), "Brisvale");
  auto odd = ParseNorvaneSettings(
      "[Norvane]\nJobserver=1\nWindowTitle=Norvane Client\n[Variables]\n_NRVHVER=x\n");
  // A variable set in the file wins over the one derived from the main version.
  EXPECT_EQ(odd.InitialVariables()["_NRVHVER"], "x");
  EXPECT_EQ(odd.InitialVariables()["IsJobserver"], "1");
  EXPECT_EQ(odd.MainWindowTitle(), "Norvane Client");
}

TEST(NorvaneSettings, UnusableSettingsAreRefused) {
  EXPECT_THROW(ParseNorvaneSettings("[Norvane]\nMainVersion=6\n"), std::invalid_argument);
  EXPECT_THROW(ParseNorvaneSettings("[Norvane]\nExtendedVersion=five\n"), std::invalid_argument);
  std::map<std::int32_t, std::string> texts;
  EXPECT_THROW(ParseNorvaneTextFile("12 Text\r\n", texts), std::invalid_argument);
  EXPECT_THROW(ParseNorvaneTextFile("x=Text\r\n", texts), std::invalid_argument);
  // Comments and empty lines are skipped, and blanks around a text are kept.
  ParseNorvaneTextFile("; comment\r\n\r\n7= leading blank kept \r\n8=\r\n", texts);
  EXPECT_EQ(texts[7], " leading blank kept ");
  // Checked with count because operator[] would create the entry itself; an empty text is still a
  // text.
  EXPECT_EQ(texts.count(8), 1u);
  nrvtest::TempWorkspace ws;
  // Absent files raise runtime_error, unreadable content invalid_argument.
  EXPECT_THROW(LoadNorvaneSettings(ws.Root()), std::runtime_error);
}

}  // namespace
