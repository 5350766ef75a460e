// One document into Norvane: a new record, a copy or a new version, the save under the name
// Norvane gives, the values taken back, the save-as lists, and a failed save taken up again.
#include <gtest/gtest.h>

#include "platform/sldworks/FailureInjection.h"
#include "platform/win/FileAttributes.h"
#include "saveas/single_save_fixture.h"

namespace saveastest {
namespace {

// Runs one document at a time through the real single-document save, with Norvane's record
// functions replaced by doubles that hand out nextFile and nextKey. A test sets configuration
// values, versions and the name to be given, fills SaveArgs and calls Save. It then checks the
// outcome from several sides: the returned path, the recorded record calls and updates, the
// save-as lists and the logged exit line. The lists named here are the ones ListsFilled scans.
constexpr const char* kLists[] = {"SavedAsFiles",           "SavedAsNewFiles",
                                  "SavedAsFailedFiles",     "SavedAsCopyFiles",
                                  "SavedAsCopyFailedFiles", "ExtRefsTempEnum"};

class SingleSave : public SingleSaveTest {
 protected:
  SingleSave() { workspace_.MakeFolders("C:\\Norm"); }
  // The save answer is injected through free functions and not through a fixture member, so it is
  // cleared here or it could reach the next test.
  ~SingleSave() override { platform::sldworks::ClearInjectedFailures(); }

  // The file must be the path of the document, since its parts are split from this string and not
  // read from the document. All flags keep their defaults, which asks for a plain save under a new
  // record.
  SaveArgs ArgsFor(const ObjectRef& doc, const std::string& file = kPart) {
    SaveArgs a;
    a.Document = doc;
    a.FileNameParts = Parts(file);
    return a;
  }
  std::string ExitLine() const {
    const auto exits = Logged("mdlswSaveAs.SaveAsSingleDocument[done <--]");
    return exits.empty() ? "<none>" : exits.back();
  }
  // Names come back in the order of kLists. Comparing the result with a single name therefore also
  // proves that the other five lists are empty.
  static std::vector<std::string> ListsFilled() {
    std::vector<std::string> filled;
    for (const char* list : kLists)
      if (nrvsw::EnumCount(list) > 0) filled.push_back(list);
    return filled;
  }
};

TEST_F(SingleSave, ANewRecordWithoutDialogSavesTheDocumentUnderItsNameAndFilesIt) {
  // The first key holds for every file type, the second is looked up under the record key K7 that
  // the new record returns.
  Connection().config["ImportDocumentSilent"] = Variant(true);
  Connection().config["K7|AutomaticConfigImport"] = Variant(true);
  Connection().knownDocuments[kNewFile] = "K7";
  Document part = Model(DocType::Part);
  // The whole part 45721 is the day; the fraction times 86400 gives 50829 seconds, which is 14 h 7
  // min 9 s. The record call below must carry the same moment as 05032025140709, day first.
  part.summary.created = 45721.58829861111;  // 05.03.2025 14:07:09
  SaveArgs a = ArgsFor(Open(kPart, part));
  a.ReferencingDocName = "C:\\Work\\Gestell.sldasm";

  EXPECT_EQ(Save(a), kNewFile);
  // Style 2 stands for no dialog. The original name has an underscore and the creation date
  // appended, the default file type is empty and the description is the base name.
  EXPECT_EQ(recordCalls,
            std::vector<std::string>{"new 2|C:\\Work\\Welle.sldprt_05032025140709|SLDPRT||Welle"});
  EXPECT_EQ(PathOf(a.Document), kNewFile);
  EXPECT_TRUE(FileExists(kNewFile));
  EXPECT_EQ(nrvsw::gSldWorks4EDM->CurrentSaveAsFile(), kNewFile);
  EXPECT_EQ(a.ReturnORXKEY, "K7");
  // The configurations are registered, then Norvane's values come back into the saved file.
  EXPECT_EQ(updates,
            (std::vector<std::string>{"configs", std::string("infos ") + kNewFile + "||K7"}));

  EXPECT_EQ(ListsFilled(), std::vector<std::string>{"SavedAsFiles"});
  const Variant entry = nrvsw::EnumItem("SavedAsFiles", 1);
  // Elements 2 and 3 hold the old path and base name, 5 the new path and 8 the record key. Element
  // 9 is itself an array that starts with the referencing document.
  ASSERT_EQ(entry.AsArray().ElementCount(), 10u);
  EXPECT_EQ(platform::automation::CLng(entry.AsArray().At(0)), 1);
  EXPECT_EQ(CStr(entry.AsArray().At(2)), kPart);
  EXPECT_EQ(CStr(entry.AsArray().At(3)), "Welle");
  EXPECT_EQ(CStr(entry.AsArray().At(5)), kNewFile);
  EXPECT_EQ(CStr(entry.AsArray().At(6)), "Welle");
  EXPECT_EQ(CStr(entry.AsArray().At(7)), "");
  EXPECT_EQ(CStr(entry.AsArray().At(8)), "K7");
  EXPECT_EQ(CStr(entry.AsArray().At(9).AsArray().At(0)), "C:\\Work\\Gestell.sldasm");

  const std::string exit = ExitLine();
  for (const char* shown :
       {"SavedAsFileName=\"C:\\Vault\\P-7.sldprt\"", "FileSaveAsOptions=1", "SavedAsFailed=False",
        "NoDialog=True", "SaveSuccess=True", "OldFileName=\"C:\\Work\\Welle.sldprt\"",
        "OrigFileCreateDate=\"05032025140709\"", "SavedAsNewFile=False",
        "ResumedFailedSavedAs=False"})
    EXPECT_NE(exit.find(shown), std::string::npos) << shown << "\n" << exit;
}

TEST_F(SingleSave, ANeverSavedDocumentIsNamedByItsTitleAndFiledAsNew) {
  workspace_.MakeFolders("C:\\Vorlagen");
  Write("C:\\Vorlagen\\Teil.prtdot", Model(DocType::Part));
  // The template has to exist and be set before NewPart; the assertion below stops the test if no
  // part came of it.
  app->SetUserPreferenceStringValue(8, "C:\\Vorlagen\\Teil.prtdot");
  SaveArgs a;
  a.Document = ObjectRef(app->NewPart());
  ASSERT_TRUE(a.Document);
  const std::string title = CStr(platform::automation::CallMethod(a.Document, "GetTitle"));

  EXPECT_EQ(Save(a), kNewFile);
  // Without a path the original file name stays empty and the window title becomes the
  // description. No silent key is set, so the style is 1.
  EXPECT_EQ(recordCalls, std::vector<std::string>{"new 1||SLDPRT||" + title});
  EXPECT_EQ(ListsFilled(), std::vector<std::string>{"SavedAsNewFiles"});
  EXPECT_EQ(Filed("SavedAsNewFiles", 2), title);
  EXPECT_EQ(Filed("SavedAsNewFiles", 3), title);
}

TEST_F(SingleSave, ACopyIsOpenedUpdatedSavedAndClosedAgain) {
  Connection().config["SLDPRT|CopyDocumentSilent"] = Variant(true);
  Connection().knownDocuments[kNewFile] = "K7";
  SaveArgs a = ArgsFor(OpenPart());
  a.SaveAsCopy = true;
  a.ComponentName = "Baugruppe-1/Welle-2";

  EXPECT_EQ(Save(a), kNewFile);
  EXPECT_EQ(recordCalls, std::vector<std::string>{"copy 2|C:\\Work\\Welle.sldprt|"});
  // The source document keeps its own path; only the copy carries the new one.
  EXPECT_EQ(PathOf(a.Document), kPart);
  EXPECT_TRUE(FileExists(kNewFile));
  // Unlike a new record, a copy does not register configurations, so "configs" is absent here.
  EXPECT_EQ(updates, std::vector<std::string>{std::string("infos ") + kNewFile + "||K7"});
  EXPECT_FALSE(a.CopyDoc);
  EXPECT_FALSE(a.CopyDocWasOpen);
  EXPECT_EQ(app->GetOpenDocumentByName(kNewFile), nullptr);
  const auto reads = ConfigReads();
  // The two blanks before @K7 enclose an empty parent: the open options are read for the record of
  // the copy.
  EXPECT_NE(std::find(reads.begin(), reads.end(), "AutomaticOpenOptions 1  @K7"), reads.end());

  EXPECT_EQ(ListsFilled(), std::vector<std::string>{"SavedAsCopyFiles"});
  EXPECT_EQ(Filed("SavedAsCopyFiles", 3), "Welle");
  EXPECT_EQ(Filed("SavedAsCopyFiles", 5), kNewFile);
  EXPECT_EQ(Filed("SavedAsCopyFiles", 6), "");
  EXPECT_NE(ExitLine().find("FileSaveAsOptions=3"), std::string::npos);
}

TEST_F(SingleSave, ACopyAskedForStaysOpen) {
  SaveArgs a = ArgsFor(OpenPart());
  a.SaveAsCopy = true;
  a.ReturnCopyDoc = true;
  EXPECT_EQ(Save(a), kNewFile);
  // ReturnCopyDoc hands the open copy to the caller, where the test before saw it closed and the
  // reference empty.
  ASSERT_TRUE(a.CopyDoc);
  EXPECT_EQ(PathOf(a.CopyDoc), kNewFile);
  EXPECT_NE(app->GetOpenDocumentByName(kNewFile), nullptr);
}

// Norvane's expression yields itself here: the condition names the values it is to be among.
TEST_F(SingleSave, ANewVersionOnlyUnderItsCondition) {
  struct Case {
    const char* condition;
    // In the first case the expression yields STATUS, which is not among A and B, so no version is
    // made. In the second the blanks around the names are dropped and STATUS is found in the list.
    bool made;
  } cases[] = {{"STATUS = A, B", false}, {" STATUS = A ,  STATUS ", true}};
  ObjectRef doc = OpenPart();
  for (const Case& c : cases) {
    Connection().config["SLDPRT|NewVersionCondition"] = Variant(c.condition);
    recordCalls.clear();
    // An empty name acts like a cancelled dialog, so the document keeps its path and can serve the
    // next case too.
    nextFile = "";
    SaveArgs a = ArgsFor(doc);
    a.SaveAsCopy = a.NewVersion = true;
    EXPECT_EQ(Save(a), kPart) << c.condition;
    EXPECT_EQ(recordCalls.size(), c.made ? 1u : 0u) << c.condition;
  }
  // A condition without "=" ends the step through the central error handler.
  Connection().config["SLDPRT|NewVersionCondition"] = Variant("STATUS");
  SaveArgs a = ArgsFor(doc);
  a.SaveAsCopy = a.NewVersion = true;
  EXPECT_EQ(Save(a), kPart);
  EXPECT_EQ(Errors("mdlswSaveAs.SaveAsSingleDocument"), 1u);
  EXPECT_TRUE(ListsFilled().empty());
}

TEST_F(SingleSave, TheDialogStyleFollowsTheExtendedVersionAndTheSilentKeys) {
  struct Case {
    std::int32_t xVersion;
    bool copy, newVersion;
    const char* key;
    // Below extended version 522 the silent key has no effect and the style is 0. From 522 on it
    // is 1, or 2 with the key that fits the kind of call: the version key leaves a plain copy at
    // 1.
    const char* call;
  } cases[] = {
      {521, false, false, "ImportDocumentSilent", "new 0|"},
      {399, false, false, "ImportDocumentSilent", "new 0|"},
      {522, false, false, "", "new 1|"},
      {522, false, false, "ImportDocumentSilent", "new 2|"},
      {522, false, false, "SLDPRT|ImportDocumentSilent", "new 2|"},
      {522, true, false, "SLDPRT|CopyDocumentSilent", "copy 2|"},
      {522, true, false, "SLDPRT|NewDocumentVersionSilent", "copy 1|"},
      {522, true, true, "SLDPRT|NewDocumentVersionSilent", "version 2|"},
  };
  ObjectRef doc = OpenPart();
  nextFile = "";  // the dialog cancelled: nothing is saved
  for (const Case& c : cases) {
    Connection().xVersion = c.xVersion;
    // Keys of the case before would otherwise still switch the dialog off.
    Connection().config.clear();
    if (*c.key) Connection().config[c.key] = Variant(true);
    recordCalls.clear();
    SaveArgs a = ArgsFor(doc);
    a.SaveAsCopy = c.copy;
    a.NewVersion = c.newVersion;
    EXPECT_EQ(Save(a), kPart) << c.xVersion << c.key;
    ASSERT_EQ(recordCalls.size(), 1u) << c.xVersion << c.key;
    EXPECT_EQ(recordCalls[0].substr(0, std::string(c.call).size()), c.call) << c.xVersion << c.key;
  }
  EXPECT_EQ(PathOf(doc), kPart);
  EXPECT_TRUE(ListsFilled().empty());
  EXPECT_EQ(nrvsw::gSldWorks4EDM->CurrentSaveAsFile(), "");
}

TEST_F(SingleSave, AFailedSaveAsIsTakenUpAgainUnderTheNameGiven) {
  workspace_.MakeFolders("C:\\Vault");
  workspace_.WriteFile(kNewFile, "held");
  // The read-only file in the place of the target makes the save fail after the record has already
  // been made.
  platform::win::TheDisk().SetAttributes(kNewFile, platform::win::attr::kReadOnly);
  ObjectRef doc = OpenPart();
  SaveArgs first = ArgsFor(doc);
  EXPECT_EQ(Save(first), kPart);
  EXPECT_EQ(ListsFilled(), std::vector<std::string>{"SavedAsFailedFiles"});
  EXPECT_EQ(Filed("SavedAsFailedFiles", 5), kNewFile);
  EXPECT_TRUE(updates.empty());
  EXPECT_NE(ExitLine().find("SavedAsFailed=True"), std::string::npos);

  platform::win::TheDisk().SetAttributes(kNewFile, 0);
  // A different name is offered now. Getting P-7 back shows that the name came from the failed
  // entry and not from a new record call.
  nextFile = "C:\\Vault\\P-8.sldprt";
  SaveArgs again = ArgsFor(doc);
  EXPECT_EQ(Save(again), kNewFile);
  EXPECT_EQ(recordCalls.size(), 1u);  // no second record
  EXPECT_EQ(PathOf(doc), kNewFile);
  // The failed entry is gone from its list once the second attempt succeeds.
  EXPECT_EQ(ListsFilled(), std::vector<std::string>{"SavedAsFiles"});
  EXPECT_NE(ExitLine().find("ResumedFailedSavedAs=True"), std::string::npos);
}

TEST_F(SingleSave, TheDocumentsOwnNameFromNorvaneSavesNothing) {
  nextFile = kPart;
  SaveArgs a = ArgsFor(OpenPart());
  EXPECT_EQ(Save(a), kPart);
  // The document's own path counts as a failed save, not as a success, and no values are taken
  // back.
  EXPECT_EQ(ListsFilled(), std::vector<std::string>{"SavedAsFailedFiles"});
  EXPECT_TRUE(updates.empty());
}

TEST_F(SingleSave, ASaveAsAnsweringOneSucceeds) {
  platform::sldworks::SetSaveAsSuccessAnswer(1);
  SaveArgs a = ArgsFor(OpenPart());
  EXPECT_EQ(Save(a), kNewFile);
  EXPECT_EQ(ListsFilled(), std::vector<std::string>{"SavedAsFiles"});
  const auto hidden = Logged("mdlswSaveAs.SaveAsSingleDocument");
  ASSERT_EQ(hidden.size(), 1u);
  // Not works on bits, so Not 1 is -2 and not zero. Both values would pass as true, and the save
  // must still count the 1 as success.
  EXPECT_EQ(hidden[0], "SaveAsSuccess=1\r\nNot SaveAsSuccess=-2");
}

TEST_F(SingleSave, WithMainVersionFourOnlyTheExternalReferencesAreKept) {
  Connection().mainVersion = 4;
  SaveArgs a = ArgsFor(OpenPart());
  EXPECT_EQ(Save(a), kNewFile);
  // The file is saved and its new name returned, yet all six lists stay empty under main version
  // 4.
  for (const char* list : kLists) EXPECT_EQ(nrvsw::EnumCount(list), 0) << list;
}

}  // namespace
}  // namespace saveastest
