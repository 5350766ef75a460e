// SolidWorks' notifications, raised by what a user does, reaching the add-in's dispatcher: the
// registry of open documents, the handler that each event calls and the answer SolidWorks gets.
#include <gtest/gtest.h>

#include <functional>

#include "events/event_road_fixture.h"
#include "platform/sldworks/SwEvents.h"

namespace {

using Lines = std::vector<std::string>;
using platform::automation::CLng;
using platform::automation::Variant;
namespace sw = platform::sldworks;

// Performs user actions in SolidWorks and compares what comes out on both sides of the add-in: the
// journal of PreEvent questions and handler calls, and the answers that SolidWorks received.
// Answers and TakeCalls each read their record and then empty it, so a check sees just what
// happened since the one before. The registry of open documents is checked alongside, because it
// has to follow loading and closing whatever the handlers or PreEvent say.
class EventRoadCase : public nrvtest::EventRoadTest {
 protected:
  // What the add-in answered each notification raised since the last call, in raise order.
  std::vector<Long> Answers() {
    std::vector<Long> answers;
    for (const auto& raise : solidWorks->App()->LastRaises()) {
      // -99 marks a notification that got no answer at all, which keeps it apart from a real
      // answer of 0. With several answers the last one counts.
      answers.push_back(raise.answers.empty() ? -99 : CLng(raise.answers.back()));
    }
    // Without this the next call would return these raises again.
    solidWorks->App()->ClearLastRaises();
    return answers;
  }
  // Emptying the journal here lets a test check one action after another without earlier lines in
  // the way.
  Lines TakeCalls() {
    Lines calls = Calls();
    journal->clear();
    return calls;
  }
};

TEST_F(EventRoadCase, OpeningAnAssemblyRegistersEveryLoadedDocumentAndClosingUnregistersThem) {
  ConnectAddIn();
  ASSERT_TRUE(User().Open("C:\\Work\\Frame.sldasm"));
  // The assembly is registered before its components, and BracketDerived comes after SubFrame.
  EXPECT_EQ(Registered(), (Lines{"C:\\Work\\Frame.sldasm", "C:\\Work\\Bracket.sldprt",
                                 "C:\\Work\\SubFrame.sldasm", "C:\\Work\\BracketDerived.sldprt"}));
  // Twelve lines: a question and a handler call for each of the four loads, then the same pair for
  // the file open and for the change of the active document. The number ending a PreEvent line is
  // the document type, here 2 for an assembly, 1 for a part and 0 where no document is concerned.
  EXPECT_EQ(TakeCalls(),
            (Lines{"PreEvent|OnDocumentLoad|2",
                   "OnDocumentLoad|Frame.sldasm|C:\\Work\\Frame.sldasm|Frame.sldasm|2",
                   "PreEvent|OnDocumentLoad|1",
                   "OnDocumentLoad|Bracket.sldprt|C:\\Work\\Bracket.sldprt|Bracket.sldprt|1",
                   "PreEvent|OnDocumentLoad|2",
                   "OnDocumentLoad|SubFrame.sldasm|C:\\Work\\SubFrame.sldasm|SubFrame.sldasm|2",
                   "PreEvent|OnDocumentLoad|1",
                   "OnDocumentLoad|BracketDerived.sldprt|C:\\Work\\BracketDerived.sldprt|"
                   "BracketDerived.sldprt|1",
                   "PreEvent|OnFileOpen|2", "OnFileOpen|C:\\Work\\Frame.sldasm|Frame.sldasm|2",
                   "PreEvent|OnActiveModelDocChange|0", "OnActiveModelDocChange"}));
  EXPECT_TRUE(LogHas(nrvtest::Fields({"clsSwDocument.Document [Property Set][begin ->]",
                                      "SetDocument=\"C:\\Work\\Frame.sldasm\" "
                                      "StoredDocument=[NOTHING]\r\n"})));
  EXPECT_TRUE(
      LogHas(nrvtest::Fields({"clsSwDocument.Document [Property Set][done <--]",
                              "Assembly Event-Listening started: \"C:\\Work\\Frame.sldasm\"",
                              "ProcessID=" + std::to_string(solidWorks->ProcessId())})));

  // Closing the assembly also ends the components it loaded, so the registry must end up empty and
  // not just lose one entry.
  User().Close("Frame.sldasm");
  EXPECT_TRUE(Registered().empty());
  // The handler receives the registry entry itself, shown as <clsSwDocument>, so the entry must
  // still exist when OnDocDestroy is called.
  EXPECT_EQ(
      TakeCalls(),
      (Lines{"PreEvent|OnDocDestroy|2", "OnDocDestroy|<clsSwDocument>|Frame.sldasm|2",
             "PreEvent|OnDocDestroy|1", "OnDocDestroy|<clsSwDocument>|Bracket.sldprt|1",
             "PreEvent|OnDocDestroy|2", "OnDocDestroy|<clsSwDocument>|SubFrame.sldasm|2",
             "PreEvent|OnDocDestroy|1", "OnDocDestroy|<clsSwDocument>|BracketDerived.sldprt|1",
             "PreEvent|OnActiveModelDocChange|0", "OnActiveModelDocChange"}));
  EXPECT_TRUE(
      LogHas(nrvtest::Fields({"clsSwDocument.Document [Property Set][done <--]",
                              "Assembly Event-Listening stopped: \"C:\\Work\\Frame.sldasm\""})));
  // This line shows that the entry was really released and not just taken out of the list.
  EXPECT_TRUE(LogHas(
      nrvtest::Fields({"clsSwDocument.Class_Terminate[begin ->][done <--]",
                       "Document Event-Class Terminating: \"C:\\Work\\Frame.sldasm\"\r\n"})));
}

TEST_F(EventRoadCase, AttachingRegistersTheDocumentsAlreadyOpenWhoseEventsThenArrive) {
  // Both documents are opened before the add-in connects, so no load notification can register
  // them; connecting has to do it.
  const auto bracket = User().Open("C:\\Work\\Bracket.sldprt");
  User().Open("C:\\Work\\Flange.sldprt");
  ConnectAddIn();
  EXPECT_EQ(Registered(), (Lines{"C:\\Work\\Bracket.sldprt", "C:\\Work\\Flange.sldprt"}));
  User().Save(*bracket);
  // ConnectAddIn empties the journal, so the first line comes from the save. It shows that the
  // sink listens to Bracket and does not merely list it.
  EXPECT_EQ(TakeCalls()[0], "PreEvent|OnFileSave|1");
}

// The cases share one session and build on each other, so their order matters: "Short" is added,
// renamed to "Kurz" and then deleted, and the dropped Flange-1 is renamed to Flansch-1 before it
// is deleted.
TEST_F(EventRoadCase, EachNotificationCallsItsHandlerAndSolidWorksGetsTheAnswerWhereItIsOne) {
  ConnectAddIn();
  const auto frame = User().Open("C:\\Work\\Frame.sldasm");
  const auto bracket = Doc("Bracket.sldprt");
  // Distinct answers of the handlers; only those whose answer is the event's reach SolidWorks.
  const char* handlers[] = {"OnFileSave",         "PostFileSave",          "OnFileSaveAs",
                            "OnConfigurationAdd", "OnConfigurationRename", "OnConfigurationDelete",
                            "OnComponentAdd",     "OnComponentRename",     "OnComponentDelete",
                            "OnFileDropInAssy",   "OnAddCustomProperty",   "OnChangeCustomProperty",
                            "OnFileNew",          "OnDocumentLoad",        "OnFileDropInAssyBegin",
                            "OnReferenceNotFound"};
  Long answer = 10;
  // Numbers the handlers from 11 in list order: OnFileSave gives 11, OnConfigurationAdd 14,
  // OnFileDropInAssy 20 and OnReferenceNotFound 26. A 0 in a case below therefore shows that a
  // result was held back, as with the 21 of OnAddCustomProperty. Inserting a name shifts the
  // expected answers after it.
  for (const char* name : handlers) answers[name] = ++answer;
  auto& slots = nrvsw::ThePropertyAndComponentSeams();
  // Splits at the last dash: "Flange-1" returns "Flange" and sets the instance to "1".
  slots.CutInstanceNumber = [](const std::string& name, bool, std::string& instance) {
    instance = name.substr(name.rfind('-') + 1);
    return name.substr(0, name.rfind('-'));
  };
  // Builds the path from the component name alone, so "Flange" gives C:\Work\Flange.sldprt
  // whatever the assembly.
  slots.GetComponentsPathNameFromAssembly = [](const std::string&, const std::string& name) {
    return "C:\\Work\\" + name + ".sldprt";
  };
  // Nothing switches custom events back on, so the cases that use this have to stay at the end of
  // the table.
  const auto customEventsOff = [] { nrvsw::gSldWorks4EDM->SetCustomEventHandlingEnabled(false); };
  // One row holds the trace label, the user's action, the journal lines expected from it and one
  // answer for each notification raised. Dropping a file raises four: the 25 of
  // OnFileDropInAssyBegin and the 24 of OnDocumentLoad are held back as 0, while 17 and 20 reach
  // SolidWorks.
  struct Case {
    const char* what;
    std::function<void()> act;
    Lines calls;
    std::vector<Long> answers;
  } const cases[] = {
      {"save",
       [&] { User().Save(*bracket); },
       {"PreEvent|OnFileSave|1",
        "OnFileSave|C:\\Work\\Bracket.sldprt|<clsSwDocument>|Bracket.sldprt|1",
        "PreEvent|PostFileSave|1",
        "PostFileSave|1|C:\\Work\\Bracket.sldprt|<clsSwDocument>|Bracket.sldprt|1|False"},
       {11, 12}},
      {"configuration added",
       [&] { User().AddConfiguration(*bracket, "Short"); },
       {"PreEvent|OnConfigurationAdd|1", "OnConfigurationAdd|Short|Bracket.sldprt|1"},
       {14}},
      {"configuration renamed",
       [&] { User().RenameConfiguration(*bracket, "Short", "Kurz"); },
       {"PreEvent|OnConfigurationRename|1", "OnConfigurationRename|Short|Kurz|Bracket.sldprt|1"},
       {15}},
      {"configuration deleted",
       [&] { User().DeleteConfiguration(*bracket, "Kurz"); },
       {"PreEvent|OnConfigurationDelete|1", "OnConfigurationDelete|Kurz|Bracket.sldprt|1"},
       {16}},
      {"file dropped",
       [&] { User().DropFile(*frame, "C:\\Work\\Flange.sldprt"); },
       {"PreEvent|OnFileDropInAssyBegin|2",
        "OnFileDropInAssyBegin|C:\\Work\\Flange.sldprt|Frame.sldasm", "PreEvent|OnDocumentLoad|1",
        "OnDocumentLoad|Flange.sldprt|C:\\Work\\Flange.sldprt|Flange.sldprt|1",
        "PreEvent|OnComponentAdd|2", "OnComponentAdd|Flange-1|Frame.sldasm|2",
        "PreEvent|OnFileDropInAssy|2", "OnFileDropInAssy|C:\\Work\\Flange.sldprt|Frame.sldasm"},
       {0, 0, 17, 20}},
      {"component renamed",
       [&] { User().RenameComponent(*frame, "Flange-1", "Flansch-1"); },
       {"PreEvent|OnComponentRename|2", "OnComponentRename|Flange-1|Flansch-1|Frame.sldasm|2"},
       {18}},
      {"property added",
       [&] { User().EditProperty(*bracket, "Long", "X", "1"); },
       {"PreEvent|OnAddCustomProperty|1", "OnAddCustomProperty|X|Long|1|30|Bracket.sldprt|1"},
       {0}},
      {"property changed",
       [&] { User().EditProperty(*bracket, "Long", "X", "2"); },
       {"PreEvent|OnChangeCustomProperty|1",
        "OnChangeCustomProperty|X|Long|1|2|30|Bracket.sldprt|1"},
       {0}},
      {"property deleted: asked, nothing runs",
       [&] { User().DeleteProperty(*bracket, "Long", "X"); },
       {"PreEvent||1"},
       {0}},
      {"feature added: no handler",
       [&] {
         // Raised directly by its id. PreEvent is still asked, with an empty name, because the
         // notification has no handler.
         solidWorks->App()->RaiseDocEvent(*bracket, sw::kPartDocEventIds.addItemNotify,
                                          {Variant(sw::notify_entity::kFeature), Variant("Boss")});
       },
       {"PreEvent||1"},
       {0}},
      {"reference not found",
       [&] {
         solidWorks->App()->RaiseAppEvent(sw::app_event::kReferenceNotFoundNotify,
                                          {Variant("C:\\X.sldprt")});
       },
       {"PreEvent|OnReferenceNotFound|0", "OnReferenceNotFound|C:\\X.sldprt"},
       {26}},
      {"prompt for a file name",
       [&] {
         // OnPromptForFilename has no number in the list above, so its double returns the default
         // 0.
         solidWorks->App()->RaiseAppEvent(
             sw::app_event::kPromptForFilenameNotify,
             {Variant(1), Variant("Part1.sldprt"), Variant(1), Variant(0)});
       },
       {"PreEvent|OnPromptForFilename|1", "OnPromptForFilename|1|Part1.sldprt|1|0"},
       {0}},
      {"custom events off: component deleted, no handler",
       [&] {
         // OnComponentDelete would have given 19; with custom events off it is not called, and
         // PreEvent gets an empty name. Flange.sldprt closes along with its component, which
         // explains the second notification. The next case shows that OnConfigurationAdd still
         // runs and answers 14.
         customEventsOff();
         User().DeleteComponent(*frame, "Flansch-1");
       },
       {"PreEvent||2", "PreEvent|OnDocDestroy|1", "OnDocDestroy|<clsSwDocument>|Flange.sldprt|1"},
       {0, 0}},
      {"configuration added with custom events off",
       [&] { User().AddConfiguration(*frame, "Big"); },
       {"PreEvent|OnConfigurationAdd|2", "OnConfigurationAdd|Big|Frame.sldasm|2"},
       {14}},
  };
  // Discards the raises and journal lines left from opening Frame, which would otherwise be
  // counted in the first case.
  Answers();
  TakeCalls();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    EXPECT_EQ(TakeCalls(), c.calls);
    EXPECT_EQ(Answers(), c.answers);
  }
}

TEST_F(EventRoadCase, DocumentsAreRegisteredAndUnregisteredAlthoughPreEventRefuses) {
  ConnectAddIn();
  // From here the journal should hold questions only, since a refusal keeps the handler from being
  // called.
  preEventAnswer = false;
  User().Open("C:\\Work\\Flange.sldprt");
  EXPECT_EQ(Registered(), Lines{"C:\\Work\\Flange.sldprt"});
  const auto part = User().New(kPartTemplate);
  // Compares the object and not a path, as the part was made from a template and not opened from a
  // file.
  EXPECT_EQ(Events()->Entries().back()->Document(), platform::automation::ObjectRef(part));
  User().Close("Flange.sldprt");
  // Flange has left the registry and the new part remains, which makes one entry.
  EXPECT_EQ(Events()->Entries().size(), 1u);
  // Six questions without a handler line: three from opening Flange, two from the new part and one
  // from closing Flange.
  EXPECT_EQ(TakeCalls(), (Lines{"PreEvent|OnDocumentLoad|1", "PreEvent|OnFileOpen|1",
                                "PreEvent|OnActiveModelDocChange|0", "PreEvent|OnFileNew|1",
                                "PreEvent|OnActiveModelDocChange|0", "PreEvent|OnDocDestroy|1"}));
}

}  // namespace
