// The conversation layer against the server double: opening and reusing conversations, execute and
// poke accepted and refused, conversations ended by the server, lost conversations, time-outs on
// the virtual clock and the handling of DDEML errors.
#include "dde/mdlDDE.h"
#include "dde/mdlDdeLogHandler.h"
#include "dde_fixture.h"
#include "platform/automation/Error.h"

namespace {

using namespace nrvsw;
using platform::automation::RuntimeError;
using platform::automation::Variant;
using Reply = platform::ddeml::DdeServerReply;
namespace ddeml = platform::ddeml;

class DdeConversation : public nrvtest::DdeTest {
 protected:
  // The tests compare complete log texts, including entry and exit lines, so these kinds of line
  // have to be switched on before the first call.
  DdeConversation() {
    DDE_SetLogMode(DdeLogAnyMsg | DdeLogExecutes | DdeLogProcEntry | DdeLogProcExit);
  }
  // Reads the layer's state directly. The value is an index counted from 1, not the DDEML code:
  // 16394 is kept as 11, that is the code less 16383.
  std::int32_t LastError() { return detail::Dde().lastDdeError; }
};

TEST_F(DdeConversation, ASecondInitiateReusesTheOpenConversation) {
  const std::int32_t first = dde->DDEInitiate("NORVANE", "System");
  ASSERT_NE(first, 0);
  EXPECT_TRUE(Logged("DDE_Initiate", "DDE Connection Success!"));
  // Logged searches all recorded lines, so the first call's lines have to go before the second
  // call is judged.
  lines.clear();
  EXPECT_EQ(dde->DDEInitiate("NORVANE", "System"), first);
  EXPECT_EQ(ddeml::OpenDdeConversationCount("NORVANE"), 1);
  EXPECT_TRUE(Logged("DDE_Initiate",
                     "The requested DDE Connection exists. It does'nt need to be opened. Use it!"));
  EXPECT_TRUE(
      Logged("DDE_Initiate[begin ->]", "lInstID=" + std::to_string(detail::Dde().lInstID) +
                                           "\r\nsService=\"NORVANE\"\r\nsTopic=\"System\""));
  EXPECT_TRUE(Logged("DDE_Initiate[done <--]",
                     "hDDEConv=" + std::to_string(first) +
                         "\r\nblnConvExisted=True\r\nblnConvValid=True\r\nblnStringsValid=True"));

  // The server accepts this spelling for its topic "System", but the layer's own table takes it
  // for a different name and therefore opens a second conversation.
  const std::int32_t other = dde->DDEInitiate("NORVANE", "SYSTEM");
  EXPECT_NE(other, 0);
  EXPECT_NE(other, first) << "names are compared case-sensitively";
  EXPECT_EQ(ddeml::OpenDdeConversationCount("NORVANE"), 2);
  EXPECT_EQ(detail::Dde().DdeConversations.size(), 2u);

  // A topic beyond ASCII is found by its handle's text in the code page as well.
  const std::int32_t umlaut = dde->DDEInitiate("NORVANE", "Ölkatalog");
  lines.clear();
  EXPECT_EQ(dde->DDEInitiate("NORVANE", "Ölkatalog"), umlaut);
  EXPECT_TRUE(Logged("DDE_Initiate[done <--]",
                     "hDDEConv=" + std::to_string(umlaut) +
                         "\r\nblnConvExisted=True\r\nblnConvValid=True\r\nblnStringsValid=True"));

  // Topics of more than 255 characters are compared in full: differing only at the end, they
  // open conversations of their own.
  const std::string longTopic(300, 'T');
  // Both topics have 300 characters and differ in the last one alone, so neither the length nor a
  // comparison cut at 255 could tell them apart.
  const std::string otherLongTopic = std::string(299, 'T') + "U";
  // A service of its own keeps the conversation count below apart from those opened on "NORVANE".
  auto longNames = nrvtest::DdeServerDouble::Register("LONGNAMES", {longTopic, otherLongTopic});
  const std::int32_t longOne = dde->DDEInitiate("LONGNAMES", longTopic);
  ASSERT_NE(longOne, 0);
  lines.clear();
  EXPECT_EQ(dde->DDEInitiate("LONGNAMES", longTopic), longOne);
  EXPECT_TRUE(Logged("DDE_Initiate[done <--]",
                     "hDDEConv=" + std::to_string(longOne) +
                         "\r\nblnConvExisted=True\r\nblnConvValid=True\r\nblnStringsValid=True"));
  const std::int32_t otherLongOne = dde->DDEInitiate("LONGNAMES", otherLongTopic);
  EXPECT_NE(otherLongOne, 0);
  EXPECT_NE(otherLongOne, longOne);
  EXPECT_EQ(ddeml::OpenDdeConversationCount("LONGNAMES"), 2);
}

TEST_F(DdeConversation, ExecuteAndPokeAcceptedAndRefused) {
  // Not const, because the calls take the channel by reference and can set it to 0 when the
  // conversation turns out to be dead.
  std::int32_t channel = dde->DDEInitiate("NORVANE", "Ölkatalog");
  EXPECT_TRUE(dde->DDEExecute(channel, "[Öffne(\"Maß\")]"));
  EXPECT_TRUE(dde->DDEPoke(channel, "Benennung", "Flansch ∅20"));
  ASSERT_EQ(server->heard.size(), 2u);
  EXPECT_EQ(server->heard[0].data, "[Öffne(\"Maß\")]");
  EXPECT_EQ(server->heard[1].item, "Benennung");
  EXPECT_EQ(server->heard[1].data, "Flansch ?20") << "∅ is not in the ANSI code page";
  EXPECT_TRUE(Logged("DDE_Execute", "DDE Execute Success."));
  EXPECT_TRUE(Logged("DDE_Poke", "DDE Poke Success"));
  EXPECT_EQ(LastError(), 0);

  // From here on the server still answers but refuses, which is a different failure from a lost
  // conversation or a time-out.
  server->onExecute = [](auto&) { return Reply::NotProcessed(); };
  server->onPoke = [](auto&) { return Reply::NotProcessed(); };
  EXPECT_FALSE(dde->DDEExecute(channel, "[Bad]"));
  // DMLERR_NOTPROCESSED is 16393, and 16393 - 16383 = 10.
  EXPECT_EQ(LastError(), 10);
  EXPECT_TRUE(Logged("DDE_Execute", "DDE Execute Failure."));
  EXPECT_TRUE(Logged("DdeWinApiErrorHandler[Error -X-]",
                     "DDE_Execute: DMLERR_NOTPROCESSED\r\nDDEItem = [Bad]\r\nhDDEConv=" +
                         std::to_string(channel)));
  EXPECT_TRUE(Logged("DDE_Execute[done <--]", "lngReturn=0\r\nFuncReturn=False"));
  EXPECT_FALSE(dde->DDEPoke(channel, "Benennung", "x"));
  // A poke's error text also carries the data that was sent, which an execute's does not.
  EXPECT_TRUE(Logged("DdeWinApiErrorHandler[Error -X-]",
                     "DDE_Poke: DMLERR_NOTPROCESSED\r\nDDEItem = Benennung\r\nDDEretData = x\r\n"
                     "hDDEConv=" +
                         std::to_string(channel)));
  EXPECT_TRUE(errors.empty()) << "DDE errors are logged, not raised, by default";
  // A refusal leaves the conversation open and the caller's channel unchanged.
  EXPECT_EQ(channel, detail::Dde().DdeConversations[0].hDDEConv);

  // Nothing is sent on channel 0 or with an empty item, and the last error stays as it was.
  const auto heard = server->heard.size();
  // A variable is needed because the channel is passed by reference; a literal 0 would not
  // compile.
  std::int32_t none = 0;
  EXPECT_FALSE(dde->DDEExecute(none, "[X]"));
  // Removes the exit lines of the earlier pokes, which would otherwise be found below.
  lines.clear();
  EXPECT_FALSE(dde->DDEPoke(channel, "", "data"));
  EXPECT_TRUE(LinesOf("DDE_Poke[done <--]").empty()) << "an empty item writes no exit line";
  EXPECT_EQ(server->heard.size(), heard);
  // Still the 10 of the refused poke: calls turned away before sending neither reset the error nor
  // set a new one.
  EXPECT_EQ(LastError(), 10);
  EXPECT_EQ(ddeml::LiveStringHandleCount(), 2) << "only the conversation's service and topic";
}

TEST_F(DdeConversation, AConversationTheServerEndedIsRemovedAndItsChannelSetTo0) {
  std::int32_t channel = dde->DDEInitiate("NORVANE", "System");
  std::int32_t other = dde->DDEInitiate("NORVANE", "Ölkatalog");
  // Ends the conversation from the server's side. The layer's table still lists it until the next
  // call on that channel finds out.
  ASSERT_TRUE(ddeml::EndDdeConversation(static_cast<ddeml::HCONV>(channel)));
  EXPECT_FALSE(dde->DDEExecute(channel, "[X]"));
  EXPECT_EQ(channel, 0);
  EXPECT_TRUE(server->heard.empty());
  ASSERT_EQ(detail::Dde().DdeConversations.size(), 1u);
  // The remaining entry moves up to index 0, so a position in the table must not be kept across a
  // call that can remove entries.
  EXPECT_EQ(detail::Dde().DdeConversations[0].hDDEConv, other);
  EXPECT_EQ(ddeml::LiveStringHandleCount(), 2) << "the ended entry's handles are freed";
  EXPECT_TRUE(Logged("DdeDisconnect", "DDE Disconnect Success!"));

  // Initiate notices an ended conversation too and opens a new one.
  ddeml::EndDdeConversation(static_cast<ddeml::HCONV>(other));
  const std::int32_t reopened = dde->DDEInitiate("NORVANE", "Ölkatalog");
  EXPECT_NE(reopened, 0);
  EXPECT_NE(reopened, other);
  EXPECT_TRUE(
      Logged("DDE_Initiate",
             "The requested DDE Connection existed, but it is no longer valid. Disconnect it!"));
  // Reconnecting succeeded within the same call, so the ended conversation does not count as lost.
  EXPECT_FALSE(detail::Dde().conversationIsLost);
  EXPECT_EQ(ddeml::LiveStringHandleCount(), 2) << "the valid handles were taken over";
}

TEST_F(DdeConversation, ALostConversationIsRecordedUntilItsPairConnectsAgain) {
  dde->DDEInitiate("NORVANE", "System");
  dde->DDEInitiate("NORVANE", "Ölkatalog");
  // Set beforehand so that the test can see the loss take the acknowledgement back.
  dde->SetDDE_Parameter(DDE_ConvLost_Acknowledged, 0, Variant(true));
  server->Withdraw();  // Norvane ends

  // The table still holds this pair, so the layer finds its conversation ended, tries to connect
  // again and fails. That sequence makes it a loss and not merely a failed first connection.
  EXPECT_EQ(dde->DDEInitiate("NORVANE", "System"), 0);
  EXPECT_TRUE(Logged("DDE_Initiate", "DDE Connection Failure!"));
  EXPECT_TRUE(detail::Dde().DdeConversations.empty()) << "every other conversation ends too";
  EXPECT_TRUE(Param(DDE_Conversation_IsLost).AsBool());
  EXPECT_FALSE(Param(DDE_ConvLost_Acknowledged).AsBool());
  // Only the pair that was asked for is recorded, although the "Ölkatalog" conversation ended as
  // well. The second part of the entry is the topic.
  ASSERT_EQ(detail::Dde().lostConversations.size(), 1u);
  EXPECT_EQ(detail::Dde().lostConversations[0].second, "System");
  EXPECT_EQ(ddeml::LiveStringHandleCount(), 0);

  dde->SetDDE_Parameter(DDE_ConvLost_Acknowledged, 0, Variant(true));
  // The table is empty by now, so this failure counts as a first connection: it adds no second
  // record and leaves the acknowledgement standing.
  EXPECT_EQ(dde->DDEInitiate("NORVANE", "System"), 0);
  EXPECT_EQ(detail::Dde().lostConversations.size(), 1u) << "a first connection is not lost";
  EXPECT_TRUE(Param(DDE_ConvLost_Acknowledged).AsBool());

  server = nrvtest::DdeServerDouble::Register("NORVANE", {"System"});
  // Connecting the recorded pair again removes its record, and with the list empty the lost flag
  // falls too.
  EXPECT_NE(dde->DDEInitiate("NORVANE", "System"), 0);
  EXPECT_TRUE(detail::Dde().lostConversations.empty());
  EXPECT_FALSE(Param(DDE_Conversation_IsLost).AsBool());
}

TEST_F(DdeConversation, AnExecuteWaitsForItsTimeOutWhileMessagesRun) {
  std::int32_t channel = dde->DDEInitiate("NORVANE", "System");
  // The time-out is given in seconds and the server's delay in milliseconds: 30 s run out before
  // the answer due after 45000 ms.
  dde->SetDDE_Parameter(DDE_Execute_TimeOut, 0, Variant(30));
  server->onExecute = [](auto&) { return Reply::Accept().After(45000); };
  // Static because the timer callback captures nothing and so cannot reach a local variable. It is
  // reset separately, since a static keeps its value if the test runs again in the same process.
  static bool pendingSeen;
  pendingSeen = false;
  // Fires each second of virtual time, but only if the waiting execute keeps messages running;
  // otherwise pendingSeen would stay false.
  auto timer = platform::win::SetTimer(
      0, 0, 1000, [](platform::win::Hwnd, std::uint32_t, std::uintptr_t, std::uint32_t) {
        pendingSeen = detail::Dde().transactionPending;
      });
  const auto start = Tick();
  EXPECT_FALSE(dde->DDEExecute(channel, "[Lang]"));
  platform::win::KillTimer(0, timer);
  // The clock is virtual, so the wait can be compared exactly: 30000 ms, with none of the server's
  // remaining 15000 ms added.
  EXPECT_EQ(Tick() - start, 30000);
  EXPECT_TRUE(pendingSeen) << "a nested entry sees the transaction pending";
  EXPECT_FALSE(Param(DDE_TransactionPending).AsBool());
  // DMLERR_EXECACKTIMEOUT is 16389, and 16389 - 16383 = 6.
  EXPECT_EQ(LastError(), 6);
  EXPECT_TRUE(Logged("DdeWinApiErrorHandler[Error -X-]",
                     "DDE_Execute: DMLERR_EXECACKTIMEOUT\r\nDDEItem = [Lang]\r\nhDDEConv=" +
                         std::to_string(channel)));
}

TEST_F(DdeConversation, SwitchesDecideWhetherADdeErrorIsLoggedPassedOverOrRaised) {
  // Ignored and not raised: no line unless the mode wants every note.
  DDE_SetLogMode(DdeLogProcEntry);
  // Index 11 belongs to code 16394, the error reported when no server answers, as is the case for
  // "NOBODY".
  dde->SetDDE_Parameter(DDE_IgnoreError_Nr, 11, Variant(true));
  EXPECT_EQ(dde->DDEInitiate("NOBODY", "System"), 0);
  EXPECT_TRUE(LinesOf("DdeWinApiErrorHandler[Error -X-]").empty());
  // An ignored error is kept out of the log but is still recorded as the last error.
  EXPECT_EQ(LastError(), 11);

  // An empty text names the code and the index.
  dde->SetDDE_Parameter(DDE_IgnoreError_Nr, 11, Variant(false));
  // With the text emptied, the message falls back to the numbers: code 16394 and index 11.
  dde->SetDDE_Parameter(DDE_ErrMsgStrings, 11, Variant(""));
  dde->DDEInitiate("NOBODY", "System");
  EXPECT_TRUE(Logged("DdeWinApiErrorHandler[Error -X-]",
                     "DDE_Initiate: DML_ERROR 16394 [DDE_ErrString 11]\r\nDDEService = NOBODY\r\n"
                     "DDETopic = System\r\nhDDEConv=0"));

  // Raised: with the listener bound it is reported under the handler's names and the call fails.
  dde->SetDDE_Parameter(DDE_ErrRaise_OnDdeError, 0, Variant(true));
  // The bound listener takes the raised error, so the caller sees the plain result 0 and no
  // exception.
  EXPECT_EQ(dde->DDEInitiate("NOBODY", "System"), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].module, "mdlDDE");
  EXPECT_EQ(errors[0].proc, "DdeWinApiErrorHandler");
  // The raised error carries the DDEML code itself, whereas LastError would give 11.
  EXPECT_EQ(errors[0].number, 16394);
  EXPECT_EQ(errors[0].source, "DDE");
  EXPECT_EQ(ddeml::LiveStringHandleCount(), 0);

  // Without a listener it reaches the caller.
  listener->SetEventSink(nullptr);
  // Caught by hand so that number and source can both be checked; FAIL covers the case in which
  // the call returns normally.
  try {
    dde->DDEInitiate("NOBODY", "System");
    FAIL() << "no error arrived";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 16394);
    EXPECT_EQ(e.Source(), "DDE");
  }
  EXPECT_EQ(ddeml::LiveStringHandleCount(), 0) << "a raised error leaves no handles behind";
}

TEST_F(DdeConversation, TerminateAllEndsEverythingAndAFailedUninitialiseKeepsTheInstance) {
  dde->DDEInitiate("NORVANE", "System");
  dde->DDEInitiate("NORVANE", "Ölkatalog");
  const auto instance = detail::Dde().lInstID;
  // The fault applies to one call, so the first DDETerminateAll fails to release the instance and
  // the later one succeeds.
  ddeml::FailNextDdeCall(ddeml::DdeFault::Uninitialize, ddeml::DMLERR_SYS_ERROR);
  dde->DDETerminateAll();
  // The conversations are ended even though releasing the instance fails afterwards.
  EXPECT_TRUE(detail::Dde().DdeConversations.empty());
  EXPECT_EQ(ddeml::OpenDdeConversationCount("NORVANE"), 0);
  EXPECT_TRUE(Logged("Dde_Uninitialize", "DDE Uninitialize Failure!"));
  // DMLERR_SYS_ERROR is 16399, and 16399 - 16383 = 16.
  EXPECT_EQ(LastError(), 16);
  // The instance lives on, so the layer keeps it rather than going on with instance 0.
  EXPECT_EQ(detail::Dde().lInstID, instance);
  EXPECT_TRUE(detail::Dde().DdeIsInitialized);
  // The kept instance has to be usable still, not merely remembered.
  EXPECT_NE(dde->DDEInitiate("NORVANE", "System"), 0);

  dde->DDETerminateAll();
  EXPECT_EQ(detail::Dde().lInstID, 0u);
  EXPECT_FALSE(detail::Dde().DdeIsInitialized);
  EXPECT_EQ(ddeml::LiveDdeInstanceCount(), 0);
  EXPECT_EQ(ddeml::LiveStringHandleCount(), 0);

  // Ending all with an empty table writes only the procedure's own two lines.
  lines.clear();
  // Channel 0 asks for all conversations to be ended; it is passed as a variable because the
  // parameter is a reference.
  std::int32_t all = 0;
  Dde_Disconnect(all, false);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].proc, "Dde_Disconnect[begin ->]");
  EXPECT_EQ(lines[1].msg, "hDDEConv=0\r\nFreeStringHandles=False");
}

TEST_F(DdeConversation, TheCallbackRaisesItsEventWithTheTextsItWasGiven) {
  dde->DDEInitiate("NORVANE", "System");
  const auto instance = detail::Dde().lInstID;
  std::vector<std::string> heard;
  platform::automation::EventBinding probe;
  // Listens beside the fixture's own listener. Argument 3 is the topic's text and argument 5 the
  // data's text.
  probe.Bind(dde, kIID_clsDDEEvents, [&](std::int32_t id, platform::automation::Args& args) {
    if (id == kDispId_DdeCallback) heard.push_back(args[3].AsString() + "|" + args[5].AsString());
    return Variant();
  });
  // Created under the layer's own instance, because the callback has to read the handle's text
  // back through that instance.
  const auto topic = ddeml::DdeCreateStringHandleA(instance, "System", ddeml::CP_WINANSI);
  // The bytes F6 and DF are ö and ß in the ANSI code page. The literal is split because the "e"
  // would otherwise be read as a further hex digit of the escape. Five characters and the closing
  // NUL make 6.
  const std::string text(
      "Gr\xF6\xDF"
      "e",
      6);  // with its NUL
  const auto data = ddeml::DdeCreateDataHandle(
      instance, reinterpret_cast<const std::uint8_t*>(text.data()), 6, 0, 0, ddeml::CF_TEXT, 0);
  // Channel 5 belongs to no open conversation; the callback just passes it on. 0x8000 is the
  // acknowledgement, logged below as 32768.
  EXPECT_EQ(DDECallBack(ddeml::XTYP_ADVDATA, ddeml::CF_TEXT, 5, topic, 0, data, 0, 0), 0x8000u);
  const auto empty = ddeml::DdeCreateDataHandle(instance, nullptr, 0, 0, 0, ddeml::CF_TEXT, 0);
  // A completed transaction needs no acknowledgement, so the result is 0. The topic handle is 0 as
  // well, which gives the empty text before the bar.
  EXPECT_EQ(DDECallBack(ddeml::XTYP_XACT_COMPLETE, ddeml::CF_TEXT, 5, 0, 0, empty, 0, 0), 0u);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], "System|Größe");
  EXPECT_EQ(heard[1], "|") << "a data handle without bytes gives the empty text";
  // The test frees neither data handle itself, so a count of 0 shows that the callback did.
  EXPECT_EQ(ddeml::LiveDataHandleCount(), 0);
  EXPECT_TRUE(
      Logged("DDECallBack[done <--]",
             "TransactionType=16400\r\nClipboardDataFormat=1\r\nChannel=5\r\n"
             "Topic=\"System\"\r\nItem=\"\"\r\nRequestedData=\"Größe\"\r\nReturnValue=32768"));
}

}  // namespace
