// Adding a component or a configuration to a library part whose definition asks for it makes the
// registry ignore the part's next destroy notification; without the component functions the
// dispatcher reports their absence and SolidWorks still gets the handler's answer.
#include <gtest/gtest.h>

#include "events/event_road_fixture.h"
#include "events/mdlswEventHandler.h"
#include "platform/sldworks/SwEvents.h"

namespace {

using Lines = std::vector<std::string>;

// Both helpers below work on state from the base fixture, and each test connects the add-in before
// using them. The library definition and the component functions are set apart, so that a test can
// have one without the other.
class LibraryPartEventsTest : public nrvtest::EventRoadTest {
 protected:
  // C:\Work holds library parts that ignore the destroy after a component or configuration add.
  void LibraryPartsInWork() {
    auto& config = Connection().config;
    // The count and the index in the keys go together: one definition is announced, and the three
    // keys below carry the index 1.
    config["NumStdPartDefs"] = Variant("1");
    config["StdPartDef(1)"] = Variant("C:\\Work");
    config["StdPartDefIgnoreDestroyEventAfterComponentAdd(1)"] = Variant("True");
    config["StdPartDefIgnoreDestroyEventAfterConfigurationAdd(1)"] = Variant("True");
    Connection().connectType = 1;
  }
  void ComponentFunctions() {
    auto& slots = nrvsw::ThePropertyAndComponentSeams();
    // Splits at the last hyphen: "Flange-1" gives the instance "1" and returns "Flange". For a
    // name without a hyphen, both results are the whole name.
    slots.CutInstanceNumber = [this](const std::string& name, bool extRef, std::string& instance) {
      journal->push_back("CutInstanceNumber|" + name + "|" + (extRef ? "True" : "False"));
      instance = name.substr(name.rfind('-') + 1);
      return name.substr(0, name.rfind('-'));
    };
    // The answer lies in C:\Work whatever the assembly, so whether the part counts as a library
    // part depends on the configured folder alone.
    slots.GetComponentsPathNameFromAssembly = [this](const std::string& assembly,
                                                     const std::string& name) {
      journal->push_back("GetComponentsPathNameFromAssembly|" + assembly + "|" + name);
      return "C:\\Work\\" + name + ".sldprt";
    };
  }
  // Keeps the journal's order and drops entries of other origins, so that a test can compare the
  // two calls and their sequence exactly.
  std::vector<std::string> Followed() const {
    Lines lines;
    for (const auto& entry : *journal) {
      if (entry.rfind("Cut", 0) == 0 || entry.rfind("GetComp", 0) == 0) lines.push_back(entry);
    }
    return lines;
  }
};

TEST_F(LibraryPartEventsTest, AConfigurationAddedToALibraryPartKeepsItsEntryOverOneDestroy) {
  ConnectAddIn();
  LibraryPartsInWork();
  const auto flange = User().Open("C:\\Work\\Flange.sldprt");
  User().AddConfiguration(*flange, "Short");
  // Ends the test here if the count differs, since the lines below index the first entry.
  ASSERT_EQ(Events()->Entries().size(), 1u);
  EXPECT_TRUE(Events()->Entries()[0]->IgnoreNextUnRegisterDoc());
  User().Close("Flange.sldprt");
  // The close spends the mark: the entry is still registered, but its flag reads false again.
  ASSERT_EQ(Registered(), Lines{"C:\\Work\\Flange.sldprt"});
  EXPECT_FALSE(Events()->Entries()[0]->IgnoreNextUnRegisterDoc());
}

TEST_F(LibraryPartEventsTest, AComponentDroppedFromALibraryFolderKeepsItsEntryOverOneDestroy) {
  ConnectAddIn();
  LibraryPartsInWork();
  ComponentFunctions();
  const auto frame = User().Open("C:\\Work\\Frame.sldasm");
  User().DropFile(*frame, "C:\\Work\\Flange.sldprt");
  // The instance number has to be cut first, because the path lookup takes "Flange" and not
  // "Flange-1".
  EXPECT_EQ(Followed(), (Lines{"CutInstanceNumber|Flange-1|False",
                               "GetComponentsPathNameFromAssembly|C:\\Work\\Frame.sldasm|Flange"}));
  const auto entries = Events()->Entries();
  ASSERT_EQ(entries.back()->DocPath(), "C:\\Work\\Flange.sldprt");
  EXPECT_TRUE(entries.back()->IgnoreNextUnRegisterDoc());
  User().DeleteComponent(*frame, "Flange-1");
  EXPECT_EQ(Registered().back(), "C:\\Work\\Flange.sldprt");
}

TEST_F(LibraryPartEventsTest, OutsideTheLibraryFoldersNothingIsMarked) {
  ConnectAddIn();
  LibraryPartsInWork();
  // Overrides only the folder; both ignore settings stay "True", so the folder alone decides the
  // outcome.
  Connection().config["StdPartDef(1)"] = Variant("C:\\Norm");
  ComponentFunctions();
  const auto frame = User().Open("C:\\Work\\Frame.sldasm");
  User().DropFile(*frame, "C:\\Work\\Flange.sldprt");
  User().AddConfiguration(*frame, "Big");
  for (const auto& entry : Events()->Entries()) EXPECT_FALSE(entry->IgnoreNextUnRegisterDoc());
}

TEST_F(LibraryPartEventsTest, WithoutComponentFunctionsTheFollowUpIsReportedAndTheAnswerStands) {
  ConnectAddIn();
  answers["OnComponentAdd"] = 7;
  const auto frame = User().Open("C:\\Work\\Frame.sldasm");
  // Drops what opening the assembly raised, so that the loop sees the drop's notifications only.
  solidWorks->App()->ClearLastRaises();
  User().DropFile(*frame, "C:\\Work\\Flange.sldprt");
  // Without this flag the test would also pass if the notification were never raised.
  bool answered = false;
  for (const auto& raise : solidWorks->App()->LastRaises()) {
    if (raise.dispId == platform::sldworks::kAssemblyDocEventIds.addItemNotify) {
      ASSERT_EQ(raise.answers.size(), 1u);
      EXPECT_EQ(platform::automation::CLng(raise.answers[0]), 7);
      answered = true;
    }
  }
  EXPECT_TRUE(answered);
  EXPECT_TRUE(LogHas(nrvtest::Fields(
      {"mdlswEventHandler.SW_EventHandler[Error -X-]", "Laufzeitfehler Nr. 438:"})));
  EXPECT_TRUE(LogHas("CutInstanceNumber"));
  // The error must not leave the handler marked as busy.
  EXPECT_FALSE(nrvsw::IsEventHandlerBusy());
}

}  // namespace
