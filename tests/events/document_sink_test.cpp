// The document sink and the registry as other parts reach them: the lines of a document set, the
// members by name, the model views, and the end of the listening when SolidWorks exits.
#include <gtest/gtest.h>

#include "events/clsSwModelView.h"
#include "events/event_road_fixture.h"
#include "platform/automation/Members.h"
#include "platform/sldworks/ModelView.h"

namespace {

using nrvtest::Fields;
using platform::automation::CallByName;
using platform::automation::CallMethod;
using platform::automation::CBool;
using platform::automation::CStr;
using platform::automation::GetProperty;
using platform::automation::InvokeKind;
using platform::automation::SetProperty;
using platform::automation::Variant;

// Exercises the document sink and the registry of sinks both through their C++ methods and through
// calls by member name, and checks their state and log lines. Each test connects the add-in first,
// because Events() reads the registry from the connected session. The first test drives a sink of
// its own outside the registry; the others work on registry entries that opening a document
// creates. From there the checks follow a sink's life: a document is stored, replaced or lost, its
// views come and go, and the entry leaves the registry.
class DocumentSinkTest : public nrvtest::EventRoadTest {
 protected:
  bool Logged(const char* proc, const std::string& text) const {
    return LogHas(
        Fields({std::string("clsSwDocument.Document [Property Set]") + proc, text + "\r\n"}));
  }
};

TEST_F(DocumentSinkTest, SettingADocumentLogsWhatIsSetAndWhatWasStored) {
  ConnectAddIn();
  const auto flange = User().Open("C:\\Work\\Flange.sldprt");
  const auto bracket = User().Open("C:\\Work\\Bracket.sldprt");
  auto sink = nrvsw::clsSwDocument::New();
  EXPECT_TRUE(LogHas(Fields({"clsSwDocument.Class_Initialize[begin ->][done <--]",
                             "Document Event-Class Initializing\r\n"})));

  // The application is an object but not a document, so the sink logs it as invalid and stores
  // nothing.
  sink->SetDocument(ObjectRef(solidWorks->App()));  // no document
  EXPECT_EQ(sink->Document(), nullptr);
  EXPECT_TRUE(
      Logged("[begin ->]", "SetDocument=[Invalid, will be set NOTHING] StoredDocument=[NOTHING]"));
  // Nothing was stored before or after, so the done line has no listening text, only the line end.
  EXPECT_TRUE(LogHas(Fields({"clsSwDocument.Document [Property Set][done <--]", "\r\n"})));

  // Stores Flange so that the next call, with null, has a document to stop listening to.
  sink->SetDocument(flange);
  sink->SetDocument(nullptr);
  EXPECT_TRUE(
      Logged("[begin ->]", "SetDocument=[NOTHING] StoredDocument=\"C:\\Work\\Flange.sldprt\""));
  EXPECT_TRUE(LogHas(Fields({"clsSwDocument.Document [Property Set][done <--]",
                             "Part Event-Listening stopped: \"C:\\Work\\Flange.sldprt\""})));

  // A stored document that can no longer be asked is dropped.
  sink->SetDocument(flange);
  // Injected only after Flange is stored, so the failing GetType hits the sink's next look at its
  // stored document and not the storing itself.
  platform::sldworks::InjectFailure({flange.get(), "", "GetType", 462, -1});
  sink->SetDocument(bracket);
  EXPECT_TRUE(Logged(
      "[begin ->]",
      "SetDocument=\"C:\\Work\\Bracket.sldprt\" StoredDocument=[Invalid, will be set NOTHING]"));
  // The failure of the old document must not keep the new one from being stored.
  EXPECT_EQ(sink->Document(), ObjectRef(bracket));

  // Its end discards what was queued and names the document.
  sink->SetStoredConfigChanges(Variant("queued"));
  sink.reset();
  EXPECT_TRUE(
      LogHas(Fields({"clsSwDocument.Class_Terminate[begin ->][done <--]",
                     "Document Event-Class Terminating: \"C:\\Work\\Bracket.sldprt\"\r\n"})));
}

TEST_F(DocumentSinkTest, TheRegistryAndItsEntriesAnswerByName) {
  ConnectAddIn();
  const ObjectRef flange(User().Open("C:\\Work\\Flange.sldprt"));
  // The helpers that call by name take a Dispatch reference, so the typed registry pointer is cast
  // first.
  const ObjectRef events = std::dynamic_pointer_cast<platform::automation::Dispatch>(Events());
  EXPECT_FALSE(CBool(GetProperty(events, "Busy")));
  EXPECT_EQ(GetProperty(events, "MySelf").AsObject(), events);
  EXPECT_EQ(GetProperty(events, "Session").AsObject(), ObjectRef(solidWorks->App()));

  SetProperty(events, "StoredConfigChanges", flange, Variant("Default|Short"));
  // A second set for the same document appends instead of replacing: index 0 keeps "Default|Short"
  // and index 1 becomes "Short|Kurz".
  SetProperty(events, "StoredConfigChanges", flange, Variant("Short|Kurz"));
  const Variant queued = GetProperty(events, "StoredConfigChanges", flange);
  ASSERT_TRUE(queued.IsArray());
  EXPECT_EQ(queued.AsArray().LBound(), 0);
  EXPECT_EQ(CStr(queued.AsArray().At(1)), "Short|Kurz");
  CallMethod(events, "ClearStoredConfigChanges", flange);
  // After clearing, the property reads as Empty, not as an array without elements.
  EXPECT_TRUE(GetProperty(events, "StoredConfigChanges", flange).IsEmpty());

  // The mark by file name: the document comes back in the first argument.
  platform::automation::Args args{Variant(nullptr), Variant("C:\\Work\\Flange.sldprt")};
  CallByName(events, "IgnoreNextUnRegisterDoc", InvokeKind::Method, args);
  EXPECT_EQ(args[0].AsObject(), flange);
  // The mark set above is used up here in place of the removal, so the single entry stays
  // registered.
  CallMethod(events, "UnRegisterDoc", flange);
  ASSERT_EQ(Events()->Entries().size(), 1u);

  const ObjectRef entry = Events()->Entries()[0];
  EXPECT_EQ(entry->TypeName(), "clsSwDocument");
  EXPECT_NE(entry->QueryInterface(nrvsw::clsSwDocument::kIid), nullptr);
  EXPECT_EQ(GetProperty(entry, "Document").AsObject(), flange);
  SetProperty(entry, "Saved", true);
  EXPECT_TRUE(CBool(GetProperty(entry, "Saved")));
  EXPECT_TRUE(LogHas(Fields(
      {"clsSwDocument.Saved [Property Let][begin ->]", "Saved=False", "SetValue=True\r\n"})));
  // The same mark set directly on the entry: UnRegisterDoc again spares the entry and resets the
  // mark to False.
  SetProperty(entry, "IgnoreNextUnRegisterDoc", true);
  CallMethod(events, "UnRegisterDoc", flange);
  EXPECT_FALSE(CBool(GetProperty(entry, "IgnoreNextUnRegisterDoc")));
  CallMethod(events, "UnRegisterDocs");
  EXPECT_TRUE(Events()->Entries().empty());
}

TEST_F(DocumentSinkTest, AModelViewLeavesTheListWhenItsWindowCloses) {
  ConnectAddIn();
  const auto flange = User().Open("C:\\Work\\Flange.sldprt");
  // Holding the entry here keeps it alive after the registry drops it, so its view list can still
  // be read at the end.
  const auto entry = Events()->Entries().at(0);
  const auto window = flange->CreateNewWindow();
  entry->AddModelViewToEnum(flange->GetFirstModelView());
  entry->AddModelViewToEnum(window);
  ASSERT_EQ(entry->ModelViews()->Count(), 2);
  // This view was never added to the list, so removing it must leave the count at 2.
  const auto stranger = nrvsw::clsSwModelView::New();
  entry->RemoveModelViewFromEnum(*stranger);
  EXPECT_EQ(entry->ModelViews()->Count(), 2);
  window->Close();
  EXPECT_EQ(entry->ModelViews()->Count(), 1);
  // Closing the document empties the list before the entry goes.
  User().Close("Flange.sldprt");
  EXPECT_TRUE(Events()->Entries().empty());
  EXPECT_EQ(entry->ModelViews()->Count(), 0);
}

TEST_F(DocumentSinkTest, ExitingSolidWorksEndsTheListening) {
  ConnectAddIn();
  User().Open("C:\\Work\\Frame.sldasm");
  // Drops the calls made by opening the assembly, so that the count below covers the exit alone.
  journal->clear();
  ExitSolidWorks();
  const auto calls = Calls();
  // Two lines belong to OnAppDestroy; the other eight fit a question and a handler call for each
  // of the four documents that Frame loads.
  ASSERT_EQ(calls.size(), 10u);
  EXPECT_EQ(calls[0], "PreEvent|OnAppDestroy|0");
  EXPECT_EQ(calls[1], "OnAppDestroy");
  EXPECT_TRUE(Events()->Entries().empty());
  // The registry's own terminate line is checked only after this release; the exit has by then
  // emptied its entries.
  ReleaseAddIn();
  EXPECT_TRUE(LogHas(Fields({"clsSwEvents.Class_Terminate[begin ->][done <--]",
                             "SolidWorks Event-Listening ended\r\n"})));
}

}  // namespace
