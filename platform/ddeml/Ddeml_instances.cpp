// Instances, string handles, data handles and the last error.
#include <algorithm>
#include <cstring>

#include "platform/ddeml/DdemlState.h"
#include "platform/win/Processes.h"

namespace platform::ddeml {

using namespace detail;

// Stores the new id through pidInst, which must hold 0 on entry, and ties the instance to the
// calling thread.
UINT DdeInitializeA(DWORD* pidInst, PFNCALLBACK pfnCallback, DWORD afCmd, DWORD ulRes) {
  if (pidInst == nullptr || pfnCallback == nullptr || ulRes != 0) return DMLERR_INVALIDPARAMETER;
  // Changing the flags of a living instance is no use of this library's clients.
  if (*pidInst != 0) return DMLERR_DLL_USAGE;
  // Taken only after the arguments pass, so a malformed call does not use up a planned fault.
  if (UINT fault = TakeFault(DdeFault::Initialize)) return fault;
  DWORD id = NewHandle();
  TheState().instances[id] = Instance{pfnCallback, afCmd, win::GetCurrentThreadId()};
  *pidInst = id;
  return DMLERR_NO_ERROR;
}

// Drops everything the instance owns along with it. A transaction still waiting for this instance
// looks it up again afterwards and returns 0.
bool DdeUninitialize(DWORD idInst) {
  auto& state = TheState();
  if (FindInstance(idInst) == nullptr) return false;
  if (UINT fault = TakeFault(DdeFault::Uninitialize)) {
    SetLastError(idInst, fault);
    return false;
  }
  std::erase_if(state.conversations, [&](auto& c) { return c.second.instance == idInst; });
  state.strings.erase_if([&](auto& s) { return s.second.instance == idInst; });
  state.data.erase_if([&](auto& d) { return d.second.instance == idInst; });
  state.instances.erase(idInst);
  return true;
}

// Reading clears the error, so a second call in a row gives DMLERR_NO_ERROR.
UINT DdeGetLastError(DWORD idInst) {
  auto* inst = FindInstance(idInst);
  if (inst == nullptr) return DMLERR_INVALIDPARAMETER;
  UINT error = inst->lastError;
  inst->lastError = DMLERR_NO_ERROR;
  return error;
}

// Each call makes a new handle, even for a text that already has one, so every handle is freed on
// its own.
HSZ DdeCreateStringHandleA(DWORD idInst, const char* psz, int iCodePage) {
  if (FindInstance(idInst) == nullptr) return 0;
  if (psz == nullptr || iCodePage != CP_WINANSI) {
    SetLastError(idInst, DMLERR_INVALIDPARAMETER);
    return 0;
  }
  HSZ hsz = NewHandle();
  TheState().strings.insert(hsz, StringHandle{idInst, psz});
  return hsz;
}

// Only the instance that created the handle may free it.
bool DdeFreeStringHandle(DWORD idInst, HSZ hsz) {
  auto& strings = TheState().strings;
  auto it = strings.find(hsz);
  if (it == strings.end() || it->second.instance != idInst) return false;
  strings.erase(it);
  return true;
}

// With a null psz, returns the length without the terminating NUL, so the caller's buffer needs
// one more.
DWORD DdeQueryStringA(DWORD idInst, HSZ hsz, char* psz, DWORD cchMax, int iCodePage) {
  auto& strings = TheState().strings;
  auto it = strings.find(hsz);
  if (it == strings.end() || it->second.instance != idInst || iCodePage != CP_WINANSI) return 0;
  const std::string& text = it->second.ansi;
  if (psz == nullptr) return static_cast<DWORD>(text.size());
  if (cchMax == 0) return 0;
  // One place is kept for the NUL: "Sheet1" with cchMax 4 gives "She" and returns 3.
  DWORD count = std::min<DWORD>(static_cast<DWORD>(text.size()), cchMax - 1);
  std::memcpy(psz, text.data(), count);
  psz[count] = '\0';
  return count;
}

HDDEDATA DdeCreateDataHandle(DWORD idInst, const std::uint8_t* pSrc, DWORD cb, DWORD cbOff,
                             HSZ /*hszItem*/, UINT wFmt, UINT /*afCmd*/) {
  if (FindInstance(idInst) == nullptr) return 0;
  // The block covers the offset as well and starts zeroed: cbOff 4 and cb 3 make 7 bytes, the
  // first 4 zero. With a null pSrc all of it stays zero.
  DataHandle handle{idInst, std::string(cbOff + cb, '\0'), wFmt};
  if (pSrc != nullptr && cb > 0) std::memcpy(handle.bytes.data() + cbOff, pSrc, cb);
  return detail::AddDataHandle(std::move(handle));
}

DWORD DdeGetData(HDDEDATA hData, std::uint8_t* pDst, DWORD cbMax, DWORD cbOff) {
  auto& data = TheState().data;
  auto it = data.find(hData);
  if (it == data.end()) return 0;
  const auto& bytes = it->second.bytes;
  // Must come before the subtraction below, which is unsigned and would wrap. An offset equal to
  // the size passes and copies nothing.
  if (cbOff > bytes.size()) {
    SetLastError(it->second.instance, DMLERR_INVALIDPARAMETER);
    return 0;
  }
  // A size query gives the whole length, whatever the offset.
  if (pDst == nullptr) return static_cast<DWORD>(bytes.size());
  // With 10 bytes, cbOff 8 and cbMax 5, only the remaining 2 are copied.
  DWORD count = std::min<DWORD>(cbMax, static_cast<DWORD>(bytes.size()) - cbOff);
  if (count > 0) std::memcpy(pDst, bytes.data() + cbOff, count);
  return count;
}

bool DdeFreeDataHandle(HDDEDATA hData) { return TheState().data.erase(hData); }

// Holds one fault per kind of call; planning another before it strikes replaces the error.
void FailNextDdeCall(DdeFault call, UINT error) { TheState().faults[call] = error; }
int LiveDdeInstanceCount() { return static_cast<int>(TheState().instances.size()); }
int LiveStringHandleCount() { return static_cast<int>(TheState().strings.size()); }
int LiveDataHandleCount() { return static_cast<int>(TheState().data.size()); }
// Numbering starts again too, so a handle kept from before may come to name something new.
void ResetDdeml() { TheState() = State{}; }

}  // namespace platform::ddeml
