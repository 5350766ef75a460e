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

Service* FindService(const std::string& name) {
  for (auto& service : TheState().services) {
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
  faults.erase(it);
  return error;
}

std::string TextOf(HSZ hsz) {
  auto& strings = TheState().strings;
  auto it = strings.find(hsz);
  return it == strings.end() ? std::string() : automation::FromWindows1252(it->second.ansi);
}

std::int64_t NowTick() { return automation::CurrentClock().TickMillis(); }

}  // namespace platform::ddeml::detail
