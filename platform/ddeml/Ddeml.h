#pragma once
// The DDE management library of the simulated machine, client side: instances, string handles,
// conversations with the services that simulated hosts register (DdeServer.h), synchronous
// execute, poke and request transactions with time-outs, data handles, conversation information
// and the last error of each instance.
//
// The calls are shaped like the ANSI entry points of the real library: names and data cross in
// the Windows ANSI code page (bytes), handles are 32-bit numbers, 0 is none. A synchronous
// transaction processes the thread's messages while it waits for the server, so timers, posted
// work and the server's own answer run inside the call; with the virtual clock a time-out of
// minutes passes without real waiting.
#include <cstdint>

namespace platform::ddeml {

using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using HCONV = std::uint32_t;
using HSZ = std::uint32_t;
using HDDEDATA = std::uint32_t;

// The instance's callback. Only what a synchronous client can receive would arrive here; the
// stand-in starts no advise loops and sends no notifications.
using PFNCALLBACK = HDDEDATA (*)(UINT uType, UINT uFmt, HCONV hConv, HSZ hsz1, HSZ hsz2,
                                 HDDEDATA hData, std::uintptr_t dwData1, std::uintptr_t dwData2);

// Error codes (DdeGetLastError, DdeInitializeA).
inline constexpr UINT DMLERR_NO_ERROR = 0;
inline constexpr UINT DMLERR_ADVACKTIMEOUT = 0x4000;
inline constexpr UINT DMLERR_BUSY = 0x4001;
inline constexpr UINT DMLERR_DATAACKTIMEOUT = 0x4002;
inline constexpr UINT DMLERR_DLL_NOT_INITIALIZED = 0x4003;
inline constexpr UINT DMLERR_DLL_USAGE = 0x4004;
inline constexpr UINT DMLERR_EXECACKTIMEOUT = 0x4005;
inline constexpr UINT DMLERR_INVALIDPARAMETER = 0x4006;
inline constexpr UINT DMLERR_LOW_MEMORY = 0x4007;
inline constexpr UINT DMLERR_MEMORY_ERROR = 0x4008;
inline constexpr UINT DMLERR_NOTPROCESSED = 0x4009;
inline constexpr UINT DMLERR_NO_CONV_ESTABLISHED = 0x400A;
inline constexpr UINT DMLERR_POKEACKTIMEOUT = 0x400B;
inline constexpr UINT DMLERR_POSTMSG_FAILED = 0x400C;
inline constexpr UINT DMLERR_REENTRANCY = 0x400D;
inline constexpr UINT DMLERR_SERVER_DIED = 0x400E;
inline constexpr UINT DMLERR_SYS_ERROR = 0x400F;
inline constexpr UINT DMLERR_UNADVACKTIMEOUT = 0x4010;
inline constexpr UINT DMLERR_UNFOUND_QUEUE_ID = 0x4011;

// Transaction types.
inline constexpr UINT XTYP_ERROR = 0x8002;
inline constexpr UINT XTYP_ADVDATA = 0x4010;
inline constexpr UINT XTYP_EXECUTE = 0x4050;
inline constexpr UINT XTYP_POKE = 0x4090;
inline constexpr UINT XTYP_REQUEST = 0x20B0;
inline constexpr UINT XTYP_XACT_COMPLETE = 0x8080;
inline constexpr UINT XTYP_DISCONNECT = 0x80C2;

// Callback filter and command flags of DdeInitializeA.
inline constexpr DWORD APPCMD_CLIENTONLY = 0x00000010;
inline constexpr DWORD CBF_SKIP_ALLNOTIFICATIONS = 0x003C0000;

inline constexpr int CP_WINANSI = 1004;
inline constexpr UINT CF_TEXT = 1;
inline constexpr DWORD TIMEOUT_ASYNC = 0xFFFFFFFF;
inline constexpr DWORD QID_SYNC = 0xFFFFFFFF;

// Status bits of a transaction result (pdwResult).
inline constexpr DWORD DDE_FACK = 0x8000;
inline constexpr DWORD DDE_FBUSY = 0x4000;

// Status bits of a conversation (CONVINFO.wStatus).
inline constexpr UINT ST_CONNECTED = 0x0001;
inline constexpr UINT ST_ISLOCAL = 0x0004;
inline constexpr UINT ST_CLIENT = 0x0010;
inline constexpr UINT ST_TERMINATED = 0x0020;

struct CONVCONTEXT {
  UINT cb = 0;
  UINT wFlags = 0;
  UINT wCountryID = 0;
  int iCodePage = 0;
  DWORD dwLangID = 0;
  DWORD dwSecurity = 0;
  DWORD qos[3] = {0, 0, 0};  // security quality of service, unused
};
static_assert(sizeof(CONVCONTEXT) == 36);

struct CONVINFO {
  DWORD cb = 0;
  DWORD hUser = 0;
  HCONV hConvPartner = 0;
  HSZ hszSvcPartner = 0;
  HSZ hszServiceReq = 0;
  HSZ hszTopic = 0;
  HSZ hszItem = 0;
  UINT wFmt = 0;
  UINT wType = 0;
  UINT wStatus = 0;
  UINT wConvst = 0;
  UINT wLastError = 0;
  DWORD hConvList = 0;
  CONVCONTEXT ConvCtxt;
  std::int32_t hwnd = 0;
  std::int32_t hwndPartner = 0;
};
static_assert(sizeof(CONVINFO) == 96);

// Makes an instance (*pidInst must be 0) of the calling thread; DMLERR_NO_ERROR or the failure.
UINT DdeInitializeA(DWORD* pidInst, PFNCALLBACK pfnCallback, DWORD afCmd, DWORD ulRes);
// Ends the instance's conversations, frees its handles and ends it.
bool DdeUninitialize(DWORD idInst);

// Opens a conversation with a registered service on one of its topics; 0 on failure
// (DMLERR_NO_CONV_ESTABLISHED when no service answers).
HCONV DdeConnect(DWORD idInst, HSZ hszService, HSZ hszTopic, const CONVCONTEXT* pCC);
// Ends a conversation from the client side (also one its server has ended already).
bool DdeDisconnect(HCONV hConv);

// String handles of an instance; `psz` is text in the code page.
HSZ DdeCreateStringHandleA(DWORD idInst, const char* psz, int iCodePage);
bool DdeFreeStringHandle(DWORD idInst, HSZ hsz);
// The handle's text: without a buffer its length; with one, at most cchMax - 1 characters and a
// terminating NUL, returning the characters copied. 0 for an unknown handle.
DWORD DdeQueryStringA(DWORD idInst, HSZ hsz, char* psz, DWORD cchMax, int iCodePage);

// A synchronous transaction: XTYP_EXECUTE (pData the command, hszItem 0), XTYP_POKE (pData the
// data of format wFmt for hszItem) or XTYP_REQUEST (no data). Returns for execute and poke a
// non-zero value when the server accepted, for a request a data handle of the instance; 0 on
// failure, with the reason in DdeGetLastError and the server's status in *pdwResult.
HDDEDATA DdeClientTransaction(const std::uint8_t* pData, DWORD cbData, HCONV hConv, HSZ hszItem,
                              UINT wFmt, UINT wType, DWORD dwTimeout, DWORD* pdwResult);

// Data handles: bytes of one format. DdeGetData without a buffer gives the size; with one it
// copies from the offset and returns the bytes copied.
HDDEDATA DdeCreateDataHandle(DWORD idInst, const std::uint8_t* pSrc, DWORD cb, DWORD cbOff,
                             HSZ hszItem, UINT wFmt, UINT afCmd);
DWORD DdeGetData(HDDEDATA hData, std::uint8_t* pDst, DWORD cbMax, DWORD cbOff);
bool DdeFreeDataHandle(HDDEDATA hData);

// Fills *pConvInfo (its cb must be set) for a conversation; the bytes filled, 0 on failure.
UINT DdeQueryConvInfo(HCONV hConv, DWORD idTransaction, CONVINFO* pConvInfo);

// The instance's last error; reading it resets it to DMLERR_NO_ERROR.
UINT DdeGetLastError(DWORD idInst);

}  // namespace platform::ddeml
