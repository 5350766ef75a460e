// Norvane round trips: an expression over an open DDE conversation against the same expression by
// callback object, and by callback object against a bare map look-up; the message loop's pass.
#include <map>

#include "nrv/call_layer_fixture.h"
#include "nrv/mdlNrvConnect_calls.h"
#include "ratio_rows.h"

namespace {

struct NorvaneWorld : nrvcallstest::CallLayerTest {
  explicit NorvaneWorld(bool dde) {
    if (dde) {
      UseDde();
    } else {
      UseCallback();
    }
    norvane->AnswerPrep("$WSPATH", "C:\\Work\\");
  }
  void TestBody() override {}
  // Norvane keeps what it heard; a long run forgets it now and then.
  void Forget(std::int64_t iteration) {
    if (iteration % 1024 == 0) norvane->ClearCalls();
  }
};

void Prep(benchmark::State& state, bool dde) {
  NorvaneWorld world(dde);
  std::int64_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(nrvsw::NrvPrep("WSPATH"));
    world.Forget(++n);
  }
}

void PrepDdeSystem(benchmark::State& state) { Prep(state, true); }
void PrepCallback(benchmark::State& state) { Prep(state, false); }

void MapLookupBare(benchmark::State& state) {
  const std::map<std::string, std::string> answers{{"$WSPATH", "C:\\Work\\"}};
  const std::string expression = "WSPATH";
  for (auto _ : state) benchmark::DoNotOptimize(answers.find("$" + expression)->second);
}

[[gnu::noinline]] bool BarePass() {
  benchmark::ClobberMemory();
  return false;
}

// The stand-in's own share: one pass of the message loop with nothing pending.
void MessagePassSystem(benchmark::State& state) {
  NorvaneWorld world(true);
  for (auto _ : state) benchmark::DoNotOptimize(platform::win::ProcessPendingMessages());
}

void MessagePassBare(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BarePass());
}

// The stand-in's own share of a request over DDE: one request transaction on the open System
// conversation, the answer's data handle freed.
void DdemlRequestSystem(benchmark::State& state) {
  NorvaneWorld world(true);
  nrvsw::NrvPrep("WSPATH");  // opens the conversation
  namespace ddeml = platform::ddeml;
  const auto& dde = nrvsw::detail::Dde();
  const auto conversation = static_cast<ddeml::HCONV>(dde.DdeConversations.at(0).hDDEConv);
  const ddeml::HSZ item = ddeml::DdeCreateStringHandleA(dde.lInstID, "$WSPATH", ddeml::CP_WINANSI);
  std::int64_t n = 0;
  for (auto _ : state) {
    ddeml::DWORD status = 0;
    const ddeml::HDDEDATA data = ddeml::DdeClientTransaction(
        nullptr, 0, conversation, item, ddeml::CF_TEXT, ddeml::XTYP_REQUEST, 5000, &status);
    ddeml::DdeFreeDataHandle(data);
    benchmark::DoNotOptimize(data);
    world.Forget(++n);
  }
  ddeml::DdeFreeStringHandle(dde.lInstID, item);
}

const int kRows =
    (nrvbench::Row("NrvPrep over DDE / by callback", 2, PrepDdeSystem, PrepCallback),
     nrvbench::Row("NrvPrep by callback / map look-up", 10, PrepCallback, MapLookupBare),
     nrvbench::Row("stand-in: message loop pass, nothing pending", 0, MessagePassSystem,
                   MessagePassBare),
     nrvbench::Row("stand-in: DDEML request transaction", 0, DdemlRequestSystem, MessagePassBare),
     0);

}  // namespace
