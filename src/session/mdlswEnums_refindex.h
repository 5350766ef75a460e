#pragma once
// The entries of ReplacedReferences by what a full-info query compares (elements 1 to 3, trimmed,
// in upper case), so that the repeat check of every added reference finds its entry without
// walking the list: a save-as run adds one entry per replaced reference, and the walk made the run
// grow with the square of its size. The index belongs to one list and the count it has seen;
// another list or another count makes it read the list afresh. An entry it cannot read leaves
// every query to the walk, so that answers and errors stay those of the walk.
#include <cstdint>
#include <optional>

#include "platform/automation/Variant.h"
#include "session/mdlswEnums_state.h"

namespace nrvsw::detail {

// The 1-based position of the first entry that equals `compare` as the full-info query compares;
// 0 for none; nothing when the index cannot answer and the list must be walked.
std::optional<std::int32_t> FindReplacedReference(const EnumList& list,
                                                  const platform::automation::Variant& compare);
// Tells the index that `item` was added at the end of the list.
void NoteReplacedReferenceAdded(const EnumList& list, const platform::automation::Variant& item);

}  // namespace nrvsw::detail
