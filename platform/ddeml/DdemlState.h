#pragma once
// The tables of the DDE management library: instances, string and data handles, conversations and
// registered services. One set per OS process, never destroyed (a simulated machine shares them
// between every library that uses DDE).
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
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
  std::string bytes;  // a short answer fits into the string itself: no block of its own
  UINT format = 0;
};

// A table of handles in the order of their numbers. Handles are numbered upwards, so a new one
// goes to the end: a request's item and data handles, made and freed at the end, cost no block
// of their own as a node of a map would.
template <class T>
class HandleMap {
 public:
  using value_type = std::pair<std::uint32_t, T>;
  using iterator = typename std::vector<value_type>::iterator;

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  std::size_t size() const { return items_.size(); }
  iterator find(std::uint32_t handle) {
    auto it = LowerBound(handle);
    return it != items_.end() && it->first == handle ? it : items_.end();
  }
  void insert(std::uint32_t handle, T value) {
    auto it = items_.empty() || items_.back().first < handle ? items_.end() : LowerBound(handle);
    if (it != items_.end() && it->first == handle) {
      it->second = std::move(value);
    } else {
      items_.emplace(it, handle, std::move(value));
    }
  }
  void erase(iterator it) { items_.erase(it); }
  bool erase(std::uint32_t handle) {
    auto it = find(handle);
    if (it == end()) return false;
    items_.erase(it);
    return true;
  }
  template <class Pred>
  void erase_if(Pred pred) {
    std::erase_if(items_, pred);
  }

 private:
  iterator LowerBound(std::uint32_t handle) {
    return std::lower_bound(items_.begin(), items_.end(), handle,
                            [](const value_type& v, std::uint32_t h) { return v.first < h; });
  }
  std::vector<value_type> items_;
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
  HandleMap<StringHandle> strings;
  HandleMap<DataHandle> data;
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
// Files the handle under a new number.
HDDEDATA AddDataHandle(DataHandle handle);
// A string handle's text in UTF-8; empty for an unknown handle.
std::string TextOf(HSZ hsz);
std::int64_t NowTick();

}  // namespace platform::ddeml::detail
