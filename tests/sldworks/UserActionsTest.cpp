// The user's operations in the SolidWorks stand-in and the notifications they raise, heard by a
// listener on the application and on the documents it is told of, in SolidWorks' process.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <utility>

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Events.h"
#include "platform/automation/Members.h"
#include "platform/com/RunningObjects.h"
#include "platform/sldworks/Component2.h"
#include "platform/sldworks/Configuration.h"
#include "platform/sldworks/ModelDoc2.h"
#include "platform/sldworks/RunningApp.h"
#include "platform/sldworks/SldWorksApp.h"
#include "platform/sldworks/SwEvents.h"
#include "platform/sldworks/UserActions.h"
#include "platform/ui/FileNameDialog.h"
#include "platform/win/Disk.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "platform/win/WindowTable.h"
#include "support/pinned_runtime.h"
#include "support/temp_workspace.h"
#include "sldworks/sldworks_fixtures.h"

namespace {

using namespace platform::sldworks;
using platform::automation::Args;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CLng;
using platform::automation::CStr;
using platform::automation::EventBinding;
using platform::automation::GetProperty;
using platform::automation::Guid;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;
using platform::automation::SetProperty;
using platform::automation::Variant;
namespace win = platform::win;
namespace ui = platform::ui;
using Lines = std::vector<std::string>;

std::string ReadFixture(const std::string& name) { return nrvtest::ReadSldWorksFixture(name); }

// The template names a savedBy user, so the empty SummaryInfo(5) of a new part shows that the
// value was dropped and was not merely missing. PARTNO exists here with an empty value.
constexpr const char* kPartTemplate = R"({"type": "part", "fileVersion": 4100,
  "summary": {"title": "", "author": "Template", "savedBy": "admin", "created": "2020-01-01T00:00:00"},
  "customProperties": [{"name": "PARTNO", "type": 30, "value": ""}],
  "activeConfiguration": "Default", "configurations": [{"name": "Default"}]})";
constexpr const char* kAssemblyTemplate = R"({"type": "assembly", "fileVersion": 4100,
  "activeConfiguration": "Default", "configurations": [{"name": "Default", "components": []}]})";

// The event interface of a document, by its type number.
const Guid& EventsOf(ModelDoc2& doc) {
  // Indexed directly by GetType(): 1 is a part, 2 an assembly, 3 a drawing, and slot 0 repeats the
  // part interface. The index is not range-checked, so a further type number needs its own slot.
  static const Guid* const kByType[] = {&event_iid::kPartDocEvents, &event_iid::kPartDocEvents,
                                        &event_iid::kAssemblyDocEvents,
                                        &event_iid::kDrawingDocEvents};
  return *kByType[doc.GetType()];
}

// An object has no text that a test could predict, so it becomes a fixed placeholder. Everything
// else is written as CStr gives it, which lets whole lines be compared literally.
std::string Text(const Variant& v) { return v.IsObject() ? "<object>" : CStr(v); }

// Notes every notification as "source id|arg|arg" ("app" or the document's title) with the
// process it heard it in, and answers with `answer`.
class Listener {
 public:
  // The handlers capture this, so a listener has to stay at one address while its bindings live;
  // the fixture keeps it behind a unique_ptr. Only new documents are picked up here. One that is
  // opened from a file must be passed to Hear.
  explicit Listener(const std::shared_ptr<SldWorksApp>& app) {
    appBinding_.Bind(app, event_iid::kSldWorksEvents, [this](std::int32_t id, Args& args) {
      Note("app", id, args);
      // As an add-in does: it listens to every new document.
      if (id == app_event::kFileNewNotify2)
        Hear(std::dynamic_pointer_cast<ModelDoc2>(args[0].AsObject()));
      return Variant(answer);
    });
  }
  void Hear(const std::shared_ptr<ModelDoc2>& doc) {
    // The title is copied when the binding is made, so a document keeps its first name in the
    // lines. A part heard as "Part1" is still written as "Part1" after it was saved as
    // Plate.sldprt.
    std::string title = doc->Title();
    docBindings_.emplace_back().Bind(doc, EventsOf(*doc),
                                     [this, title](std::int32_t id, Args& args) {
                                       Note(title, id, args);
                                       return Variant(answer);
                                     });
  }
  // The lines heard since the last call.
  Lines Take() { return std::exchange(lines_, {}); }
  // Take does not clear this list: it holds one process id for each notification since the
  // listener was made, including those whose lines were already taken.
  const std::vector<std::int32_t>& Processes() const { return processes_; }

  // Read anew at each notification, so a test can change it between two operations and both the
  // application's and the documents' handlers answer with the new value.
  std::int32_t answer = 0;

 private:
  void Note(const std::string& source, std::int32_t id, const Args& args) {
    // Id 19 from Frame.sldasm with the arguments 2, Bracket-1 and Holder-1 gives "Frame.sldasm
    // 19|2|Bracket-1|Holder-1". A notification without arguments is just the source and the id, as
    // in "app 4".
    std::string line = source + " " + std::to_string(id);
    for (const Variant& a : args) line += "|" + Text(a);
    lines_.push_back(line);
    processes_.push_back(win::GetCurrentProcessId());
  }

  EventBinding appBinding_;
  // A list leaves the bindings it already holds in place when another is added, which also happens
  // from inside the application's handler when a new document is announced.
  std::list<EventBinding> docBindings_;
  Lines lines_;
  std::vector<std::int32_t> processes_;
};

class UserActionsTest : public ::testing::Test {
 protected:
  // The members below are initialised before this runs, so SolidWorks is already started when the
  // files are written. They only have to exist before a test opens them, and in one folder, since
  // Frame.sldasm loads its references from C:\Work.
  void SetUp() override {
    for (const char* name : {"Bracket.sldprt", "BracketDerived.sldprt", "SubFrame.sldasm",
                             "Frame.sldasm", "Frame.slddrw"})
      ws.WriteFile(std::string("C:\\Work\\") + name, ReadFixture(name));
    ws.WriteFile("C:\\Templates\\Part.prtdot", kPartTemplate);
    ws.WriteFile("C:\\Templates\\Assembly.asmdot", kAssemblyTemplate);
    ws.MakeFolders("C:\\Out");
  }
  void TearDown() override {
    // The listener is destroyed before the application state is reset, as its handlers point into
    // it. The remaining resets clear state shared by the whole test process, which would otherwise
    // carry over into the next test.
    listener.reset();
    ResetSolidWorks();
    win::ResetProcesses();
    win::ResetWindows();
    win::ResetMessageLoop();
    platform::com::ResetRunningObjects();
  }

  // Opens a document, binds the listener to it and throws away the lines of the loading, so that a
  // test sees only what its own operations raise. If opening fails, the test is marked as failed
  // and null is returned.
  std::shared_ptr<ModelDoc2> Open(const std::string& path) {
    auto doc = user.Open(path);
    EXPECT_TRUE(doc) << path;
    if (doc) listener->Hear(doc);
    listener->Take();
    return doc;
  }

  // The declaration order matters: each initialiser uses members above it. The application comes
  // from the started process, and the listener and the user both take the application. Destruction
  // runs in the reverse order.
  nrvtest::PinnedRuntime runtime;
  nrvtest::TempWorkspace ws{"[Machine]\nUserName=mueller\n"};
  std::shared_ptr<SolidWorksProcess> sw = SolidWorksProcess::Start();
  std::shared_ptr<SldWorksApp> app = sw->App();
  std::unique_ptr<Listener> listener = std::make_unique<Listener>(app);
  UserActions user{app};
};

TEST_F(UserActionsTest, NewDocumentsComeFromTemplatesTitledPerTypeUnsavedAndActive) {
  auto part = user.New("C:\\Templates\\Part.prtdot");
  ASSERT_TRUE(part);
  // The new document is announced first with its type and template, then 4 and 5 follow. The
  // listener binds to the part during 12, yet the part itself raises nothing while it is being
  // made.
  EXPECT_EQ(listener->Take(),
            (Lines{"app 12|<object>|1|C:\\Templates\\Part.prtdot", "app 4", "app 5"}));
  EXPECT_EQ(part->GetTitle(), "Part1");
  EXPECT_EQ(part->GetPathName(), "");
  EXPECT_TRUE(part->Visible());
  EXPECT_EQ(app->ActiveDoc(), part);
  EXPECT_EQ(part->CustomInfo2("", "PARTNO"), "");
  EXPECT_EQ(part->SummaryInfo(5), "");  // saved by nobody yet
  // Heard in SolidWorks' process.
  for (std::int32_t pid : listener->Processes()) EXPECT_EQ(pid, sw->ProcessId());

  // Titles are numbered per document type: the second part is Part2, while the first assembly
  // starts again at 1.
  EXPECT_EQ(user.New("C:\\Templates\\Part.prtdot")->GetTitle(), "Part2");
  EXPECT_EQ(user.New("C:\\Templates\\Assembly.asmdot")->GetTitle(), "Assem1");
  listener->Take();
  // A missing template or one of the wrong kind makes nothing.
  EXPECT_FALSE(user.New("C:\\Templates\\Missing.prtdot"));
  EXPECT_FALSE(user.New("C:\\Work\\Bracket.sldprt"));
  EXPECT_TRUE(listener->Take().empty());
}

TEST_F(UserActionsTest, OnlyANewDocumentWithoutFileCanBeRetitled) {
  auto part = user.New("C:\\Templates\\Part.prtdot");
  ASSERT_TRUE(part);
  // Called by name, the way an add-in reaches the member; the calls below go straight to the C++
  // method.
  EXPECT_TRUE(platform::automation::CBool(CallMethod(part, "SetTitle2", "Bracket")));
  EXPECT_EQ(part->GetTitle(), "Bracket");
  EXPECT_FALSE(part->SetTitle2(""));
  int errors = 0, warnings = 0;
  ASSERT_TRUE(part->SaveAs4("C:\\Work\\Saved.sldprt", 0, 1, errors, warnings));
  // Once the document has a path, its title follows the file name and SetTitle2 refuses without
  // changing it.
  EXPECT_FALSE(part->SetTitle2("Other"));
  EXPECT_EQ(part->GetTitle(), "Saved.sldprt");
}

TEST_F(UserActionsTest, SavingANewDocumentAsksForAFileNameAndCancelledSavesNothing) {
  auto part = user.New("C:\\Templates\\Part.prtdot");
  listener->Take();
  {
    // Nobody at the machine: the prompt is cancelled.
    EXPECT_FALSE(user.Save(*part));
    // The application announces the save with the suggested name even though the prompt is then
    // cancelled. No line comes from the part, because nothing was written.
    EXPECT_EQ(listener->Take(), (Lines{"app 15|1|Part1.sldprt|1|0"}));
    ASSERT_EQ(ui::ShownFileNameDialogs().size(), 1u);
    EXPECT_FALSE(ui::ShownFileNameDialogs()[0].answer);
    EXPECT_EQ(part->GetPathName(), "");
  }
  // The script answers the next prompt and has to live as long as the saves it serves. Its Shown()
  // starts from zero, so the cancelled prompt above is not counted in it.
  ui::FileNameDialogScript script({std::string("C:\\Out\\Plate.sldprt")});
  listener->answer = -1;  // an add-in that failed its transfer does not stop the user's save
  EXPECT_TRUE(user.Save(*part));
  // For a part, 26 comes with the chosen path and 31 follows the save. The first argument of 31
  // tells the kind: 2 for a save under a new name, 1 for the plain save further down.
  EXPECT_EQ(listener->Take(), (Lines{"app 15|1|Part1.sldprt|1|0", "Part1 26|C:\\Out\\Plate.sldprt",
                                     "Part1 31|2|C:\\Out\\Plate.sldprt"}));
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(script.Shown()[0].suggestedName, "Part1.sldprt");
  EXPECT_EQ(script.Shown()[0].filter, "Part (*.sldprt)|*.sldprt");
  EXPECT_TRUE(win::TheDisk().Exists("C:\\Out\\Plate.sldprt"));
  EXPECT_EQ(part->GetTitle(), "Plate.sldprt");
  // What the listeners answered is kept with the raise.
  const RaisedEvent& last = app->LastRaises().back();
  EXPECT_EQ(last.dispId, kPartDocEventIds.fileSavePostNotify);
  EXPECT_EQ(last.document, "Plate.sldprt");
  ASSERT_EQ(last.answers.size(), 1u);
  EXPECT_EQ(CLng(last.answers[0]), -1);

  // Now it has a file: a save writes it without asking.
  EXPECT_TRUE(user.Save(*part));
  EXPECT_EQ(listener->Take(),
            (Lines{"Part1 6|C:\\Out\\Plate.sldprt", "Part1 31|1|C:\\Out\\Plate.sldprt"}));
  // Still one: the second save found a path and did not ask.
  EXPECT_EQ(script.Shown().size(), 1u);
}

TEST_F(UserActionsTest, MissingReferenceIsReportedAndTheAssemblyOpensWithoutIt) {
  win::TheDisk().DeleteFile("C:\\Work\\SubFrame.sldasm");
  // Calls the user's Open directly, because the fixture's helper would discard the loading
  // notifications that are checked here.
  auto frame = user.Open("C:\\Work\\Frame.sldasm");
  ASSERT_TRUE(frame);
  // Each document found raises 11, the assembly before its references. The missing one raises 14
  // with its full path instead, and 13 follows when the references have been gone through.
  // BracketDerived.sldprt does not appear, as it is loaded only by way of the missing
  // sub-assembly.
  EXPECT_EQ(listener->Take(), (Lines{"app 11|Frame.sldasm|C:\\Work\\Frame.sldasm",
                                     "app 11|Bracket.sldprt|C:\\Work\\Bracket.sldprt",
                                     "app 14|C:\\Work\\SubFrame.sldasm",
                                     "app 13|C:\\Work\\Frame.sldasm", "app 4", "app 5"}));
  EXPECT_EQ(app->GetOpenDocumentByName("Frame.sldasm"), frame);
}

TEST_F(UserActionsTest, ConfigurationsAddedDerivedAndDeletedButNeverTheActiveOne) {
  // Parts and assemblies number the same notification differently, so each case brings its own id
  // table and the expected lines are built from it.
  struct Case {
    const char* file;
    const char* title;
    DocEventIds ids;
  };
  for (const Case& c : {Case{"C:\\Work\\Bracket.sldprt", "Bracket.sldprt", kPartDocEventIds},
                        Case{"C:\\Work\\Frame.sldasm", "Frame.sldasm", kAssemblyDocEventIds}}) {
    SCOPED_TRACE(c.file);
    auto doc = Open(c.file);
    const std::string add =
        std::string(c.title) + " " + std::to_string(c.ids.addItemNotify) + "|1|";
    const std::string del =
        std::string(c.title) + " " + std::to_string(c.ids.deleteItemNotify) + "|1|";

    EXPECT_TRUE(user.AddConfiguration(*doc, "Short"));
    EXPECT_TRUE(user.AddConfiguration(*doc, "ShortLight", "Short"));
    // Configuration names are compared without regard to case, so "short" collides with "Short". A
    // refused call raises nothing, which is why only two lines are expected below.
    EXPECT_FALSE(user.AddConfiguration(*doc, "short"));             // taken
    EXPECT_FALSE(user.AddConfiguration(*doc, "Other", "Nowhere"));  // no such parent
    EXPECT_EQ(listener->Take(), (Lines{add + "Short", add + "ShortLight"}));
    auto derived = doc->GetConfigurationByName("ShortLight");
    EXPECT_TRUE(derived->IsDerived());
    EXPECT_EQ(derived->GetParent()->Name(), "Short");
    EXPECT_EQ(doc->GetConfigurationByName("Short")->IsDerived(), false);
    EXPECT_TRUE(doc->GetSaveFlag());

    EXPECT_FALSE(user.DeleteConfiguration(*doc, "Default"));  // the active one
    EXPECT_FALSE(user.DeleteConfiguration(*doc, "Short"));    // ShortLight derives from it
    // The derived configuration has to go first; only then can its parent be deleted. The parent
    // is asked for as "short", but the notification carries the stored spelling "Short".
    EXPECT_TRUE(user.DeleteConfiguration(*doc, "ShortLight"));
    EXPECT_TRUE(user.DeleteConfiguration(*doc, "short"));
    EXPECT_EQ(listener->Take(), (Lines{del + "ShortLight", del + "Short"}));
    EXPECT_FALSE(doc->GetConfigurationByName("Short"));
  }
}

TEST_F(UserActionsTest, FileDroppedOntoAnAssemblyBecomesTheNextInstance) {
  auto frame = Open("C:\\Work\\Frame.sldasm");
  auto component = user.DropFile(*frame, "C:\\Work\\Bracket.sldprt");
  ASSERT_TRUE(component);
  // 38 announces the file before anything is added, 18 names the new component and 23 closes the
  // drop. The assembly already holds Bracket-1 and Bracket-2, so the new instance gets number 3.
  EXPECT_EQ(listener->Take(),
            (Lines{"Frame.sldasm 38|C:\\Work\\Bracket.sldprt", "Frame.sldasm 18|2|Bracket-3",
                   "Frame.sldasm 23|C:\\Work\\Bracket.sldprt"}));
  EXPECT_EQ(component->Name2(), "Bracket-3");
  EXPECT_EQ(component->GetPathName(), "C:\\Work\\Bracket.sldprt");
  const model::Configuration* active = model::FindConfiguration(frame->Model(), "Default");
  EXPECT_EQ(active->components.back().name, "Bracket-3");
  EXPECT_EQ(model::FindConfiguration(frame->Model(), "Light")->components.size(), 3u);

  // A part's instance numbers start at 1; a missing file or a drawing adds nothing.
  EXPECT_EQ(user.DropFile(*frame, "C:\\Work\\BracketDerived.sldprt")->Name2(), "BracketDerived-1");
  listener->Take();
  EXPECT_FALSE(user.DropFile(*frame, "C:\\Work\\Missing.sldprt"));
  EXPECT_FALSE(user.DropFile(*frame, "C:\\Work\\Frame.slddrw"));
  // Even a refused file raises 38, since that comes before the file is looked at. The absence of
  // 18 and 23 shows that no component was added.
  EXPECT_EQ(listener->Take(), (Lines{"Frame.sldasm 38|C:\\Work\\Missing.sldprt",
                                     "Frame.sldasm 38|C:\\Work\\Frame.slddrw"}));
}

TEST_F(UserActionsTest, ComponentRenamedInEveryConfigurationThenDeleted) {
  auto frame = Open("C:\\Work\\Frame.sldasm");
  EXPECT_TRUE(user.RenameComponent(*frame, "Bracket-1", "Holder-1"));
  // Component names also ignore case: "subframe-1" collides with the existing SubFrame-1.
  EXPECT_FALSE(user.RenameComponent(*frame, "Holder-1", "subframe-1"));  // taken
  EXPECT_FALSE(user.RenameComponent(*frame, "Holder-1", ""));
  EXPECT_FALSE(user.RenameComponent(*frame, "Nobody-1", "Other-1"));
  // One rename gives one notification, though the component changes its name in more than one
  // configuration. The three refused calls raise nothing.
  EXPECT_EQ(listener->Take(), (Lines{"Frame.sldasm 19|2|Bracket-1|Holder-1"}));
  EXPECT_EQ(model::FindConfiguration(frame->Model(), "Light")->components[0].name, "Holder-1");

  // The add-in renames through the component's Name2.
  auto components =
      frame->GetConfigurationByName("Default")->GetRootComponent3(true)->GetChildren();
  ObjectRef bracket2 = components.AsArray().Elements()[1].AsObject();
  // Setting the property goes the same way as the user's rename: it raises 19 with the old and the
  // new name, and the component object at hand answers with the new one.
  SetProperty(bracket2, "Name2", Variant("Holder-2"));
  EXPECT_EQ(CStr(GetProperty(bracket2, "Name2")), "Holder-2");
  EXPECT_EQ(listener->Take(), (Lines{"Frame.sldasm 19|2|Bracket-2|Holder-2"}));
  // A component of a sub-assembly given its own name, path and all, keeps it.
  ObjectRef subFrame = components.AsArray().Elements()[2].AsObject();
  ObjectRef inner = CallMethod(subFrame, "GetChildren").AsArray().Elements()[0].AsObject();
  // A component inside a sub-assembly reports its name with the path of its parents. Writing that
  // same text back must not be taken for a rename, so no notification follows.
  ASSERT_EQ(CStr(GetProperty(inner, "Name2")), "SubFrame-1/Bracket-1");
  SetProperty(inner, "Name2", Variant("SubFrame-1/Bracket-1"));
  EXPECT_EQ(CStr(GetProperty(inner, "Name2")), "SubFrame-1/Bracket-1");
  EXPECT_TRUE(listener->Take().empty());

  EXPECT_TRUE(user.DeleteComponent(*frame, "Holder-1"));
  EXPECT_FALSE(user.DeleteComponent(*frame, "Holder-1"));
  EXPECT_EQ(listener->Take(), (Lines{"Frame.sldasm 20|2|Holder-1"}));
  // Default held Bracket-1, Bracket-2 and SubFrame-1; with the first one, now Holder-1, deleted,
  // two remain.
  EXPECT_EQ(model::FindConfiguration(frame->Model(), "Default")->components.size(), 2u);
}

TEST_F(UserActionsTest, PropertyChangesRaiseAddChangeAndDeleteAndAnUnchangedWriteNothing) {
  auto frame = Open("C:\\Work\\Frame.sldasm");
  // The configuration is found without regard to case and reported as stored, so "default" appears
  // as "Default". The second call writes the same value: it succeeds but raises nothing.
  EXPECT_TRUE(user.EditProperty(*frame, "default", "Material", "Steel"));
  EXPECT_TRUE(user.EditProperty(*frame, "Default", "Material", "Steel"));
  EXPECT_TRUE(user.EditProperty(*frame, "Default", "Material", "S235"));
  EXPECT_TRUE(user.DeleteProperty(*frame, "Default", "Material"));
  EXPECT_FALSE(user.DeleteProperty(*frame, "Default", "Material"));
  EXPECT_FALSE(user.EditProperty(*frame, "Nowhere", "Material", "Steel"));
  // An addition carries name, configuration, value and type; a change has the old value before the
  // new one; a deletion carries the last value. For assemblies 26 means an added property, whereas
  // for parts it belongs to saving.
  EXPECT_EQ(listener->Take(), (Lines{"Frame.sldasm 26|Material|Default|Steel|30",
                                     "Frame.sldasm 27|Material|Default|Steel|S235|30",
                                     "Frame.sldasm 28|Material|Default|S235|30"}));

  // The file's own properties through the members an add-in calls.
  ObjectRef doc = frame;
  // An empty configuration name addresses the properties of the file itself, which leaves the
  // configuration field between the bars empty, as in "Weight||12|3".
  Args add{Variant(""), Variant("Weight"), Variant(3), Variant("12")};
  EXPECT_TRUE(CallByName(doc, "AddCustomInfo3", InvokeKind::Method, add).AsBool());
  Args let{Variant(""), Variant("PARTNO"), Variant("4711-200")};
  CallByName(doc, "CustomInfo2", InvokeKind::PropertyPut, let);
  // Written twice on purpose: the second write finds 4711-200 already there, so only one change
  // line is expected.
  CallByName(doc, "CustomInfo2", InvokeKind::PropertyPut, let);
  EXPECT_EQ(listener->Take(), (Lines{"Frame.sldasm 26|Weight||12|3",
                                     "Frame.sldasm 27|PARTNO||4711-100|4711-200|30"}));
}

TEST_F(UserActionsTest, DocumentsAreWalkedInLoadOrderWithReferencesInvisible) {
  Open("C:\\Work\\Frame.sldasm");
  Lines walked;
  ObjectRef sldworks = app;
  // GetNext answers Nothing after the last document, which makes the reference false and ends the
  // loop.
  for (ObjectRef doc = CallMethod(sldworks, "GetFirstDocument").AsObject(); doc;
       doc = CallMethod(doc, "GetNext").AsObject())
    walked.push_back(CStr(CallMethod(doc, "GetTitle")) +
                     (GetProperty(doc, "Visible").AsBool() ? " shown" : ""));
  // Bracket.sldprt is used by the frame and by the sub-assembly but is listed once, at its first
  // loading. Only the document that the user opened is visible.
  EXPECT_EQ(walked, (Lines{"Frame.sldasm shown", "Bracket.sldprt", "SubFrame.sldasm",
                           "BracketDerived.sldprt"}));
}

TEST_F(UserActionsTest, ListenerErrorsAreCountedAndTheOperationGoesOn) {
  auto frame = Open("C:\\Work\\Frame.sldasm");
  EventBinding failing;
  failing.Bind(frame, event_iid::kAssemblyDocEvents,
               [](std::int32_t, Args&) -> Variant { platform::automation::Raise(5); });
  // The counter belongs to the application and is not assumed to be zero, so the test compares
  // against its value before the operation. One failing handler, called once, adds exactly one.
  int before = app->ListenerErrors();
  EXPECT_TRUE(user.AddConfiguration(*frame, "Short"));
  EXPECT_EQ(app->ListenerErrors(), before + 1);
  EXPECT_TRUE(frame->GetConfigurationByName("Short"));
}

}  // namespace
