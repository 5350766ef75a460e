// The save-as run on a start document: the check pass and the user's answer, the save pass, the
// start document saved, closed, its references replaced and reopened under its new name.
#include <gtest/gtest.h>

#include "configs/mdlswConfigFuncs.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/ui/MessageBox.h"
#include "saveas/mdlswSaveAs.h"
#include "session/mdlswFuncCalls_filerows_slots.h"
#include "structure/save_walk_fixture.h"

namespace nrvtest {
namespace {

using platform::automation::CallMethod;
using platform::automation::Variant;
namespace answer = platform::ui::answer;

constexpr const char* kNewBracket = "C:\\Work\\B-1.sldprt";

class SaveRun : public SaveWalkTest {
 protected:
  SaveRun() {
    nrvsw::InstallConfigFuncs();
    Connection().knownDocuments.erase(kBracket);
    newNames[kBracket] = kNewBracket;
    workspace_.WriteFile(kNewBracket, ReadSldWorksFixture("Bracket.sldprt"));
    // As the real save does, the saved document carries its new name from now on.
    nrvsw::SetSaveAsSingleDocumentProc(
        [this](ObjectRef& doc, const Variant& parts, std::string&, bool&, const std::string&,
               const std::string&, bool copy, ObjectRef&, bool&, bool, bool, const std::string&,
               Variant&) {
          const std::string saved = Saved("SaveAsSingleDocument", parts, copy);
          if (doc && saved != File(parts)) CallMethod(doc, "SaveAs4", saved, 0, 1, 0, 0);
          return saved;
        });
    auto& ops = nrvsw::TheDocOperations();
    ops.SW_SaveDoc = [this](const ObjectRef& doc, std::int32_t, std::int32_t&, std::int32_t&) {
      steps.push_back("save " + PathOf(doc));
      return saveAnswer;
    };
    ops.SW_CloseDoc = [this](const std::string& name, const ObjectRef&) {
      steps.push_back("close " + name);
      app->CloseDoc(name);
    };
    auto& rows = nrvsw::TheFileRowNeighbours();
    rows.SW_CleanRefsAfterSaveAs = [this](bool&, bool&) { steps.push_back("replace references"); };
    rows.SW_DoAfterSaveAsCleanRefs = [this](ObjectRef& doc, std::string& name, ObjectRef&, bool&,
                                            bool&, bool&, bool&, bool&, bool&) {
      steps.push_back("closing steps " + name + (doc ? " open" : ""));
      return true;
    };
  }
  ~SaveRun() override {
    auto& rows = nrvsw::TheFileRowNeighbours();
    rows.SW_CleanRefsAfterSaveAs = nullptr;
    rows.SW_DoAfterSaveAsCleanRefs = nullptr;
  }
  static std::string PathOf(const ObjectRef& doc) {
    return platform::automation::CStr(CallMethod(doc, "GetPathName"));
  }
  bool Run(bool checkOnly = false) {
    ObjectRef doc(Open(kBracket, 1));
    std::string name = kBracket;
    std::int32_t selType = 0;
    return nrvsw::SW_SaveAsToNorvane(doc, name, selType, false, false, checkOnly, false, true, true,
                                     Variant::Missing(), stopLevel);
  }
  ObjectRef Open(const std::string& file, int type) {
    int errors = 0, warnings = 0;
    return ObjectRef(app->OpenDoc6(file, type, 0, "", errors, warnings));
  }

  Strings steps;
  bool saveAnswer = true;
  std::int32_t stopLevel = 0;
};

TEST_F(SaveRun, CheckPassListsUnknownDocumentsAndNoSavesNothing) {
  user_.Answer(answer::kNo);
  EXPECT_TRUE(Run());
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text,
            "Text_5:\r\n\r\nText_465 Text_467\r\n\r\n\"C:\\Work\\Bracket.sldprt\"\r\n\r\nText_468");
  EXPECT_EQ(user_.Shown()[0].style & 0xFF, 36);
  EXPECT_TRUE(steps.empty());
  EXPECT_EQ(stopLevel, 2147483647);
}

TEST_F(SaveRun, YesSavesReplacesReferencesAndReopensUnderTheNewName) {
  user_.Answer(answer::kYes);
  EXPECT_TRUE(Run());
  EXPECT_EQ(calls.back(), std::string("SaveAsSingleDocument ") + kBracket);
  EXPECT_EQ(steps, (Strings{"save C:\\Work\\B-1.sldprt", "close C:\\Work\\Bracket.sldprt",
                            "close C:\\Work\\B-1.sldprt", "replace references",
                            "closing steps C:\\Work\\B-1.sldprt open"}));
  EXPECT_TRUE(IsOpen(kNewBracket));
}

// The start document that cannot be saved keeps its changes: it stays open and its references
// are left as they are.
TEST_F(SaveRun, StartDocumentThatCannotBeSavedIsNeitherClosedNorReplaced) {
  user_.Answer(answer::kYes);
  saveAnswer = false;
  EXPECT_FALSE(Run());
  EXPECT_EQ(steps, (Strings{"save C:\\Work\\B-1.sldprt"}));
  EXPECT_TRUE(IsOpen(kNewBracket));
}

TEST_F(SaveRun, CheckOnlyShowsTheListWithoutQuestion) {
  EXPECT_TRUE(Run(true));
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text,
            "Text_5:\r\n\r\nText_465 Text_467\r\n\r\n\"C:\\Work\\Bracket.sldprt\"\r\n\r\nText_469");
  EXPECT_EQ(user_.Shown()[0].style & 0xFF, 64);
  EXPECT_EQ(calls.size(), 0u);
}

TEST_F(SaveRun, SilentImportStartsWithTheSavePass) {
  Connection().config["ImportDocumentSilent"] = Variant("1");
  EXPECT_TRUE(Run());
  EXPECT_TRUE(user_.Shown().empty());
  EXPECT_EQ(calls.back(), std::string("SaveAsSingleDocument ") + kBracket);
}

// Norvane must not stay in the series mode of a save pass, however the pass ends.
TEST_F(SaveRun, SaveDialogsAreSwitchedBackAfterARunTimeError) {
  Connection().config["ImportDocumentSilent"] = Variant("1");
  nrvsw::TheFileRowNeighbours().SW_CleanRefsAfterSaveAs = [](bool&, bool&) {
    platform::automation::Raise(5, "replace double", "the replacement failed");
  };
  EXPECT_FALSE(Run());
  EXPECT_EQ(Logged("mdlswSaveAs.EnableSaveAllKnobAndSaveAsDialogs[begin ->]").size(),
            Logged("mdlswSaveAs.DisableSaveAllKnobAndSaveAsDialogs[begin ->]").size());
  EXPECT_FALSE(Logged("mdlswSaveAs.DisableSaveAllKnobAndSaveAsDialogs[begin ->]").empty());
}

TEST_F(SaveRun, SelectedComponentsModeWithoutSelectionSaysSo) {
  ObjectRef doc(Open(kFrame, 2));
  std::string name = kFrame;
  std::int32_t selType = 20;
  EXPECT_TRUE(nrvsw::SW_SaveAsToNorvane(doc, name, selType, false, false, false, false, true, true,
                                        Variant::Missing(), stopLevel));
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text, "Text_5 - Text_15 (Text_19) :\r\n\r\nText_111");
  EXPECT_EQ(user_.Shown()[0].style & 0xFF, 48);
}

TEST_F(SaveRun, FolderSearchPreferenceIsRestored) {
  CallMethod(ObjectRef(app), "SetUserPreferenceToggle", 0, false);
  user_.Answer(answer::kNo);
  Run();
  EXPECT_FALSE(platform::automation::CBool(CallMethod(ObjectRef(app), "GetUserPreferenceToggle", 0)));
}

}  // namespace
}  // namespace nrvtest
