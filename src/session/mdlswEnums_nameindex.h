#pragma once
// The entries of a file-name list by the file-name form that query modes 1 to 3 compare (the path
// without its drive, the file name, the base name; trimmed, in upper case), so that a save run's
// queries of its save-as lists find their entry without walking the list once per file. The index
// of a list is read afresh after any change but an append, which it takes in; an entry whose name
// cannot be read leaves every query of that form to the walk, so that answers and errors stay
// those of the walk.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/automation/Variant.h"
#include "session/mdlswEnums_state.h"

namespace nrvsw::detail {

// The file-name form of `path` that a query mode 1 to 3 compares.
std::string NameForm(std::int32_t QueryMode, const std::string& path);
// Whether a list entry's file name (element 2) has the form `wanted`; raises what reading the
// element raises.
bool EntryHasNameForm(const platform::automation::Variant& entry, std::int32_t QueryMode,
                      const std::string& wanted);

// The 1-based position of the first entry whose form is `wanted`; 0 for none; nothing when the
// index cannot answer and the list must be walked.
std::optional<std::int32_t> FindByNameForm(const EnumList& list, std::int32_t QueryMode,
                                           const std::string& wanted);
// Tells the indexes that `item` was just appended to the list.
void NoteFileNameEntryAdded(const EnumList& list, const platform::automation::Variant& item);

}  // namespace nrvsw::detail
