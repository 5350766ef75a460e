#pragma once
// The one mechanism by which a lower layer calls code above it: a seam table. A table is a struct
// of plain std::function entries, owned by the lower folder that calls through it, declared in one
// header of that folder and reached through its The...() accessor. The library's start
// (InstallSharedClasses and each deliverable's start) fills every entry the library uses; tests
// put doubles in single entries through nrvtest::RestoreOnExit. An empty entry raises
// error 438 naming it, as a member the object does not offer.
//
// At the end of the library's start CheckSeamsFilled (src/library_load.h) lists each table's
// entries (SeamEntries below) and reports every empty one that is not among the table's
// deliberate empties.
#include <functional>
#include <string>
#include <vector>

namespace nrvsw {

// One entry of a seam table as the start's check sees it.
struct SeamEntry {
  const char* name;
  bool filled;
};

namespace detail {
[[noreturn]] void RaiseEmptySeam(const char* entry);
}  // namespace detail

// The procedure of a filled entry; error 438 naming the entry for an empty one.
template <typename F>
const F& Seam(const F& entry, const char* name) {
  if (!entry) detail::RaiseEmptySeam(name);
  return entry;
}

}  // namespace nrvsw
