/*
 * Keeps the active objects in one process-wide list, in order of registration. Registering appends
 * an entry that holds a reference and hands out a cookie; revoking removes the entry by that
 * cookie. Lookups resolve the class through the class registry, then scan the list.
 */
#include "platform/com/RunningObjects.h"

#include <algorithm>
#include <vector>

#include "platform/automation/Error.h"
#include "platform/com/ClassRegistry.h"

namespace platform::com {

namespace {

struct Entry {
  std::uint32_t cookie;
  automation::Guid clsid;
  automation::ObjectRef object;
};

struct Table {
  std::vector<Entry> entries;
  std::uint32_t nextCookie = 1;
};

Table& TheTable() {
  static auto* table = new Table();  // a platform singleton, never destroyed
  return *table;
}

}  // namespace

std::uint32_t RegisterActiveObject(const automation::Guid& clsid, automation::ObjectRef object) {
  if (!object) automation::Raise(automation::err::kObjectVariableNotSet);
  auto& table = TheTable();
  // A reset leaves the counter alone: after cookies 1 and 2 and a reset, the next is 3, so cookie
  // 1 does not match it.
  std::uint32_t cookie = table.nextCookie++;
  table.entries.push_back(Entry{cookie, clsid, std::move(object)});
  return cookie;
}

bool RevokeActiveObject(std::uint32_t cookie) {
  auto& entries = TheTable().entries;
  auto it = std::find_if(entries.begin(), entries.end(),
                         [cookie](const Entry& e) { return e.cookie == cookie; });
  if (it == entries.end()) return false;
  // Released after the table is consistent again: the last reference may run clean-up.
  Entry gone = std::move(*it);
  entries.erase(it);
  return true;
}

automation::ObjectRef FindActiveObject(const automation::Guid& clsid) {
  const auto& entries = TheTable().entries;
  // Newest first: of cookies 1 and 2 for one class, 2 is found until it is revoked, then 1 again.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if (it->clsid == clsid) return it->object;
  return nullptr;
}

automation::ObjectRef GetActiveObject(std::string_view progIdOrClsid) {
  auto clsid = ResolveClass(progIdOrClsid);
  if (!clsid) automation::Raise(automation::err::kCannotCreateObject);
  auto object = FindActiveObject(*clsid);
  if (!object) automation::Raise(automation::err::kCannotCreateObject);
  return object;
}

int ActiveObjectCount() { return static_cast<int>(TheTable().entries.size()); }

void ResetRunningObjects() {
  // The references are released when this local goes out of scope, with the table already empty
  // for clean-up that calls back here.
  std::vector<Entry> gone;
  gone.swap(TheTable().entries);
}

}  // namespace platform::com
