#pragma once
// The Windows version as mdlCommonWinAPI32Funcs reads it once per library, and the module's error
// forwarder; shared by its process and window procedures.
#include <string>

#include "platform/win/OsVersion.h"

namespace nrvsw::detail {

inline constexpr char kWinApi32Module[] = "mdlCommonWinAPI32Funcs";

struct OsVersionState {
  platform::win::OsVersionInfoA record;
  bool OsVersionReaded = false;
};

OsVersionState& OsVersion();
// Queries the version unless a query succeeded before; returns OsVersionReaded.
bool ReadOsVersion();

// Inside a catch block: sets Err from the error in flight and reports it to the central error
// handler under the module's name and `procName`, without argument lists.
void ForwardWinApi32Error(const std::string& procName);

}  // namespace nrvsw::detail
