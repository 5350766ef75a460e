#pragma once
// The names of host folders, folded for case, so that finding a name without regard to case costs
// one look-up instead of a read of the whole folder. The kernel's change notices for each indexed
// folder keep its index right whoever changes the folder: the disk's own writes, renames and
// deletes, and a test or fixture writing the host folder directly.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::win::detail {

// What an indexed entry is, as far as the folder's listing and change notices tell it.
enum class EntryKind {
  Unknown,  // not told: ask the host
  Directory,
  Link,   // a symbolic link (wherever it leads)
  Other,  // a file, or anything else that is no folder and no link
};

// What the index knows of a name in a folder.
enum class FolderLookup {
  Found,    // `name` holds the entry's name in its stored case
  Missing,  // the folder has no such entry
  Unknown,  // the folder cannot be indexed (not a folder, no notices to be had): read it instead
};

// Applies the change notices that came since the last call. A walk down a path calls it once and
// then looks its names up: nothing it does itself changes the folders on the way.
void RefreshFolderIndexes();

// Finds `name` among the entries of `folder` without regard to case, an entry of exactly that name
// first. `name` is a single name (no separators, not "." or "..").
// With Found, `kind` tells what the entry is where the index knows it.
FolderLookup FindInFolderIndex(const std::filesystem::path& folder, std::string_view name,
                               std::string& found, EntryKind& kind);

// Forgets every index (the machine is reset); the next look-up reads the folders afresh.
void ClearFolderIndexes();

}  // namespace platform::win::detail
