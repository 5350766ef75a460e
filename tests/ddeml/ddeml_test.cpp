// The DDE management library of the simulated machine: conversations with registered services,
// synchronous transactions on the virtual clock, data and string handles, conversation status and
// the last error of an instance.
#include "platform/ddeml/Ddeml.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ddeml/DdeServer.h"
#include "platform/win/MessageLoop.h"
#include "platform/win/Processes.h"
#include "support/dde_server_double.h"
#include "support/pinned_runtime.h"

namespace dde = platform::ddeml;
namespace pw = platform::win;
using dde::DdeServerReply;

namespace {

// DdeInitializeA takes a callback, but these tests act purely as a client and skip the
// notifications, so it has nothing to decide and returns 0.
dde::HDDEDATA NoCallback(dde::UINT, dde::UINT, dde::HCONV, dde::HSZ, dde::HSZ, dde::HDDEDATA,
                         std::uintptr_t, std::uintptr_t) {
  return 0;
}

// Fixture with one client instance and a service "NORVANE" offering two topics. Its helpers wrap
// the raw calls, so a failure shows as a 0 handle and the reason is read with DdeGetLastError.
// Handles are not freed by the helpers, which the tests that count live handles have to allow for.
class Ddeml : public ::testing::Test {
 protected:
  void SetUp() override {
    // The library, the message queue and the process list are global to the test program. They are
    // cleared before and after each test, so that a test which stops halfway leaves nothing to the
    // next one.
    Reset();
    ASSERT_EQ(dde::DdeInitializeA(&inst_, &NoCallback, dde::CBF_SKIP_ALLNOTIFICATIONS, 0),
              dde::DMLERR_NO_ERROR);
    server_ = nrvtest::DdeServerDouble::Register("NORVANE", {"System", "Ölkatalog"});
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    dde::ResetDdeml();
    pw::ResetMessageLoop();
    pw::ResetProcesses();
  }

  // Expects bytes in Windows-1252, not the UTF-8 of the source files: an umlaut has to be written
  // as an escape such as \xD6. Each call makes a handle that lives until it is freed or the
  // instance ends.
  dde::HSZ Hsz(const std::string& ansi) {
    return dde::DdeCreateStringHandleA(inst_, ansi.c_str(), dde::CP_WINANSI);
  }
  dde::HCONV Connect(const std::string& topic = "System") {
    dde::CONVCONTEXT context;
    // The structure carries its own size, which has to be set before the call. The same holds for
    // CONVINFO in Status.
    context.cb = sizeof context;
    context.iCodePage = dde::CP_WINANSI;
    return dde::DdeConnect(inst_, Hsz("NORVANE"), Hsz(topic), &context);
  }
  dde::HDDEDATA Execute(dde::HCONV conv, const std::string& command, dde::DWORD timeout = 5000,
                        dde::DWORD* result = nullptr) {
    // An execute has neither item nor format, hence the two zeros. The command goes out at its
    // exact length without a closing NUL, and `result` may stay null when the caller does not want
    // the server's flags.
    return dde::DdeClientTransaction(reinterpret_cast<const std::uint8_t*>(command.data()),
                                     static_cast<dde::DWORD>(command.size()), conv, 0, 0,
                                     dde::XTYP_EXECUTE, timeout, result);
  }
  dde::HDDEDATA Request(dde::HCONV conv, const std::string& item, dde::DWORD timeout = 5000) {
    dde::DWORD result = 0;
    return dde::DdeClientTransaction(nullptr, 0, conv, Hsz(item), dde::CF_TEXT, dde::XTYP_REQUEST,
                                     timeout, &result);
  }
  std::string Bytes(dde::HDDEDATA data) {
    // Asks for the length with a null buffer first and copies in a second call. The length counts
    // the closing NUL of a text, so the NUL is part of the string returned.
    std::string bytes(dde::DdeGetData(data, nullptr, 0, 0), '\0');
    dde::DdeGetData(data, reinterpret_cast<std::uint8_t*>(bytes.data()),
                    static_cast<dde::DWORD>(bytes.size()), 0);
    return bytes;
  }
  dde::UINT Status(dde::HCONV conv) {
    dde::CONVINFO info;
    info.cb = sizeof info;
    // 0xFFFF marks a query that failed, which is different from a status of 0 and lets a test tell
    // an unknown conversation from an ended one.
    return dde::DdeQueryConvInfo(conv, dde::QID_SYNC, &info) == 0 ? 0xFFFF : info.wStatus;
  }
  std::int64_t Tick() { return runtime_.Clock().TickMillis(); }

  nrvtest::PinnedRuntime runtime_;
  dde::DWORD inst_ = 0;
  std::shared_ptr<nrvtest::DdeServerDouble> server_;
};

TEST_F(Ddeml, TextsCrossInTheAnsiCodePageAndRequestsCarryTextWithNul) {
  const std::string topic = "\xD6lkatalog";  // "Ölkatalog" in Windows-1252
  dde::HCONV conv = Connect(topic);
  ASSERT_NE(conv, 0u);
  EXPECT_EQ(Status(conv), dde::ST_CONNECTED | dde::ST_ISLOCAL | dde::ST_CLIENT);

  ASSERT_NE(Execute(conv, "\xC4nderung"), 0u);
  const std::string poke = "Gr\xFC\xDF";
  ASSERT_NE(dde::DdeClientTransaction(reinterpret_cast<const std::uint8_t*>(poke.data()), 4, conv,
                                      Hsz("Name"), dde::CF_TEXT, dde::XTYP_POKE, 5000, nullptr),
            0u);
  ASSERT_EQ(server_->heard.size(), 2u);
  EXPECT_EQ(server_->heard[0].topic, "Ölkatalog");
  EXPECT_EQ(server_->heard[0].data, "Änderung");
  EXPECT_EQ(server_->heard[1].item, "Name");
  EXPECT_EQ(server_->heard[1].data, "Grüß");

  server_->items["Titel"] = "Maß";
  dde::HDDEDATA data = Request(conv, "Titel");
  ASSERT_NE(data, 0u);
  // The length 4 is given explicitly, since a string built from the literal alone would stop at
  // the NUL and have 3 characters.
  EXPECT_EQ(Bytes(data), std::string("Ma\xDF\0", 4));
  EXPECT_TRUE(dde::DdeFreeDataHandle(data));
  EXPECT_EQ(dde::LiveDataHandleCount(), 0);

  // Query the length first, then the text into a buffer of that length plus one.
  dde::HSZ hsz = Hsz(topic);
  // 9 characters without the NUL, so the buffer needs 10. Counted in UTF-8 the same word would
  // have 10 bytes, which shows that the handle stores the Windows-1252 form.
  ASSERT_EQ(dde::DdeQueryStringA(inst_, hsz, nullptr, 0, dde::CP_WINANSI), 9u);
  char buffer[10];
  EXPECT_EQ(dde::DdeQueryStringA(inst_, hsz, buffer, 10, dde::CP_WINANSI), 9u);
  EXPECT_EQ(std::string(buffer), topic);
  EXPECT_TRUE(dde::DdeFreeStringHandle(inst_, hsz));
  EXPECT_EQ(dde::DdeQueryStringA(inst_, hsz, nullptr, 0, dde::CP_WINANSI), 0u);
}

TEST_F(Ddeml, HandlesFreedInAnyOrderLeaveTheOthersAsTheyWere) {
  const dde::HSZ a = Hsz("A"), b = Hsz("Bb"), c = Hsz("Ccc");
  const std::uint8_t bytes[] = {'x', 'y', 'z'};
  const dde::HDDEDATA first = dde::DdeCreateDataHandle(inst_, bytes, 3, 0, 0, dde::CF_TEXT, 0);
  // Two bytes at offset 1 make a block of three, and the byte before the offset is filled with
  // zero.
  const dde::HDDEDATA second = dde::DdeCreateDataHandle(inst_, bytes, 2, 1, 0, dde::CF_TEXT, 0);
  EXPECT_TRUE(dde::DdeFreeStringHandle(inst_, b));
  EXPECT_FALSE(dde::DdeFreeStringHandle(inst_, b));
  EXPECT_EQ(dde::DdeQueryStringA(inst_, a, nullptr, 0, dde::CP_WINANSI), 1u);
  EXPECT_EQ(dde::DdeQueryStringA(inst_, b, nullptr, 0, dde::CP_WINANSI), 0u);
  EXPECT_EQ(dde::DdeQueryStringA(inst_, c, nullptr, 0, dde::CP_WINANSI), 3u);
  EXPECT_TRUE(dde::DdeFreeDataHandle(first));
  EXPECT_FALSE(dde::DdeFreeDataHandle(first));
  EXPECT_EQ(Bytes(second), std::string("\0xy", 3)) << "the offset is left zero";
  // "A" and "Ccc" remain after "Bb" is gone. The second free of the same handle was refused, so it
  // has not lowered the count again.
  EXPECT_EQ(dde::LiveStringHandleCount(), 2);
  EXPECT_EQ(dde::LiveDataHandleCount(), 1);
  // A handle made after the frees has to stand for its own text, whatever places became vacant:
  // length 1 for "D".
  EXPECT_EQ(dde::DdeQueryStringA(inst_, Hsz("D"), nullptr, 0, dde::CP_WINANSI), 1u);
}

TEST_F(Ddeml, RefusalsAndTheLastErrorWhichReadingResets) {
  EXPECT_EQ(dde::DdeConnect(inst_, Hsz("NOBODY"), Hsz("System"), nullptr), 0u);
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_NO_CONV_ESTABLISHED);
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_NO_ERROR);
  EXPECT_EQ(dde::DdeConnect(inst_, Hsz("norvane"), Hsz("Other"), nullptr), 0u)
      << "a topic the service does not offer";
  EXPECT_NE(dde::DdeConnect(inst_, Hsz("norvane"), Hsz("SYSTEM"), nullptr), 0u)
      << "service and topic names in any case";

  dde::HCONV conv = Connect();
  server_->onExecute = [](auto&) { return DdeServerReply::NotProcessed(); };
  // Starts at 99 so that the 0 below proves the failed transaction wrote it. A caller can rely on
  // the value being set on failure too.
  dde::DWORD result = 99;
  EXPECT_EQ(Execute(conv, "Bad", 5000, &result), 0u);
  EXPECT_EQ(result, 0u);
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_NOTPROCESSED);
  EXPECT_EQ(Request(conv, "Unknown"), 0u);
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_NOTPROCESSED);
  EXPECT_EQ(dde::DdeGetLastError(0), dde::DMLERR_INVALIDPARAMETER) << "no instance 0";
}

TEST_F(Ddeml, TransactionsWaitOnTheClockWhileTheThreadsMessagesRun) {
  dde::HCONV conv = Connect();
  // The server takes 2 s; the client's own timer ticks meanwhile and may try a nested call.
  server_->onExecute = [](auto&) { return DdeServerReply::Accept().After(2000); };
  // Statics again, because the timer procedure cannot capture. The result starts at 77 so that the
  // 0 checked later must come from the nested call.
  static dde::HCONV nestedConv;
  static dde::HDDEDATA nestedResult;
  static int ticks;
  nestedConv = conv;
  nestedResult = 77;
  ticks = 0;
  auto timer = pw::SetTimer(0, 0, 500, [](pw::Hwnd, std::uint32_t, std::uintptr_t, std::uint32_t) {
    if (++ticks == 1) {
      nestedResult = dde::DdeClientTransaction(reinterpret_cast<const std::uint8_t*>("x"), 1,
                                               nestedConv, 0, 0, dde::XTYP_EXECUTE, 100, nullptr);
    }
  });
  dde::DWORD result = 0;
  EXPECT_NE(Execute(conv, "Slow", 5000, &result), 0u);
  EXPECT_EQ(result, dde::DDE_FACK);
  // The clock stands at the server's 2000 ms, not at the 5000 ms allowed. The timer ran at 500,
  // 1000, 1500 and 2000, which makes 4 ticks. The nested call with its 100 ms was refused at once
  // and cost no time.
  EXPECT_EQ(Tick(), 2000);
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(nestedResult, 0u);
  pw::KillTimer(0, timer);
  // The outer transaction succeeded after the nested one failed, yet the error is still there: a
  // success does not clear it, so read it right after the call it belongs to.
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_REENTRANCY)
      << "a second synchronous transaction of the instance while one waits";

  // An answer later than the time-out: the client gives up at the time-out.
  server_->onExecute = [](auto&) { return DdeServerReply::Accept().After(60000); };
  server_->onRequest = [](auto&) { return DdeServerReply::Accept("late").After(60000); };
  EXPECT_EQ(Execute(conv, "Hung", 5000), 0u);
  // 2000 ms from before plus the full time-out of 5000 ms. The error code depends on the kind of
  // transaction, one for an execute and another for a request.
  EXPECT_EQ(Tick(), 7000);
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_EXECACKTIMEOUT);
  EXPECT_EQ(Request(conv, "Item", 1000), 0u);
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_DATAACKTIMEOUT);
  // Empties the message queue first, so that an answer still under way would have had its chance
  // to create a handle.
  while (pw::ProcessPendingMessages()) {
  }
  EXPECT_EQ(dde::LiveDataHandleCount(), 0) << "a late answer makes no data handle";
}

TEST_F(Ddeml, AServiceBusyForAWhileAnswersBusyUntilItIsFree) {
  dde::HCONV conv = Connect();
  // Here the service as a whole is busy, found by its name in any case. Further down the server
  // itself takes the call and replies busy. The client sees the same error both ways, but only the
  // second reaches `heard`.
  dde::SetDdeServiceBusy("Norvane", 3000);
  dde::DWORD result = 0;
  EXPECT_EQ(Execute(conv, "Now", 5000, &result), 0u);
  EXPECT_EQ(result, dde::DDE_FBUSY);
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_BUSY);
  EXPECT_TRUE(server_->heard.empty()) << "a busy service does not take the call";
  // Exactly the 3000 ms set above: at that moment the service is free again, so the span does not
  // include its end.
  pw::SleepMillis(3000);
  EXPECT_NE(Execute(conv, "Later"), 0u);
  server_->onRequest = [](auto&) { return DdeServerReply::Busy(); };
  EXPECT_EQ(Request(conv, "Item"), 0u);
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_BUSY);
}

TEST_F(Ddeml, AConversationItsServerEndedFailsOnItsNextUse) {
  dde::HCONV first = Connect();
  dde::HCONV second = Connect();
  ASSERT_NE(first, second);
  EXPECT_EQ(dde::OpenDdeConversationCount("NORVANE"), 2);
  // Ending a conversation from the server's side leaves the client's handle valid. It can still be
  // queried, now with the terminated flag in place of the connected one, until the client
  // disconnects it.
  EXPECT_TRUE(dde::EndDdeConversation(first));
  EXPECT_EQ(Status(first), dde::ST_TERMINATED | dde::ST_ISLOCAL | dde::ST_CLIENT);
  EXPECT_EQ(Execute(first, "x"), 0u);
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_NO_CONV_ESTABLISHED);
  EXPECT_NE(Execute(second, "x"), 0u);
  EXPECT_TRUE(dde::DdeDisconnect(first));
  EXPECT_EQ(Status(first), 0xFFFFu) << "an unknown conversation has no information";
  EXPECT_FALSE(dde::DdeDisconnect(first));

  // The server's process ends: its service goes and every conversation with it.
  server_->Withdraw();
  // Masked, because the local and client flags stay set beside it. Withdrawing the service ends
  // the conversation without any call by the client.
  EXPECT_EQ(Status(second) & dde::ST_TERMINATED, dde::ST_TERMINATED);
  EXPECT_EQ(Connect(), 0u);
}

TEST_F(Ddeml, UninitialiseFreesTheInstancesHandlesAndFaultsCanBePlanned) {
  dde::HCONV conv = Connect();
  server_->items["A"] = "1";
  ASSERT_NE(Request(conv, "A"), 0u);
  EXPECT_GT(dde::LiveStringHandleCount(), 0);

  // A planned fault holds for one call. The first attempt fails and leaves the instance with its
  // handles alive, so its last error can still be read, and the second attempt goes through.
  dde::FailNextDdeCall(dde::DdeFault::Uninitialize, dde::DMLERR_SYS_ERROR);
  EXPECT_FALSE(dde::DdeUninitialize(inst_));
  EXPECT_EQ(dde::DdeGetLastError(inst_), dde::DMLERR_SYS_ERROR);
  EXPECT_TRUE(dde::DdeUninitialize(inst_));
  EXPECT_EQ(dde::LiveDdeInstanceCount(), 0);
  EXPECT_EQ(dde::LiveStringHandleCount(), 0);
  // The data handle from the request above was never freed by the client, so it is the end of the
  // instance that releases it.
  EXPECT_EQ(dde::LiveDataHandleCount(), 0);
  EXPECT_EQ(dde::OpenDdeConversationCount("NORVANE"), 0);

  dde::DWORD id = 0;
  dde::FailNextDdeCall(dde::DdeFault::Initialize, dde::DMLERR_DLL_USAGE);
  EXPECT_EQ(dde::DdeInitializeA(&id, &NoCallback, 0, 0), dde::DMLERR_DLL_USAGE);
  // A failed start leaves the id at 0, so it can go straight into the next attempt, for which 0
  // means a new instance.
  EXPECT_EQ(id, 0u);
  EXPECT_EQ(dde::DdeInitializeA(&id, &NoCallback, 0, 0), dde::DMLERR_NO_ERROR);
  EXPECT_NE(id, 0u);
}

}  // namespace
