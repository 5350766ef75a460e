#pragma once
// The connection module's variables: the per-process set, the per-connection set and the connect
// flags, one record per library.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {
class NRV4CAD3D;
}

namespace nrvsw::detail {

// NrvInitializeGlobals' set.
struct NrvProcessVars {
  std::int32_t NrvInitCounter = 0;
  bool NrvIsDebug = false;
  std::int32_t NrvMainVersion = 0;
  std::int32_t NrvXVersion = 0;
  std::string NrvWorkPath;
  std::string NrvIcon;
  std::string CAD_ID;
  std::string NrvOxaAppProgID;
  std::int32_t TxNrvOffset = 0;
  platform::automation::Variant TxTable;  // the connection text table
};

// NrvInitializeLocals' set.
struct NrvConnectionVars {
  std::shared_ptr<NRV4CAD3D> MyNRV;
  platform::automation::ObjectRef Cb;
  std::string WndTitle;
  std::int32_t hWnd = 0;
  std::string ClassName;
  std::int32_t ThreadID = 0;
  std::int32_t ProcessID = 0;
  std::string App_WndTitle;
  std::int32_t App_hWnd = 0;
  std::string App_ClassName;
  std::int32_t App_ThreadID = 0;
  std::int32_t App_ProcessID = 0;
  std::string DDEServerName;
  std::string DBName;
  std::int32_t DBChannel = 0;
  std::int32_t SysChannel = 0;
  std::int32_t AKChannel = 0;
  std::int32_t ConnectType = 0;
  std::int32_t CurConnDefaultType = 0;
  std::string PrgPath;
  std::string TemplatePath;
  std::string Helpfile;
  std::string Version;
  std::string TxFileName;
  std::int32_t TxDdeOffset = 0;
  bool TxInit = false;
  bool TxNrvInit = false;
  bool IsOxaAddIn = false;
  bool IsJobserver = false;
  bool IsShutDown = false;
  bool RepeatedConnectSuccess = false;
  bool RepeatedInitialization = false;
  std::string OXA_NoneCbPrepVar;
  std::int32_t OXA_RunCount = 0;
};

// Module variables outside the two logged sets.
struct NrvConnectFlags {
  bool CbConnOnceEstablished = false;
  bool CbConnFailureAccepted = false;
  bool DdeConnOnceEstablished = false;
  bool DdeConnFailureAccepted = false;
  std::string MinTitle;
};

struct NrvConnectState {
  NrvProcessVars globals;
  NrvConnectionVars locals;
  NrvConnectFlags flags;
};

// Read on every call into Norvane: inline.
inline NrvConnectState& NrvState() {
  // Never destroyed: the objects it may still hold must not run their clean-up at process exit.
  static auto* state = new NrvConnectState;
  return *state;
}

}  // namespace nrvsw::detail
