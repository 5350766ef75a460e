// SolidWorks' template and sheet-format folders and the files in them, for the dialogs.
#include <gtest/gtest.h>

#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "platform/win/FileStatements.h"
#include "session/file_helpers_fixture.h"
#include "session/mdlswFileFuncs.h"

namespace nrvtest {
namespace {

using namespace nrvsw;
using platform::automation::Variant;
using Texts = std::vector<std::string>;

// Checks how folder settings, texts separated by semicolons, turn into ordered lists of folders
// and of the files in them. The library answers with a Variant that holds an array or is Empty;
// TextsOf flattens it for comparison and gives an empty list for anything that is no array, so
// tests for "nothing found" ask IsEmpty() directly. Preference 6 feeds the document templates and
// preference 7 the sheet formats.
Texts TextsOf(const Variant& list) {
  Texts texts;
  if (!list.IsArray()) return texts;
  for (const Variant& item : list.AsArray().Elements()) {
    texts.push_back(platform::automation::CStr(item));
  }
  return texts;
}

class TemplatesTest : public ::testing::Test, protected nrvtest::world::CadSessionWorld {};

TEST_F(TemplatesTest, TemplatesFoldersComeFirst) {
  struct Case {
    const char* preference;
    Texts expected;
  };
  // In the first case the Templates folder on C: moves to the front, then the one on D: moves
  // ahead of it, while A, B and E keep their order behind them.
  const Case cases[] = {
      {"A;C:\\x\\Templates;B;D:\\y\\templates;E",
       {"D:\\y\\templates", "C:\\x\\Templates", "A", "B", "E"}},
      // Every folder the user set up stays; each later "templates" folder goes ahead.
      {"C:\\one\\templates;C:\\two\\templates;C:\\three",
       {"C:\\two\\templates", "C:\\one\\templates", "C:\\three"}},
      // Only an entry naming a folder moved already is dropped: case and trailing backslash aside.
      {"C:\\one\\templates; c:\\ONE\\Templates\\;C:\\three;C:\\One\\templates",
       {"C:\\one\\templates", "C:\\three"}},
      {"C:\\three; C:\\Data\\templates\\", {"C:\\Data\\templates\\", "C:\\three"}},
      {"C:\\Data", {"C:\\Data"}},
  };
  for (const auto& c : cases) {
    app->SetUserPreferenceStringValue(6, c.preference);
    EXPECT_EQ(TextsOf(GetDocTemplatePaths()), c.expected) << c.preference;
  }
  app->SetUserPreferenceStringValue(6, "");
  EXPECT_TRUE(GetDocTemplatePaths().IsEmpty());
  // Without an application the answer is Empty as well, not an error.
  gSwApp = nullptr;
  EXPECT_TRUE(GetDocTemplatePaths().IsEmpty());
}

TEST_F(TemplatesTest, TemplatesOfOneTypeInAFolder) {
  for (const char* file : {"C:\\T\\Teil.prtdot", "C:\\T\\Blech.PRTDOT", "C:\\T\\Bau.asmdot",
                           "C:\\T\\Versteckt.prtdot"}) {
    workspace_.WriteFile(file, "{}");
  }
  // The hidden part template has the right extension but must not be offered.
  platform::win::SetAttr("C:\\T\\Versteckt.prtdot", platform::win::vbattr::kHidden);
  // The extension matches in either case, and a trailing backslash on the folder makes no
  // difference to the paths returned.
  const Texts parts{"C:\\T\\Blech.PRTDOT", "C:\\T\\Teil.prtdot"};
  EXPECT_EQ(TextsOf(GetDocumentTemplates("C:\\T", 1)), parts);
  EXPECT_EQ(TextsOf(GetDocumentTemplates("C:\\T\\", 1)), parts);
  EXPECT_EQ(TextsOf(GetDocumentTemplates("C:\\T", 2)), Texts{"C:\\T\\Bau.asmdot"});
  EXPECT_TRUE(GetDocumentTemplates("C:\\T", 3).IsEmpty());
  EXPECT_TRUE(GetDocumentTemplates("C:\\T", 4).IsEmpty());
  EXPECT_TRUE(GetDocumentTemplates("", 1).IsEmpty());
}

TEST_F(TemplatesTest, SheetFormatsListDrtBeforeSlddrtInFolderOrder) {
  for (const char* file : {"C:\\F2\\a3.slddrt", "C:\\F2\\z4.drt", "C:\\F1\\b.slddrt"}) {
    workspace_.WriteFile(file, "{}");
  }
  // The folder that does not exist and the empty entry add no files, but both stay in the folder
  // list handed back.
  app->SetUserPreferenceStringValue(7, "C:\\F2;C:\\Fehlt;;C:\\F1");
  // A Missing argument is filled from the preference through the reference; the array passed
  // further down is searched instead of the preference.
  Variant folders = Variant::Missing();
  // Within F2 the .drt file precedes the .slddrt file although its name sorts later, and F2 is
  // finished before F1 begins.
  EXPECT_EQ(TextsOf(GetSheetFormats(folders)),
            (Texts{"C:\\F2\\z4.drt", "C:\\F2\\a3.slddrt", "C:\\F1\\b.slddrt"}));
  EXPECT_EQ(TextsOf(folders), (Texts{"C:\\F2", "C:\\Fehlt", "", "C:\\F1"}));
  EXPECT_EQ(TextsOf(GetSheetFormatPaths()), TextsOf(folders));

  folders = Variant();
  AddItemToArray(folders, Variant("C:\\F1"));
  EXPECT_EQ(TextsOf(GetSheetFormats(folders)), Texts{"C:\\F1\\b.slddrt"});
  app->SetUserPreferenceStringValue(7, "");
  EXPECT_TRUE(GetSheetFormats().IsEmpty());
}

}  // namespace
}  // namespace nrvtest
