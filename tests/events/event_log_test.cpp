// What the dispatcher logs of each event and what it leaves behind: the exit text with its
// arguments, the OLE dialogs switched back and the busy flag cleared, also after an error.
#include <gtest/gtest.h>

#include "events/event_road_fixture.h"
#include "events/mdlswEventHandler.h"
#include "platform/sldworks/SwEvents.h"

namespace {

using nrvtest::Fields;
using platform::automation::Variant;
namespace sw = platform::sldworks;

class EventLogTest : public nrvtest::EventRoadTest {
 protected:
  // The exit line of SW_EventHandler with these lines of the event's text, then the lines the
  // dispatcher adds (SolidWorks' process and thread, 0 after a failed step; the dialogs' states
  // at entry).
  bool LoggedExit(std::initializer_list<std::string> lines, bool dialogsWereOn = true,
                  bool stepFailed = false) const {
    const std::string processId = stepFailed ? "0" : std::to_string(solidWorks->ProcessId());
    std::string line = "mdlswEventHandler.SW_EventHandler[done <--]";
    for (const auto& field : lines) line += nrvtest::kSep + field;
    const std::string on = dialogsWereOn ? "True" : "False";
    const std::string log = Log();
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) {
      const std::string rest = log.substr(at + line.size(), log.find('\n', at) - at - line.size());
      if (rest.rfind(nrvtest::kSep + nrvtest::kSep + "ProcessID=" + processId + nrvtest::kSep +
                         "ThreadID=" + (stepFailed ? "0" : ""),
                     0) == 0 &&
          rest.find(Fields({"", "ServerBusyDialogWasEnabled=" + on,
                            "NotRespondingDialogWasEnabled=" + on + "\r"})) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
};

TEST_F(EventLogTest, TheExitLineDescribesTheEventWithItsArgumentsWhereNamesAndValuesFit) {
  ConnectAddIn();
  const auto bracket = User().Open("C:\\Work\\Bracket.sldprt");
  User().Save(*bracket);
  EXPECT_TRUE(
      LoggedExit({"SW-EventName: swPartFileSavePostNotify (31)", "EventSinkName: PartDoc (100)",
                  "Args-Count: 2", "saveType=1", "FileName=\"C:\\Work\\Bracket.sldprt\""}));
  // The new-document notification has one value (the template) for three names: no lines.
  User().New(kPartTemplate);
  EXPECT_TRUE(LoggedExit({"SW-EventName: swAppFileNewNotify2 (12)",
                          "EventSinkName: SldWorks-Application (0)", "Args-Count: 1"}));
  // An unnamed notification: the file drop's pre-notification.
  const auto frame = User().Open("C:\\Work\\Frame.sldasm");
  solidWorks->App()->RaiseDocEvent(*frame, sw::assembly_event::kFileDropPreNotify,
                                   {Variant("C:\\Work\\Flange.sldprt")});
  EXPECT_TRUE(LoggedExit({"SW-EventName:  (38)", "EventSinkName: AssemblyDoc (200)",
                          "Args-Count: 1", "FileName=\"C:\\Work\\Flange.sldprt\""}));
  // A deleted property has no handler, yet its event is logged in full.
  User().EditProperty(*bracket, "", "X", "1");
  User().DeleteProperty(*bracket, "", "X");
  EXPECT_TRUE(LoggedExit({"SW-EventName: swPartDeleteCustomPropertyNotify (23)",
                          "EventSinkName: PartDoc (100)", "Args-Count: 4", "propName=\"X\"",
                          "Configuration=\"\"", "Value=\"1\"", "valueType=30"}));
  EXPECT_TRUE(LogHas(
      Fields({"mdlswEventHandler.GetOnEventFuncName[done <--]", "OnEventFuncName=\"\"\r\n"})));
}

TEST_F(EventLogTest, ArgumentsOfEveryKindHaveTheirText) {
  Variant args(platform::automation::SafeArray::Of(
      {Variant(106), Variant("a"), Variant(), Variant::Null(), Variant(nullptr), Variant(true)}));
  Variant names(platform::automation::SafeArray::Of(
      {Variant("Part_X"), Variant("S"), Variant("E"), Variant("N"), Variant("O"), Variant("B")}));
  EXPECT_EQ(nrvsw::GetEventLogText(args, names),
            "SW-EventName: swPartFileSaveNotify (6)\r\nEventSinkName: PartDoc (100)\r\n"
            "Args-Count: 5\r\nS=\"a\"\r\nE=<Varient/Empty>\r\nN=<Varient/Null>\r\nO=<Objekt>\r\n"
            "B=" +
                platform::automation::CStr(Variant(true)) + "\r\n");
}

TEST_F(EventLogTest, TheDialogsComeBackAndTheBusyFlagClearsAlsoWhenAStepFails) {
  ConnectAddIn();
  bool busyInHandler = false;
  nrvsw::TheSessionFunctionSeams().SW_OnFileOpen = [&](std::string&, ObjectRef&, Long&) {
    busyInHandler = platform::automation::CBool(
        platform::automation::GetProperty(Variant(ObjectRef(Events())).AsObject(), "Busy"));
  };
  User().Open("C:\\Work\\Bracket.sldprt");
  EXPECT_TRUE(busyInHandler);
  EXPECT_FALSE(nrvsw::IsEventHandlerBusy());

  // Without events object the registration fails: reported, and nothing is left switched.
  const auto sink = Events();
  nrvsw::gSldWorks4EDM->SetEvents(nullptr);
  journal->clear();
  User().Open("C:\\Work\\Flange.sldprt");
  // Load, open and the change of the active document each fail at the registration.
  EXPECT_EQ(*journal,
            (std::vector<std::string>{"ServerBusy off", "NotResponding off", "ServerBusy on",
                                      "NotResponding on", "ServerBusy off", "NotResponding off",
                                      "ServerBusy on", "NotResponding on", "ServerBusy off",
                                      "NotResponding off", "ServerBusy on", "NotResponding on"}));
  EXPECT_FALSE(nrvsw::IsEventHandlerBusy());
  EXPECT_TRUE(
      LogHas(Fields({"mdlswEventHandler.SW_EventHandler[Error -X-]", "Laufzeitfehler Nr. 91:"})));
  EXPECT_TRUE(LoggedExit(
      {"SW-EventName: swAppFileOpenNotify2 (13)", "EventSinkName: SldWorks-Application (0)",
       "Args-Count: 1", "FileName=\"C:\\Work\\Flange.sldprt\""},
      true, true));
  nrvsw::gSldWorks4EDM->SetEvents(sink);
}

TEST_F(EventLogTest, ADialogAlreadyOffStaysOffAndNothingIsSwitchedWithoutHandler) {
  ConnectAddIn();
  messageHandler->serverBusy = false;
  User().Open("C:\\Work\\Flange.sldprt");
  EXPECT_FALSE(messageHandler->serverBusy);
  EXPECT_TRUE(messageHandler->notResponding);
  EXPECT_EQ(std::count(journal->begin(), journal->end(), "ServerBusy on"), 0);

  nrvsw::gSldWorks4EDM->SetMessageHandler(nullptr);
  journal->clear();
  User().Close("Flange.sldprt");
  EXPECT_EQ(Calls(), (std::vector<std::string>{
                         "PreEvent|OnDocDestroy|1", "OnDocDestroy|<clsSwDocument>|Flange.sldprt|1",
                         "PreEvent|OnActiveModelDocChange|0", "OnActiveModelDocChange"}));
  EXPECT_EQ(journal->size(), Calls().size());
  EXPECT_TRUE(LoggedExit(
      {"SW-EventName: swPartDestroyNotify (2)", "EventSinkName: PartDoc (100)", "Args-Count: 0"},
      false));
}

}  // namespace
