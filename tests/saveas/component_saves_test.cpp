// The component saves of a save-as run: the component resolved for its save and set back, the
// rename after the new record, the collection of external references, the walks over the
// collected files and the retry of failed saves.
#include <gtest/gtest.h>

#include "platform/automation/Convert.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/FailureInjection.h"
#include "saveas/mdlswSaveAs.h"
#include "structure/save_walk_fixture.h"

namespace nrvtest {
namespace {

using platform::automation::CLng;
using platform::automation::SafeArray;
namespace sup = platform::sldworks::model::suppression;

constexpr const char* kCart = "C:\\Work\\Cart.sldasm";
// The global lists these tests or the code under test may fill; the destructor clears them so that
// no entry reaches the next test.
constexpr const char* kLists[] = {"SavedAsFiles", "SavedAsFailedFiles", "SavedAsCopyFailedFiles",
                                  "ExtRefsTempEnum"};

// Works on a small assembly with one Bracket component. The state the component has during its
// save is captured in stateAtSave, because by the time the call returns the state has been set
// back.
class ComponentSaves : public SaveWalkTest {
 protected:
  ~ComponentSaves() override {
    for (const char* list : kLists) nrvsw::ClearEnum(list, 0);
  }
  // Cart with one Bracket component in the given state; the component of the open assembly.
  ObjectRef BracketIn(int state) {
    // The suppression state is written into the assembly file before it is opened, so the
    // component starts in that state without any call that changes it.
    WriteAssembly(kCart, {{"Bracket-1", kBracket, state}});
    cart = Open(kCart);
    return ComponentOf(cart, "Bracket-1");
  }
  // The save notes the component's state at the time of the save and answers a record key.
  void NoteStateAtSave(const ObjectRef& component) {
    nrvsw::TheDocOpsSeams().SaveAsSingleDocument =
        SingleSaveDouble([this, component](SingleSaveArgs& a) {
          // Read from within the save, the one moment at which the temporary state can be seen.
          // The lambda holds its own reference to the component.
          stateAtSave = CLng(platform::automation::CallMethod(component, "GetSuppression"));
          calls.push_back("save " + a.CompName + " " + PathOf(a.Document));
          a.ReturnORXKEY = "K9";
          return Saved("SaveAsSingleDocument", a.FileNameParts, a.SaveAsCopy);
        });
  }
  // Model and key start empty for each call. The answer is the new file name, or the old one,
  // kBracket, when there is no component or the save fails.
  std::string SaveComponent(const ObjectRef& component, bool copy, bool rename = true) {
    ObjectRef model;
    Variant key;
    return nrvsw::SaveAsSingleComponent(component, model, nrvsw::detail::AllFileNameParts(kBracket),
                                        key, true, "Default", copy, false, rename, kCart,
                                        Variant("K9"), nullptr, "");
  }
  static std::string PathOf(const ObjectRef& doc) {
    return doc ? CStr(platform::automation::CallMethod(doc, "GetPathName")) : "<none>";
  }
  static int StateOf(const ObjectRef& component) {
    return CLng(platform::automation::CallMethod(component, "GetSuppression"));
  }
  // An entry of the failed list with the file at index 2 and its short name at index 3. The retry
  // builds its three file name parts from these, for example folder "C:\Work" and name "Bracket".
  static Variant FailedEntry(const std::string& file, const std::string& shortName) {
    SafeArray entry(platform::automation::VarType::Variant,
                    {platform::automation::ArrayBound{0, 9}});
    entry.Set(2, Variant(file));
    entry.Set(3, Variant(shortName));
    return Variant(std::move(entry));
  }

  // As the reference marks collect them: a document's externally referenced files.
  static void Collect(const std::vector<std::string>& names) {
    // The files form an inner array within a single list entry, next to the name of the assembly
    // they were collected from. A walk has to unpack that array to reach each file.
    std::vector<Variant> files;
    for (const std::string& name : names) files.emplace_back(name);
    nrvsw::AddToEnum("ExtRefsTempEnum", nrvsw::enum_item::kFileAndList2,
                     Variant(SafeArray::Of({Variant(""), Variant(SafeArray::Of(files)),
                                            Variant(std::string(kCart))})),
                     false, 0);
  }

  ModelDocPtr cart;
  // Stays at -1 as long as no save has run, a value the tests do not expect as a state.
  int stateAtSave = -1;
};

TEST_F(ComponentSaves, AResolvableComponentIsResolvedForItsSaveAndSetBackOthersAreLeftAlone) {
  struct Case {
    int state;
    int atSave;
  };
  // The first three states must be raised to fully resolved for the save and lowered again
  // afterwards. A component that is already resolved stays as it is, which the last case shows by
  // the same state during and after the save.
  for (const Case c :
       {Case{sup::kLightweight, sup::kFullyResolved},
        Case{sup::kFullyLightweight, sup::kFullyResolved},
        Case{sup::kSuppressed, sup::kFullyResolved}, Case{sup::kResolved, sup::kResolved}}) {
    SCOPED_TRACE(c.state);
    const ObjectRef bracket = BracketIn(c.state);
    NoteStateAtSave(bracket);
    newNames[kBracket] = "C:\\Vault\\B-9.sldprt";
    EXPECT_EQ(SaveComponent(bracket, false), "C:\\Vault\\B-9.sldprt");
    EXPECT_EQ(stateAtSave, c.atSave);
    EXPECT_EQ(StateOf(bracket), c.state);
    // Closed so that the next case opens the assembly file just rewritten with another state, not
    // the one still in memory.
    app->CloseDoc(kCart);
  }
}

TEST_F(ComponentSaves, TheComponentIsRenamedAfterItsRecordExceptInCopyMode) {
  const ObjectRef bracket = BracketIn(sup::kFullyResolved);
  NoteStateAtSave(bracket);
  newNames[kBracket] = "C:\\Vault\\B-9.sldprt";
  SaveComponent(bracket, false);
  // One entry with component name, new file, configuration and record key. The key shows that the
  // rename can come only after the save has produced its record.
  EXPECT_EQ(renamed, Strings{"Bracket-1|C:\\Vault\\B-9.sldprt|Default|K9"});
  EXPECT_EQ(calls.front(), std::string("save Bracket-1 ") + kBracket);

  renamed.clear();
  // Two ways to suppress the rename, copy mode and the rename flag set to false; neither may leave
  // an entry.
  SaveComponent(bracket, true);
  SaveComponent(bracket, false, false);
  EXPECT_TRUE(renamed.empty());
}

// The double is set up with a null component, which is harmless because the save is never reached
// and the state is never asked for.
TEST_F(ComponentSaves, WithoutAComponentNothingIsSavedAndTheOldNameReturned) {
  NoteStateAtSave(nullptr);
  EXPECT_EQ(SaveComponent(nullptr, false), kBracket);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ComponentSaves, AFailedSaveStillSetsTheComponentBack) {
  const ObjectRef bracket = BracketIn(sup::kLightweight);
  NoteStateAtSave(bracket);
  failingSave = kBracket;
  EXPECT_EQ(SaveComponent(bracket, false), kBracket);
  // The component was really resolved before the save failed, so the lightweight state checked
  // next is a state set back and not one left untouched.
  EXPECT_EQ(stateAtSave, sup::kFullyResolved);
  EXPECT_EQ(StateOf(bracket), sup::kLightweight);
  EXPECT_TRUE(renamed.empty());
}

// A component that cannot be asked for its name or state (SolidWorks gone): the error is the
// step's own and goes to the central error handler naming it; nothing is saved or collected.
TEST_F(ComponentSaves, AComponentThatCannotBeReadEndsTheStepInItsErrorBranch) {
  for (const char* member : {"Name2", "GetSuppression"}) {
    SCOPED_TRACE(member);
    const ObjectRef bracket = BracketIn(sup::kLightweight);
    NoteStateAtSave(bracket);
    // Set for each member in turn, so the step is tested with the name failing and with the state
    // failing. Both calls below have to end in their own error branch.
    platform::sldworks::InjectFailure({nullptr, "Component2", member, 5, 2});
    EXPECT_EQ(SaveComponent(bracket, false), kBracket);
    ObjectRef model;
    EXPECT_FALSE(nrvsw::SaveAsSingleComponentsExternalReferences(
        bracket, model, nrvsw::detail::AllFileNameParts(kBracket), false, "Default"));
    EXPECT_TRUE(calls.empty());
    // The failed collection must not leave a model behind, since a caller could take a filled
    // reference for a usable document.
    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(StateOf(bracket), sup::kLightweight);
    platform::sldworks::ClearInjectedFailures();
    app->CloseDoc(kCart);
  }
  // Two loop rounds with one failing call to each function give 2 errors for each name.
  EXPECT_EQ(Errors("mdlswSaveAs.SaveAsSingleComponent"), 2u);
  EXPECT_EQ(Errors("mdlswSaveAs.SaveAsSingleComponentsExternalReferences"), 2u);
}

TEST_F(ComponentSaves, ExternalReferencesNeedAComponentOrAModel) {
  ObjectRef none;
  EXPECT_FALSE(nrvsw::SaveAsSingleComponentsExternalReferences(
      nullptr, none, nrvsw::detail::AllFileNameParts(kBracket), false, ""));

  const ObjectRef bracket = BracketIn(sup::kLightweight);
  ObjectRef model;
  // The model is passed in empty and is filled from the component. To reach it the component may
  // be resolved for a while, but it has to be lightweight again on return.
  EXPECT_TRUE(nrvsw::SaveAsSingleComponentsExternalReferences(
      bracket, model, nrvsw::detail::AllFileNameParts(kBracket), false, "Default"));
  EXPECT_EQ(PathOf(model), kBracket);
  EXPECT_EQ(StateOf(bracket), sup::kLightweight);
}

TEST_F(ComponentSaves, EachCollectedFileIsWalkedAndClosedWhenTheWalkOpenedIt) {
  // Bracket is open before the walk and the derived part is not. Both are saved, but the walk may
  // close just the one it opened itself, so quit holds the derived part alone.
  Open(kBracket, 1);
  Collect({kBracket, kDerived});
  walk.SaveAsMode = 0;
  EXPECT_TRUE(nrvsw::SaveAsExtRefdFiles(walk, ""));
  EXPECT_EQ(calls, (Strings{std::string("SaveAsSingleDocument ") + kBracket,
                            std::string("SaveAsSingleDocument ") + kDerived}));
  EXPECT_EQ(quit, Strings{kDerived});
  EXPECT_TRUE(IsOpen(kBracket));
  // The walk must hand back the mode it was given, as the same object is used for further steps.
  EXPECT_EQ(walk.SaveAsMode, 0);
}

TEST_F(ComponentSaves, WithAStartDocumentNameTheCollectedFilesAreOnlyNamed) {
  Collect({kFrame, kDerived});
  EXPECT_TRUE(nrvsw::SaveAsExtRefdFiles(walk, kFrame));
  EXPECT_TRUE(calls.empty());
  const std::string tail = "\r\nText_663\r\nText_664";
  Lines messages;
  // Cuts off whatever stands before the first message text, so the comparison covers the texts and
  // file names but not the box's other parts.
  for (const std::string& box : Boxes()) messages.push_back(box.substr(box.find("Text_66")));
  // The start document itself gets Text_662, any other collected file Text_665; the closing lines
  // are the same for both. No file is saved on this path.
  EXPECT_EQ(messages, (Lines{std::string("Text_662 \"") + kFrame + "\"." + tail,
                             std::string("Text_665\r\n\"") + kDerived + "\"" + tail}));
}

TEST_F(ComponentSaves, NoCollectedFilesIsSuccess) {
  // The list does not exist here at all, which counts as nothing to do and not as an error.
  EXPECT_TRUE(nrvsw::SaveAsExtRefdFiles(walk, ""));
  EXPECT_TRUE(calls.empty());
}

TEST_F(ComponentSaves, EachFailedSaveIsRetriedOnceWithItsOwnFile) {
  Open(kBracket, 1);
  nrvsw::AddToEnum("SavedAsFailedFiles", nrvsw::enum_item::kSaveAsRecord,
                   FailedEntry(kBracket, "Bracket"), false, 0);
  nrvsw::AddToEnum("SavedAsFailedFiles", nrvsw::enum_item::kSaveAsRecord,
                   FailedEntry(kDerived, "BracketDerived"), false, 0);
  // The save finds or opens the file itself, as the real save does.
  nrvsw::TheDocOpsSeams().SaveAsSingleDocument = SingleSaveDouble([this](SingleSaveArgs& a) {
    const Variant& parts = a.FileNameParts;
    const std::string file = File(parts);
    EXPECT_EQ(parts.AsArray().ElementCount(), 3);
    EXPECT_EQ(CStr(parts.AsArray().At(1)), "C:\\Work");
    // Taken before the file is opened, since it tells the retry whether to close the document
    // afterwards. Bracket was open and stays so; the derived part is opened here and ends up in
    // quit.
    a.DocWasOpen = IsOpen(file);
    a.Document = ObjectRef(a.DocWasOpen ? app->GetOpenDocumentByName(file) : Open(file, 1));
    calls.push_back(a.CompName + " " + CStr(parts.AsArray().At(2)) + (a.SaveAsCopy ? " copy" : ""));
    return file;
  });
  nrvsw::ResumeFailedSaveAs(false);
  EXPECT_EQ(calls, (Strings{"Bracket Bracket", "BracketDerived BracketDerived"}));
  EXPECT_EQ(quit, Strings{kDerived});

  calls.clear();
  // The flag chooses the list of failed copies. Entries left in the other list must not be retried
  // through it.
  nrvsw::ResumeFailedSaveAs(true);  // the copy list is absent
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace nrvtest
