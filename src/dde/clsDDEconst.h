#pragma once
// The DDE client's enumerations, as the library publishes them with the class clsDDEconst, and
// that class itself (no members; callers cannot create it).
#include <cstdint>
#include <memory>

namespace nrvsw {

// The numbered parameters of clsDDE.DDE_Parameter.
enum DDE_Parameter_Types : std::int32_t {
  DDE_Execute_TimeOut = 1,
  DDE_Poke_TimeOut = 2,
  DDE_Request_TimeOut = 3,
  DDE_RequestLoop_TimeOut = 4,
  DDE_RequestLoop_MaxRepetitions = 5,
  DDE_RequestLoop_WaitAfterFailed = 6,
  DDE_RequestLoop_TimerIntervalsPerSecond = 7,
  DDE_RequestLoop_OnNoReturn = 8,
  DDE_RequestLoop_OnEmptyStringReturn = 9,
  DDE_RequestLoop_ExitOnDDEerror = 10,
  DDE_Conversation_IsLost = 11,
  DDE_ConvLost_Acknowledged = 12,
  DDE_LostConversations = 13,
  DDE_MsgStrings = 14,
  DDE_ErrMsgStrings = 15,
  DDE_ErrorsCount = 16,
  DDE_IgnoreError_Nr = 17,
  DDE_ErrRaise_OnDdeError = 18,
  DDE_Logmode = 19,
  DDE_DebugMode = 20,
  DDE_TransactionPending = 21,
  DDE_LastDdeError = 22,
};

// DDEML transaction codes; values with bit 15 set are the 16-bit pattern read as signed.
enum DDE_TransactionTypes : std::int32_t {
  XTYP_ADVDATA = 16400,
  XTYP_ADVREQ = 8226,
  XTYP_ADVSTART = 4144,
  XTYP_ADVSTOP = -32704,
  XTYP_CONNECT = 4194,
  XTYP_CONNECT_CONFIRM = -32654,
  XTYP_DISCONNECT = -32574,
  XTYP_ERROR = -32766,
  XTYP_EXECUTE = 16464,
  XTYP_MASK = 240,
  XTYP_MONITOR = -32526,
  XTYP_POKE = 16528,
  XTYP_REGISTER = -32606,
  XTYP_REQUEST = 8368,
  XTYP_SHIFT = 4,
  XTYP_UNREGISTER = -32558,
  XTYP_WILDCONNECT = 8418,
  XTYP_XACT_COMPLETE = -32640,
};

// The clipboard formats and the font-dialog flags that share their prefix.
enum DDE_ClipboardDataFormats : std::int32_t {
  CF_TEXT = 1,
  CF_BITMAP = 2,
  CF_METAFILEPICT = 3,
  CF_SYLK = 4,
  CF_DIF = 5,
  CF_TIFF = 6,
  CF_OEMTEXT = 7,
  CF_DIB = 8,
  CF_PALETTE = 9,
  CF_PENDATA = 10,
  CF_RIFF = 11,
  CF_WAVE = 12,
  CF_UNICODETEXT = 13,
  CF_ENHMETAFILE = 14,
  CF_OWNERDISPLAY = 0x80,
  CF_DSPTEXT = 0x81,
  CF_DSPBITMAP = 0x82,
  CF_DSPMETAFILEPICT = 0x83,
  CF_DSPENHMETAFILE = 0x8E,
  CF_PRIVATEFIRST = 0x200,
  CF_PRIVATELAST = 0x2FF,
  CF_GDIOBJFIRST = 0x300,
  CF_GDIOBJLAST = 0x3FF,
  CF_SCREENFONTS = 0x1,
  CF_PRINTERFONTS = 0x2,
  CF_BOTH = 0x3,
  CF_SHOWHELP = 0x4,
  CF_ENABLEHOOK = 0x8,
  CF_ENABLETEMPLATE = 0x10,
  CF_ENABLETEMPLATEHANDLE = 0x20,
  CF_INITTOLOGFONTSTRUCT = 0x40,
  CF_USESTYLE = 0x80,
  CF_EFFECTS = 0x100,
  CF_APPLY = 0x200,
  CF_ANSIONLY = 0x400,
  CF_SCRIPTSONLY = 0x400,
  CF_NOVECTORFONTS = 0x800,
  CF_NOOEMFONTS = 0x800,
  CF_NOSIMULATIONS = 0x1000,
  CF_LIMITSIZE = 0x2000,
  CF_FIXEDPITCHONLY = 0x4000,
  CF_WYSIWYG = -32768,  // 0x8000 read as a signed 16-bit pattern
  CF_FORCEFONTEXIST = 0x10000,
  CF_SCALABLEONLY = 0x20000,
  CF_TTONLY = 0x40000,
  CF_NOFACESEL = 0x80000,
  CF_NOSTYLESEL = 0x100000,
  CF_NOSIZESEL = 0x200000,
  CF_SELECTSCRIPT = 0x400000,
  CF_NOSCRIPTSEL = 0x800000,
  CF_NOVERTFONTS = 0x1000000,
};

// The DDE log mode (a bit set) and the conditions of its lines; 0 is an error line.
enum DdeLogModes : std::int32_t {
  DdeLogNoMsg = 0,
  DdeLogErrMsg = 0,
  DdeLogMsgToUser = 1,
  DdeLogExecutes = 2,
  DdeLogRequests = 4,
  DdeLogPokes = 6,
  DdeLogProcEntry = 8,
  DdeLogProcExit = 16,
  DdeLogAnyMsg = 32,
  DdeLogShowInMsgBox = 128,
  DdeLogRaiseEvent = 256,
};

enum DDE_ErrorTypes : std::int32_t {
  DMLERR_NO_ERROR = 0,
  DMLERR_ADVACKTIMEOUT = 16384,
  DMLERR_BUSY = 16385,
  DMLERR_DATAACKTIMEOUT = 16386,
  DMLERR_DLL_NOT_INITIALIZED = 16387,
  DMLERR_DLL_USAGE = 16388,
  DMLERR_EXECACKTIMEOUT = 16389,
  DMLERR_INVALIDPARAMETER = 16390,
  DMLERR_LOW_MEMORY = 16391,
  DMLERR_MEMORY_ERROR = 16392,
  DMLERR_NOTPROCESSED = 16393,
  DMLERR_NO_CONV_ESTABLISHED = 16394,
  DMLERR_POKEACKTIMEOUT = 16395,
  DMLERR_POSTMSG_FAILED = 16396,
  DMLERR_REENTRANCY = 16397,
  DMLERR_SERVER_DIED = 16398,
  DMLERR_SYS_ERROR = 16399,
  DMLERR_UNADVACKTIMEOUT = 16400,
  DMLERR_UNFOUND_QUEUE_ID = 16401,
};

enum DDE_Predefined_Timeout : std::int32_t { TIMEOUT_ASYNC = -1 };

// The number of error indices: DMLERR_NO_ERROR and the codes from DMLERR_ADVACKTIMEOUT on.
inline constexpr std::int32_t kDdeErrorCount = 19;

// Publishes the enumerations; it has no members. Making and dropping one each write a DDE log
// line (condition 24, "Class_Initialize" and "Class_Terminate").
class clsDDEconst {
 public:
  // Only the library makes it; the deleter writes the terminate line.
  static std::shared_ptr<clsDDEconst> New();

 private:
  clsDDEconst() = default;
};

}  // namespace nrvsw
