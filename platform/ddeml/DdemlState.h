#pragma once
// The tables of the DDE management library: instances, string and data handles, conversations and
// registered services. One set per OS process, never destroyed (a simulated machine shares them
// between every library that uses DDE).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ddeml/DdeServer.h"

namespace platform::ddeml::detail {

struct Instance {
  PFNCALLBACK callback = nullptr;
  DWORD flags = 0;
  std::int32_t threadId = 0;
  UINT lastError = DMLERR_NO_ERROR;
  bool syncPending = false;  // a synchronous transaction of the instance waits
};

struct StringHandle {
  DWORD instance = 0;
  std::string ansi;
};

struct DataHandle {
  DWORD instance = 0;
  std::vector<std::uint8_t> bytes;
  UINT format = 0;
};

struct Service {
  std::string name;
  std::vector<std::string> topics;
  std::shared_ptr<DdeServer> server;
  std::int32_t threadId = 0;
  std::int64_t busyUntilTick = 0;
};

struct Conversation {
  DWORD instance = 0;
  std::string service;  // the service's registered name
  std::string topic;    // UTF-8, as the server sees it
  HSZ hszService = 0;
  HSZ hszTopic = 0;
  bool terminated = false;  // its server ended it; the client has not disconnected yet
  bool local = false;       // client and server in one simulated process
};

struct State {
  std::map<DWORD, Instance> instances;
  std::map<HSZ, StringHandle> strings;
  std::map<HDDEDATA, DataHandle> data;
  std::map<HCONV, Conversation> conversations;
  std::vector<Service> services;
  std::map<DdeFault, UINT> faults;
  std::uint32_t nextHandle = 0x100;  // one number space for every kind of handle
};

State& TheState();
std::uint32_t NewHandle();
Instance* FindInstance(DWORD id);
Service* FindService(const std::string& name);
// Sets the instance's last error (when it exists) and returns `error`.
UINT SetLastError(DWORD instance, UINT error);
// Takes a fault planned for the call: its error, or DMLERR_NO_ERROR.
UINT TakeFault(DdeFault call);
// A string handle's text in UTF-8; empty for an unknown handle.
std::string TextOf(HSZ hsz);
std::int64_t NowTick();

}  // namespace platform::ddeml::detail
