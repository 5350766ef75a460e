// The save-as run on a start document: the check pass and the user's answer, the save pass, the
// start document saved, closed, its references replaced and reopened under its new name.
#include <gtest/gtest.h>

#include "configs/mdlswConfigFuncs.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "platform/automation/Error.h"
#include "platform/automation/Members.h"
#include "platform/ui/MessageBox.h"
#include "platform/sldworks/DocumentModel.h"
#include "saveas/mdlswSaveAs.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls_filerows_seams.h"
#include "structure/save_walk_fixture.h"
#include "support/file_row_args.h"
#include "support/named_args_double.h"
#include "support/restore_on_exit.h"
#include "support/single_save_double.h"

namespace nrvtest {
namespace {

using platform::automation::CallMethod;
using platform::automation::Variant;
namespace answer = platform::ui::answer;

constexpr const char* kNewBracket = "C:\\Work\\B-1.sldprt";

class SaveRun : public SaveWalkTest {
 protected:
  SaveRun() {
    runRestore_.Keep(nrvsw::TheDocOpsSeams());
    nrvsw::InstallConfigFuncs();
    Connection().knownDocuments.erase(kBracket);
    newNames[kBracket] = kNewBracket;
    workspace_.WriteFile(kNewBracket, ReadSldWorksFixture("Bracket.sldprt"));
    // As the real save does, the saved document carries its new name from now on.
    nrvsw::TheDocOpsSeams().SaveAsSingleDocument = SingleSaveDouble([this](SingleSaveArgs& a) {
      const std::string saved = Saved("SaveAsSingleDocument", a.FileNameParts, a.SaveAsCopy);
      if (a.Document && saved != File(a.FileNameParts))
        CallMethod(a.Document, "SaveAs4", saved, 0, 1, 0, 0);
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
    auto& rows = nrvsw::TheFileRowSeams();
    rows.SW_CleanRefsAfterSaveAs = [this](bool, bool) { steps.push_back("replace references"); };
    rows.SW_DoAfterSaveAsCleanRefs =
        NamedArgsDouble<AfterSaveAsCleanRefsArgs>([this](AfterSaveAsCleanRefsArgs& a) {
          steps.push_back("closing steps " + a.SaveAsStartDocName +
                          (a.SaveAsStartDoc ? " open" : ""));
          return true;
        });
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

  // The exit line's value of a run variable ("ComponentLoadMode=").
  std::string ExitValue(const std::string& name) const {
    const auto exits = Logged("mdlswSaveAs.SW_SaveAsToNorvane[done <--]");
    if (exits.empty()) return "<no exit>";
    const std::string& exit = exits.back();
    const auto at = exit.find("\r\n" + name + "=");
    if (at == std::string::npos) return "<no " + name + ">";
    const auto from = at + name.size() + 3;
    return exit.substr(from, exit.find("\r\n", from) - from);
  }
  // A run on a new assembly of these components.
  bool RunOnAssembly(const std::string& file, const std::vector<Part>& components) {
    WriteAssembly(file, components);
    ObjectRef doc(Open(file, 2));
    std::string name = file;
    std::int32_t selType = 0;
    return nrvsw::SW_SaveAsToNorvane(doc, name, selType, false, false, false, false, true, true,
                                     Variant::Missing(), stopLevel);
  }

  // Puts back the entries that capture this fixture; before the members they use.
  nrvtest::RestoreOnExit runRestore_{nrvsw::TheDocOperations(), nrvsw::TheFileRowSeams()};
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
  // The exit line begins with the start document's name as the run left it.
  const auto exits = Logged("mdlswSaveAs.SW_SaveAsToNorvane[done <--]");
  ASSERT_FALSE(exits.empty());
  EXPECT_EQ(exits.back().substr(0, exits.back().find("\r\nParentSuccess=")),
            "StartDocName=\"C:\\Work\\B-1.sldprt\"\r\nSaveAsStartDocName=\"C:\\Work\\B-1.sldprt\"");
}

// A Norvane request that fails during the save pass (a key, a field or a setting taken as an
// empty answer) leaves the run without success, though every step ran.
TEST_F(SaveRun, ARequestNorvaneFailedDuringTheSavePassAnswersFailure) {
  user_.Answer(answer::kYes);
  auto& seams = nrvsw::TheDocOpsSeams();
  const auto save = seams.SaveAsSingleDocument;
  seams.SaveAsSingleDocument = SingleSaveDouble([save](SingleSaveArgs& a) {
    nrvsw::detail::CountFailedRequest();
    return a.PassTo(save);
  });
  EXPECT_FALSE(Run());
  EXPECT_EQ(steps, (Strings{"save C:\\Work\\B-1.sldprt", "close C:\\Work\\Bracket.sldprt",
                            "close C:\\Work\\B-1.sldprt", "replace references",
                            "closing steps C:\\Work\\B-1.sldprt open"}));
}

// A setting of the passes that Norvane does not answer, read before the first pass, is taken as
// off; the passes run with it, but the run did not do what was asked.
TEST_F(SaveRun, ASettingNorvaneFailedBeforeThePassesAnswersFailure) {
  user_.Answer(answer::kYes);
  Connection().onConfigRead = [](const std::string& key) {
    if (key == "AutomaticDrawingImport") nrvsw::detail::CountFailedRequest();
  };
  EXPECT_FALSE(Run());
  EXPECT_EQ(steps, (Strings{"save C:\\Work\\B-1.sldprt", "close C:\\Work\\Bracket.sldprt",
                            "close C:\\Work\\B-1.sldprt", "replace references",
                            "closing steps C:\\Work\\B-1.sldprt open"}));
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
  nrvsw::TheFileRowSeams().SW_CleanRefsAfterSaveAs = [](bool, bool) {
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
  EXPECT_FALSE(
      platform::automation::CBool(CallMethod(ObjectRef(app), "GetUserPreferenceToggle", 0)));
}

// A check-only run reads no silent key: what it finds is shown, not only logged.
TEST_F(SaveRun, CheckOnlyShowsItsNoticeAlsoWhenImportIsSilent) {
  Know(kBracket, "KB", {"Default", "Long"});
  Connection().config["ImportDocumentSilent"] = Variant("1");
  EXPECT_TRUE(Run(true));
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text, "Text_5 - Text_16 (Text_20) :\r\n\r\nText_97\r\nText_98\r\n");
  EXPECT_EQ(user_.Shown()[0].style & 0xFF, 48);

  EXPECT_TRUE(Run());
  EXPECT_EQ(user_.Shown().size(), 1u) << "a silent import only logs its notice";
}

// Suppressed components: Yes resolves them for another check pass (bit 32), Yes to the list
// then saves (bit 1); lightweight ones end the run with their notice.
TEST_F(SaveRun, SuppressedAndLightweightComponentsAskOrStop) {
  namespace suppression = platform::sldworks::model::suppression;
  user_.Answer(answer::kYes);
  user_.Answer(answer::kYes);
  RunOnAssembly("C:\\Work\\Rig.sldasm",
                {{"Bracket-1", kBracket}, {"SubFrame-1", kSubFrame, suppression::kSuppressed}});
  ASSERT_GE(user_.Shown().size(), 2u);
  EXPECT_EQ(user_.Shown()[0].text, "Text_5:\r\n\r\nText_685\r\n\r\nText_686\r\n\r\nText_687\r\n");
  EXPECT_EQ(user_.Shown()[0].style & 0xFF, 36);
  EXPECT_NE(user_.Shown()[1].text.find("Text_468"), std::string::npos) << user_.Shown()[1].text;
  EXPECT_EQ(ExitValue("ComponentLoadMode"), "41");

  const std::size_t shownBefore = user_.Shown().size();
  RunOnAssembly("C:\\Work\\Crane.sldasm",
                {{"Bracket-1", kBracket}, {"SubFrame-1", kSubFrame, suppression::kLightweight}});
  ASSERT_EQ(user_.Shown().size(), shownBefore + 1);
  EXPECT_EQ(user_.Shown().back().text,
            "Text_5 - Text_16 (Text_20) :\r\n\r\nText_622\r\n\r\nText_623\r\n\r\n");
  EXPECT_EQ(ExitValue("ComponentLoadMode"), "8");
}

TEST_F(SaveRun, SelectedComponentIsCheckedAlone) {
  Know(kFrame, "KF", {"Default", "Light"});
  int errors = 0, warnings = 0;
  const ModelDocPtr frameDoc = app->OpenDoc6(kFrame, 2, 0, "", errors, warnings);
  ObjectRef frame(frameDoc);
  CallMethod(ComponentOf(frameDoc, "Bracket-1"), "Select2", false, 0);
  std::string name = kFrame;
  std::int32_t selType = 20;
  user_.Answer(answer::kNo);
  EXPECT_TRUE(nrvsw::SW_SaveAsToNorvane(frame, name, selType, false, false, false, false, true,
                                        true, Variant::Missing(), stopLevel));
  EXPECT_EQ(selType, 20);
  ASSERT_EQ(user_.Shown().size(), 1u);
  EXPECT_EQ(user_.Shown()[0].text,
            "Text_5:\r\n\r\nText_466 Text_467\r\n\r\n\t\"Bracket-1\"\t[\"\"]\r\n\r\nText_468");
  EXPECT_TRUE(calls.empty()) << "No: nothing is saved";
}

// A session in which the run belongs to the other library: only the arguments cross, as texts.
class ForwardingSession : public nrvsw::clsISldWorks4EDM {
 public:
  bool IsAddInSession() override { return true; }
  bool IsAddInFunc(const std::string&, bool&) override { return false; }
  Long CallFunc(const std::string& FnName, Variant& FnArgs, const ObjectRef& swDoc, Long context,
                bool, const std::string&, const std::string&, Long) override {
    called = FnName + " " + std::to_string(context) + (swDoc ? " with document" : "");
    for (const Variant& arg : FnArgs.AsArray().Elements())
      args.push_back(platform::automation::CStr(arg));
    return answer;
  }
  std::string called;
  std::vector<std::string> args;
  Long answer = 0;
};

TEST_F(SaveRun, TheOtherLibraryRunsItWhenTheDefinitionsPlaceItThere) {
  auto forwarding = std::make_shared<ForwardingSession>();
  const auto own = nrvsw::gSldWorks4EDM;
  nrvsw::gSldWorks4EDM = forwarding;
  ObjectRef doc(Open(kBracket, 1));
  std::string name;
  std::int32_t selType = 0, level = 3;
  const bool plain = nrvsw::SW_SaveAsToNorvane(doc, name, selType, true, false, false, false, false,
                                               true, Variant::Missing(), level);
  const std::vector<std::string> plainArgs = forwarding->args;
  forwarding->args.clear();
  forwarding->answer = -1;
  const bool withDescent = nrvsw::SW_SaveAsToNorvane(doc, name, selType, false, false, true, false,
                                                     false, true, Variant(false), level);
  nrvsw::gSldWorks4EDM = own;
  EXPECT_TRUE(plain);
  EXPECT_FALSE(withDescent);
  EXPECT_EQ(forwarding->called, "SaveAsToNorvane 5 with document");
  EXPECT_EQ(plainArgs, (std::vector<std::string>{kBracket, "0", "True", "False", "False", "False",
                                                 "False", "True"}));
  EXPECT_EQ(forwarding->args, (std::vector<std::string>{kBracket, "0", "False", "False", "True",
                                                        "False", "False", "True", "False", "3"}));
  EXPECT_TRUE(calls.empty()) << "nothing runs here";
}

}  // namespace
}  // namespace nrvtest
