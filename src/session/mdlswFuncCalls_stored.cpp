// Calls kept while Norvane's DDE connection is blocked and their later replay.
// The replay takes the calls out of the store first, so that calls kept during
// it (also a replayed call that finds the connection blocked again) wait for
// the next replay, and no call runs twice.
#include "foundation/Existing.h"
#include "foundation/ScopeGuards.h"
#include "foundation/mdlAppErrorHandler.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs_arrays.h"
#include "platform/automation/Convert.h"
#include "app/clsISldWorks4EDM.h"
#include "session/mdlswFuncCalls.h"
#include "session/mdlswFuncCalls_state.h"

namespace nrvsw {

using platform::automation::SafeArray;
using platform::automation::Variant;
using namespace detail;

namespace {

constexpr std::int32_t kStoredCallUBound = 7;

bool IsStoredCall(const Variant& call) {
  return call.IsArray() && call.AsArray().IsDimensioned() && call.AsArray().Dimensions() == 1 &&
         call.AsArray().UBound() == kStoredCallUBound;
}

void Replay(const SafeArray& call) {
  const std::int32_t lower = call.LBound();
  Existing(gSldWorks4EDM)
      .CallFunc(platform::automation::CStr(call.At(lower)), Variant(call.At(lower + 1)), nullptr,
                platform::automation::CLng(call.At(lower + 3)),
                platform::automation::CBool(call.At(lower + 4)),
                platform::automation::CStr(call.At(lower + 5)),
                platform::automation::CStr(call.At(lower + 6)),
                platform::automation::CLng(call.At(lower + 7)));
}

// Puts the calls not yet replayed back in front of the ones kept meanwhile,
// each once.
void PutBackInFront(const SafeArray& calls, std::int32_t from) {
  Variant store;
  for (std::int32_t i = from; i <= calls.UBound(); ++i) AddItemToArray(store, calls.At(i));
  const Variant keptMeanwhile = FuncCalls().StoredFnCalls;
  if (keptMeanwhile.IsArray() && keptMeanwhile.AsArray().ElementCount() > 0) {
    for (const Variant& call : keptMeanwhile.AsArray().Elements()) {
      std::int32_t index = -1;
      if (!IsItemInArray(call, store, index, true, false, false)) AddItemToArray(store, call);
    }
  }
  FuncCalls().StoredFnCalls = store;
}

}  // namespace

std::int32_t SW_StoreFunc(const std::string& FnName, const Variant& FnArgs,
                          const platform::automation::ObjectRef& swDoc, std::int32_t EDM_Context,
                          bool EDM_IsInContext, const std::string& EDM_ContextFile,
                          const std::string& EDM_ContextKEY, std::int32_t EDM_ReturnType) {
  constexpr const char* kProc = "SW_StoreFunc";
  LogLines(NrvLogProcEntry, kProc, {{"FnName", Quote(FnName)}});
  std::int32_t result = 0;
  try {
    const Variant call(
        SafeArray::Of({Variant(FnName), FnArgs, Variant(swDoc), Variant::Long(EDM_Context),
                       Variant(EDM_IsInContext), Variant(EDM_ContextFile), Variant(EDM_ContextKEY),
                       Variant::Long(EDM_ReturnType)}));
    Variant& store = FuncCalls().StoredFnCalls;
    std::int32_t index = -1;
    if (!IsItemInArray(call, store, index, true, false, false)) AddItemToArray(store, call);
  } catch (...) {
    ReportFuncError(kProc, FnName);
    result = -1;
  }
  LogLines(NrvLogProcExit, kProc, {{"FnName", Quote(FnName)}});
  return result;
}

void SW_ExecStoredFuncs() {
  constexpr const char* kProc = "SW_ExecStoredFuncs";
  const CountInScope level(FuncCalls().EntryLevel);
  const std::int32_t entryLevel = level.Value();
  LogLines(NrvLogProcEntry, kProc, {{"EntryLevel", entryLevel}});
  std::int32_t processed = 0;
  // A nested replay (from a replayed function) leaves the store to the outer
  // one.
  if (entryLevel == 1) {
    const Variant pending = FuncCalls().StoredFnCalls;
    FuncCalls().StoredFnCalls = Variant();
    if (pending.IsArray() && pending.AsArray().ElementCount() > 0) {
      const SafeArray& calls = pending.AsArray();
      std::int32_t next = calls.LBound();
      try {
        for (; next <= calls.UBound(); ++next) {
          ++processed;
          const Variant& call = calls.At(next);
          if (IsStoredCall(call)) Replay(call.AsArray());
        }
      } catch (...) {
        ReportCaughtError(kFuncCallsModule, kProc);
        // The call that failed is dropped: it cannot be read, or it ran as far
        // as it got.
        PutBackInFront(calls, next + 1);
      }
    }
  }
  LogLines(NrvLogProcExit, kProc, {{"EntryLevel", entryLevel}, {"ProcessedFnCalls", processed}});
}

}  // namespace nrvsw
