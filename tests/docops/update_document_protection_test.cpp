// SW_UpdateDocument and write protection: read-only files are made writable for the run and get
// their attributes back, also after a run-time error; documents open read-only or view-only are
// closed, updated and reopened in their former mode; with UpdateOpenWriteableDocsOnly nothing is
// opened, closed or made writable.
#include <gtest/gtest.h>

#include "docops/update_document_fixture.h"
#include "platform/automation/Error.h"
#include "session/mdlswEnums.h"

namespace nrvtest {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kAssembly = "C:\\Work\\Antrieb.sldasm";
constexpr const char* kShaft = "C:\\Work\\Welle.sldprt";
constexpr const char* kBearing = "C:\\Work\\Lager.sldprt";

class UpdateProtectionTest : public UpdateDocumentTest {
 protected:
  UpdateProtectionTest() {
    Write(kShaft, PartWith({"Default"}));
    Write(kBearing, PartWith({"Default"}));
    Write(kAssembly, AssemblyOf({kShaft, kBearing}));
  }
  // Opens a document as a user would have it before the run: type 1 is a part, 2 an assembly;
  // options 0 open it writable, 2 read-only and 4 view-only. It is made visible because the run
  // has to restore that too. Null when the opening fails.
  std::shared_ptr<platform::sldworks::ModelDoc2> OpenAs(const std::string& path, int type,
                                                        int options) {
    int errors = 0, warnings = 0;
    auto doc = app->OpenDoc6(path, type, options, "", errors, warnings);
    if (doc) doc->SetVisible(true);
    return doc;
  }
};

TEST_F(UpdateProtectionTest,
       AReadOnlyPartIsUpdatedAndSavedAndGetsItsAttributeBackAlsoAfterAnError) {
  // Both passes make the same checks on the attributes, the temporary enumeration and the log
  // file, since the clean-up has to happen on either way out.
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "after an error" : "regular run");
    MakeReadOnly(kBearing);
    const std::int32_t before = Attributes(kBearing);
    // The hook counts the entries of this list, so each pass must start from zero.
    updates.clear();
    whileUpdating = [this, fails] {
      // Writable while the run updates it.
      EXPECT_EQ(Attributes(kBearing) & platform::win::attr::kReadOnly, 0);
      // The size is 3 during the third update: the assembly, its configuration, then the shaft.
      // The error thus strikes before the bearing is updated, while its protection is already
      // lifted.
      if (fails && updates.size() == 3) platform::automation::Raise(5);
    };
    UpdateArgs a(kAssembly);
    // An error fails the run, whatever succeeded before it.
    EXPECT_EQ(Run(a), !fails);
    // Compares the whole attribute value, so a lost bit other than the read-only one would be
    // noticed as well.
    EXPECT_EQ(Attributes(kBearing), before);
    EXPECT_FALSE(nrvsw::EnumExists("ExtRefsTempEnum"));
    EXPECT_FALSE(platform::win::IsPathOpen(kUpdateLog));
    if (!fails) {
      // Three documents with one update for the document and one for its single configuration
      // each: 3 x 2 = 6.
      EXPECT_EQ(updates.size(), 6u);
      EXPECT_EQ(UpdateLogLines().back(), "Document saved: \"C:\\Work\\Antrieb.sldasm\"");
      EXPECT_EQ(Phases("Enable WriteProtection on referenced file (2):"),
                (Strings{"Enable WriteProtection on referenced file (2):\r\nFullFileName="
                         "\"C:\\Work\\Lager.sldprt\"\r\nFileSetAttributes=" +
                         std::to_string(before)}));
    } else {
      EXPECT_EQ(Errors("mdlswDocMainFuncs.SW_UpdateDocument"), 1u);
    }
    // Removes the hook and the read-only bit, so that the next pass sets up its own state.
    whileUpdating = nullptr;
    platform::win::TheDisk().SetAttributes(kBearing, 0);
  }
}

TEST_F(UpdateProtectionTest, DocumentsOpenReadOnlyOrViewOnlyAreReopenedAsTheyWere) {
  const auto part = OpenAs(kBearing, 1, 4);       // view-only
  const auto assembly = OpenAs(kAssembly, 2, 2);  // read-only
  ASSERT_TRUE(part && assembly);
  ASSERT_TRUE(part->IsOpenedViewOnly());
  ASSERT_TRUE(assembly->IsOpenedReadOnly());
  UpdateArgs a(kAssembly);
  EXPECT_TRUE(Run(a));
  // Keeps only the save lines, as the log also holds the lines of the updates.
  Strings saves;
  for (const auto& line : UpdateLogLines())
    if (line.rfind("Document saved: ", 0) == 0) saves.push_back(line);
  // Both protected documents are saved in spite of the mode they were open in, each referenced
  // file before the assembly.
  EXPECT_EQ(saves, (Strings{"Document saved: \"C:\\Work\\Lager.sldprt\"",
                            "Document saved: \"C:\\Work\\Welle.sldprt\"",
                            "Document saved: \"C:\\Work\\Antrieb.sldasm\""}));
  // The run closed the documents opened above, so they are looked up again by path instead of
  // through the old pointers.
  const auto reopened = OpenDocument(kAssembly);
  ASSERT_TRUE(reopened);
  EXPECT_TRUE(reopened->IsOpenedReadOnly());
  EXPECT_TRUE(reopened->Visible());
  // A referenced file is asked for read-only, never view-only (the reopened assembly holds it).
  EXPECT_EQ(Phases("End ReOpen ReferencedFiles(2):"),
            (Strings{"End ReOpen ReferencedFiles(2):\r\nFullFileName=\"C:\\Work\\Lager.sldprt\"\r\n"
                     "FileOpenOptions=2\r\nReOpenSuccess=True\r\nReadOnlyFile=False\r\n"
                     "WasOpenBefore=True\r\nWasVisibleBefore=True"}));
  const auto part2 = OpenDocument(kBearing);
  ASSERT_TRUE(part2);
  EXPECT_TRUE(part2->Visible());
  // The part was opened with option 4 but reopened with 2, so its view-only mode is not restored.
  EXPECT_FALSE(part2->IsOpenedViewOnly());
}

TEST_F(UpdateProtectionTest, AProtectionThatCannotBeLiftedUpdatesAndSavesNothing) {
  // The referenced part is missing: it reads as read-only and cannot be made writable.
  Write(kAssembly, AssemblyOf({kShaft, "C:\\Work\\Fehlt.sldprt"}));
  UpdateArgs a(kAssembly);
  EXPECT_FALSE(Run(a));
  EXPECT_TRUE(updates.empty());
  // The log may be absent or empty, but must not hold a line. The file is read only if it exists.
  EXPECT_FALSE(platform::win::TheDisk().Exists(kUpdateLog) && !UpdateLogLines().empty());
}

TEST_F(UpdateProtectionTest, OnlyDocumentsOpenWritableWhenAsked) {
  // One run on the shaft alone. With referenced files and configurations switched off at most one
  // update can be recorded, so updated is 0 or 1. The flag open is both the state before the run
  // and the one expected after it.
  struct Case {
    const char* name;
    bool save;
    bool open;
    bool readOnlyFile;
    bool result;
    std::size_t updated;
  };
  const Case cases[] = {
      {"closed, not saving: no failure", false, false, false, true, 0},
      {"open writable, saving", true, true, false, true, 1},
      {"read-only file, saving: not lifted", true, true, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    updates.clear();
    // The order matters: the document of the previous case is closed and its attributes are
    // cleared first, then the file is protected, and only then is it opened, so that it is opened
    // from a file already in the state of the case.
    app->CloseDoc(kShaft);
    platform::win::TheDisk().SetAttributes(kShaft, 0);
    if (c.readOnlyFile) MakeReadOnly(kShaft);
    if (c.open) OpenAs(kShaft, 1, 0);
    UpdateArgs a(kShaft);
    a.UpdateReferencedFiles = false;
    a.UpdateConfigInfos = false;
    a.UpdateOpenWriteableDocsOnly = true;
    a.SaveUpdateDocs = c.save;
    EXPECT_EQ(Run(a), c.result);
    EXPECT_EQ(updates.size(), c.updated);
    // Checks both directions: a closed document was not opened and an open one was not closed.
    EXPECT_EQ(OpenDocument(kShaft) != nullptr, c.open);
    EXPECT_EQ((Attributes(kShaft) & platform::win::attr::kReadOnly) != 0, c.readOnlyFile);
  }
}

TEST_F(UpdateProtectionTest, WithOnlyOpenWritableDocumentsAReadOnlyReferencedFileStopsEverySave) {
  MakeReadOnly(kBearing);
  const std::int32_t before = Attributes(kBearing);
  // The assembly itself is open and writable; only the bearing it references stands in the way,
  // and that is enough to keep the assembly from being saved.
  ASSERT_TRUE(OpenAs(kAssembly, 2, 0));
  UpdateArgs a(kAssembly);
  a.UpdateOpenWriteableDocsOnly = true;
  EXPECT_FALSE(Run(a));
  // Other lines are allowed, and an empty log passes too; only a save would be wrong.
  for (const auto& line : UpdateLogLines())
    EXPECT_EQ(line.find("Document saved"), std::string::npos);
  EXPECT_EQ(Attributes(kBearing), before);
  EXPECT_TRUE(OpenDocument(kAssembly));
}

}  // namespace
}  // namespace nrvtest
