// SW_UpdateDocument: a closed assembly and the parts it references updated, saved in reverse order
// and closed again; a document the user holds open writable saved in place; the configurations
// updated; what ends the run at once; the hand-over to the other library.
#include <gtest/gtest.h>

#include "docops/other_library_session.h"
#include "docops/update_document_fixture.h"
#include "platform/automation/Convert.h"
#include "session/mdlswEnums.h"

namespace nrvtest {
namespace {

using platform::automation::CStr;
using Strings = std::vector<std::string>;

constexpr const char* kAssembly = "C:\\Work\\Antrieb.sldasm";
constexpr const char* kShaft = "C:\\Work\\Welle.sldprt";
constexpr const char* kBearing = "C:\\Work\\Lager.sldprt";

class UpdateAssemblyTest : public UpdateDocumentTest {
 protected:
  UpdateAssemblyTest() {
    // The shaft has two configurations and the bearing one, so the expected lists show whether
    // each file's own configurations are run through.
    Write(kShaft, PartWith({"Default", "Blau"}));
    Write(kBearing, PartWith({"Default"}));
    Write(kAssembly, AssemblyOf({kShaft, kBearing}));
  }
};

TEST_F(UpdateAssemblyTest, AClosedAssemblyAndItsPartsAreUpdatedSavedPartsFirstAndClosedAgain) {
  // The value the property double returns, here reporting a change for each update.
  infosChanged = true;
  UpdateArgs a(kAssembly);
  a.UpdateComponentNames = true;
  a.UpdateDocCompNameInAllOpenDocs = true;
  EXPECT_TRUE(Run(a));

  // Each document is finished before the next begins: first the document itself, then its
  // configurations, the components and last the component name. That makes 4 entries for the
  // assembly, 5 for the shaft with its second configuration and 4 for the bearing.
  EXPECT_EQ(
      updates,
      (Strings{"infos C:\\Work\\Antrieb.sldasm||noloop", "infos C:\\Work\\Antrieb.sldasm|Default",
               "components", "compname C:\\Work\\Antrieb.sldasm|all",
               "infos C:\\Work\\Welle.sldprt||noloop", "infos C:\\Work\\Welle.sldprt|Default",
               "infos C:\\Work\\Welle.sldprt|Blau", "components",
               "compname C:\\Work\\Welle.sldprt|all", "infos C:\\Work\\Lager.sldprt||noloop",
               "infos C:\\Work\\Lager.sldprt|Default", "components",
               "compname C:\\Work\\Lager.sldprt|all"}));
  // The underscore is needed because asm is a C++ keyword.
  const std::string asm_ = "\"C:\\Work\\Antrieb.sldasm\"";
  const std::string shaft = "\"C:\\Work\\Welle.sldprt\"";
  const std::string bearing = "\"C:\\Work\\Lager.sldprt\"";
  // The line of the property double precedes the run's own line, as it is printed inside the
  // update call. The component-name step is logged as unsuccessful because its double returns
  // false, and the run still succeeds. All saves follow the last update and go backwards through
  // the update order, so the parts are on disk before the assembly that references them.
  EXPECT_EQ(UpdateLogLines(),
            (Strings{"property of C:\\Work\\Antrieb.sldasm",
                     "Document CustomInfos updated: " + asm_,
                     "property of C:\\Work\\Antrieb.sldasm",
                     "Configuration CustomInfos updated: " + asm_ + "\t\"Default\"",
                     "ComponentNames updated: " + asm_,
                     "ComponentName-UpDate in all open documents unsuccessful: " + asm_,
                     "property of C:\\Work\\Welle.sldprt",
                     "Document CustomInfos updated: " + shaft,
                     "property of C:\\Work\\Welle.sldprt",
                     "Configuration CustomInfos updated: " + shaft + "\t\"Default\"",
                     "property of C:\\Work\\Welle.sldprt",
                     "Configuration CustomInfos updated: " + shaft + "\t\"Blau\"",
                     "ComponentNames updated: " + shaft,
                     "ComponentName-UpDate in all open documents unsuccessful: " + shaft,
                     "property of C:\\Work\\Lager.sldprt",
                     "Document CustomInfos updated: " + bearing,
                     "property of C:\\Work\\Lager.sldprt",
                     "Configuration CustomInfos updated: " + bearing + "\t\"Default\"",
                     "ComponentNames updated: " + bearing,
                     "ComponentName-UpDate in all open documents unsuccessful: " + bearing,
                     "Document saved: " + bearing,
                     "Document saved: " + shaft,
                     "Document saved: " + asm_}));
  EXPECT_TRUE(app->GetDocuments().empty());
  // The referenced documents are saved with the document, in the caller's variable too.
  EXPECT_EQ(a.FileSaveOptions, 4);
  EXPECT_FALSE(nrvsw::EnumExists("ExtRefsTempEnum"));
  EXPECT_FALSE(platform::win::IsPathOpen(kUpdateLog));
  // The label stops at the parenthesis to catch every number. The files are listed from the last
  // to the first, here 2 and then 1, and attributes of 32 do not contain the read-only bit.
  EXPECT_EQ(Phases("Get ReferencedFiles("),
            (Strings{"Get ReferencedFiles(2) ReadOnly-FileInfo:\r\nFullFileName=" + bearing +
                         "\r\nReadOnlyFile=False\r\nFileAttributes=32",
                     "Get ReferencedFiles(1) ReadOnly-FileInfo:\r\nFullFileName=" + shaft +
                         "\r\nReadOnlyFile=False\r\nFileAttributes=32"}));
}

TEST_F(UpdateAssemblyTest, ADocumentHeldOpenWritableAndVisibleStaysOpenAndIsSavedInPlace) {
  int errors = 0, warnings = 0;
  // Type 2 with options 0 opens the assembly writable, so the run has no reason to close and
  // reopen it.
  const auto doc = app->OpenDoc6(kAssembly, 2, 0, "", errors, warnings);
  ASSERT_TRUE(doc);
  doc->SetVisible(true);
  UpdateArgs a(kAssembly);
  a.UpdateReferencedFiles = false;
  EXPECT_TRUE(Run(a));
  // The same object, not just the same path: a document closed and opened again would be a
  // different one.
  EXPECT_EQ(OpenDocument(kAssembly), doc);
  EXPECT_TRUE(doc->Visible());
  // The counterpart to the 4 in the full run: without referenced files the caller's save options
  // are left alone.
  EXPECT_EQ(a.FileSaveOptions, 0);
  EXPECT_EQ(UpdateLogLines().back(), "Document saved: \"C:\\Work\\Antrieb.sldasm\"");
  // Without the referenced files only the document itself is updated.
  EXPECT_EQ(updates, (Strings{"infos C:\\Work\\Antrieb.sldasm||noloop",
                              "infos C:\\Work\\Antrieb.sldasm|Default"}));
}

TEST_F(UpdateAssemblyTest,
       OnlyTheDocumentsActiveConfigurationWhenAskedTheReferencedFilesAllOfThem) {
  // Replaces the assembly that the constructor wrote with one that has two configurations, both
  // holding the shaft.
  Write(kAssembly, [] {
    Document model = AssemblyOf({kShaft});
    // A copy, not a reference, since push_back may move the vector's elements.
    auto second = model.configurations.front();
    second.name = "Gross";
    model.configurations.push_back(second);
    // The active configuration is deliberately the second one; a run that simply took the first
    // would record "Default" and fail.
    model.activeConfiguration = "Gross";
    return model;
  }());
  UpdateArgs a(kAssembly);
  a.UpdateActiveConfigOnly = true;
  // Makes the property updates silent, for the referenced files as well, hence the "|silent" on
  // every entry below.
  a.FileOpenOptions = 1;
  EXPECT_TRUE(Run(a));
  // The assembly's "Default" is skipped, while the shaft gets both "Default" and "Blau": the
  // restriction does not extend to referenced files.
  EXPECT_EQ(updates, (Strings{"infos C:\\Work\\Antrieb.sldasm||noloop|silent",
                              "infos C:\\Work\\Antrieb.sldasm|Gross|silent",
                              "infos C:\\Work\\Welle.sldprt||noloop|silent",
                              "infos C:\\Work\\Welle.sldprt|Default|silent",
                              "infos C:\\Work\\Welle.sldprt|Blau|silent"}));
  // One pass over the active configuration for the assembly and one over all configurations for
  // the shaft.
  EXPECT_EQ(Phases("Begin ActiveConfigInfo Update:").size(), 1u);
  EXPECT_EQ(Phases("Begin ConfigInfos Update:").size(), 1u);
}

TEST_F(UpdateAssemblyTest, WithAllFlagsOffTheDocumentIsOpenedHiddenAndOnlyItsOwnPropertiesUpdated) {
  UpdateArgs a(kAssembly);
  a.UpdateReferencedFiles = a.UpdateCustomInfos = a.UpdateConfigInfos = a.SaveUpdateDocs = false;
  a.LogFile = "";
  EXPECT_TRUE(Run(a));
  // Switching everything off still leaves the one update of the document itself, although
  // UpdateCustomInfos is false.
  EXPECT_EQ(updates, (Strings{"infos C:\\Work\\Antrieb.sldasm||noloop"}));
  // Nothing saves, so the run leaves what it opened open.
  const auto doc = OpenDocument(kAssembly);
  ASSERT_TRUE(doc);
  // A document the run opens itself is not shown to the user.
  EXPECT_FALSE(doc->Visible());
  EXPECT_FALSE(platform::win::TheDisk().Exists(kUpdateLog));
}

TEST_F(UpdateAssemblyTest, AnEmptyNameOrAMissingFileEndsTheRunWithFalse) {
  UpdateArgs empty("");
  EXPECT_FALSE(Run(empty));
  EXPECT_FALSE(platform::win::TheDisk().Exists(kUpdateLog));

  // The folder is the usual one but no such file was written, so the run ends before any update or
  // opening.
  UpdateArgs missing("C:\\Work\\Fehlt.sldasm");
  EXPECT_FALSE(Run(missing));
  EXPECT_TRUE(updates.empty());
  EXPECT_TRUE(app->GetDocuments().empty());
  const auto exits = Exits("SW_UpdateDocument");
  // One exit line for each of the two runs: ending early does not skip the line.
  ASSERT_EQ(exits.size(), 2u);
  // The missing file is reported as read-only, the same reading that stops a run whose referenced
  // file is missing.
  EXPECT_EQ(
      exits.back(),
      "FullFileName=\"C:\\Work\\Fehlt.sldasm\"\r\nReadOnlyFile=True\r\nUpdateSuccess=False\r\n"
      "SaveSuccess=False\r\nOpenSuccess=False\r\nUpDateLogFile=\"C:\\Logs\\update.log\"");
}

TEST_F(UpdateAssemblyTest, InTheOtherLibraryTheFourteenValuesTravelAndItsAnswerDecides) {
  // Kept to be put back at the end. The checks in between are EXPECTs, which carry on after a
  // failure; an ASSERT would return early and leave the other session installed for later tests.
  const auto own = nrvsw::gSldWorks4EDM;
  auto session = std::make_shared<OtherLibrarySession>(journal);
  session->cadApp = app;
  nrvsw::gSldWorks4EDM = session;
  UpdateArgs a(kAssembly);
  a.FileOpenOptions = 1;
  EXPECT_TRUE(Run(a));
  EXPECT_EQ(session->calls, (Strings{"UpdateDocument 5"}));
  Strings sent;
  // Every value is turned into text so that one list can hold them all: True for a flag, "1" for
  // the open options. The order is that of the parameters, so two flags swapped in the hand-over
  // would show wherever their values differ.
  for (const auto& value : session->sent.AsArray().Elements()) sent.push_back(CStr(value));
  EXPECT_EQ(sent, (Strings{kAssembly, "1", "0", "True", "True", "True", "False", "False", "False",
                           "False", "False", "True", "False", "C:\\Logs\\update.log"}));
  // Nothing ran here: no update, no log file, the save options as they were.
  EXPECT_EQ(a.FileSaveOptions, 0);
  EXPECT_TRUE(updates.empty());
  EXPECT_FALSE(platform::win::TheDisk().Exists(kUpdateLog));
  // The arguments stay the same; only the answer changes the result to False.
  session->answer = -1;
  EXPECT_FALSE(Run(a));
  nrvsw::gSldWorks4EDM = own;
}

}  // namespace
}  // namespace nrvtest
