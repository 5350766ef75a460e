/*
 * Gives the rest of the library its one shared State and the lookups on it. Handles of every kind
 * are drawn from one counter, so a number is not reused between strings, data, conversations and
 * instances until the state is reset. Errors are kept per instance, while planned faults are kept
 * per kind of call.
 */
#include "platform/ddeml/DdemlState.h"

#include "platform/automation/Clock.h"
#include "platform/automation/Unicode.h"

namespace platform::ddeml::detail {

State& TheState() {
  static State* state = new State;  // never destroyed
  return *state;
}

std::uint32_t NewHandle() { return TheState().nextHandle++; }

Instance* FindInstance(DWORD id) {
  auto& instances = TheState().instances;
  auto it = instances.find(id);
  return it == instances.end() ? nullptr : &it->second;
}

// The pointer goes into a vector, so it must not be kept across registering or withdrawing a
// service.
Service* FindService(const std::string& name) {
  auto& services = TheState().services;
  // A conversation names its service as registered; names differing only in case are refused at
  // registration, so the bytes are tried first.
  for (auto& service : services) {
    if (service.name == name) return &service;
  }
  for (auto& service : services) {
    if (automation::EqualsNoCase(service.name, name)) return &service;
  }
  return nullptr;
}

UINT SetLastError(DWORD instance, UINT error) {
  if (auto* inst = FindInstance(instance)) inst->lastError = error;
  return error;
}

UINT TakeFault(DdeFault call) {
  auto& faults = TheState().faults;
  auto it = faults.find(call);
  if (it == faults.end()) return DMLERR_NO_ERROR;
  UINT error = it->second;
  // A planned fault strikes once; the next call of its kind runs normally.
  faults.erase(it);
  return error;
}

HDDEDATA AddDataHandle(DataHandle handle) {
  const HDDEDATA h = NewHandle();
  TheState().data.insert(h, std::move(handle));
  return h;
}

std::string TextOf(HSZ hsz) {
  auto& strings = TheState().strings;
  auto it = strings.find(hsz);
  return it == strings.end() ? std::string() : automation::FromWindows1252(it->second.ansi);
}

std::int64_t NowTick() { return automation::CurrentClock().TickMillis(); }

}  // namespace platform::ddeml::detail
