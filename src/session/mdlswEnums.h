#pragma once
// The named run-time lists of the library: what a save run saved, copied or failed to save, the
// files that processed documents reference, the references still to be replaced, what Norvane
// already knows (documents, library parts, configurations, structures) and the menu, pop-up menu
// and toolbar items of each document type. Other subsystems reach a list by its name (matched with
// case) through the four operations; those that walk a list read it directly (EnumExists,
// EnumCount, EnumItem, EnumItems). A list is absent until its first entry and after a clear, and
// empty when its entries were removed one by one; readers see both states. Keys are trimmed and
// compared without regard to case.
#include <cstdint>
#include <string>
#include <vector>

#include "app/AppSeamsTable.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// How AddToEnum takes the key (or the file names) out of an item.
namespace enum_item {
inline constexpr std::int32_t kByElement0 = 0;         // key element 0
inline constexpr std::int32_t kSaveAsRecord = 1;       // key element 2 (at least 9 elements)
inline constexpr std::int32_t kFilePairs = 2;          // second names of pairs, completed
inline constexpr std::int32_t kFileTriples = 3;        // second names of triples, completed
inline constexpr std::int32_t kFileAndList = 4;        // a name, a list of names, a folder
inline constexpr std::int32_t kFileAndList2 = 5;       // as 4
inline constexpr std::int32_t kReplacedReference = 6;  // no key; equal entries are not added twice
inline constexpr std::int32_t kDocStructure = 7;       // key by Norvane's main version
inline constexpr std::int32_t kKnownFile = 8;          // key element 0
inline constexpr std::int32_t kKnownConfig = 9;        // key element 0 "[" element 1 "]"
inline constexpr std::int32_t kPullDownMenu = 10;      // key element 0 (at least 3 elements)
inline constexpr std::int32_t kPopUpMenu = 11;         // key element 0 (at least 2 elements)
inline constexpr std::int32_t kToolBar = 12;           // key element 0 (at least 5 elements)
}  // namespace enum_item

// What QueryEnum compares.
namespace enum_query {
inline constexpr std::int32_t kByKey = 0;
inline constexpr std::int32_t kByPathWithoutDrive = 1;  // element 2 without its drive
inline constexpr std::int32_t kByFileName = 2;          // file name of element 2
inline constexpr std::int32_t kByBaseName = 3;          // base name of element 2
inline constexpr std::int32_t kFullInfo = 4;            // elements 1 to 3 (ReplacedReferences)
inline constexpr std::int32_t kInfoItem = 5;            // element InfoItem (and SubItem)
}  // namespace enum_query

// Adds the item, or the file names it carries, to the list. Index: the document type 0 to 3 of
// the per-type lists (PullDownMenus, PopUpMenus, ToolBars); ignored by the others.
AppSeams::AddToEnumSignature AddToEnum;
// Removes the entry with that key (used as given); a missing key or an absent list is no error.
AppSeams::RemoveFromEnumSignature RemoveFromEnum;
// Removes every entry and leaves the list absent.
AppSeams::ClearEnumSignature ClearEnum;
// True when an entry matched; Result then holds a copy of it (Empty otherwise). Callers that need
// no info item pass InfoItem 5 and SubItem -1.
bool QueryEnum(const std::string& EnumName, const std::string& Key,
               const platform::automation::Variant& CompareItem,
               platform::automation::Variant& Result, std::int32_t QueryMode, std::int32_t InfoItem,
               std::int32_t SubItem, std::int32_t index);

// Direct reads of one list. An unknown name raises 5, a per-type index outside 0 to 3 raises 9.
bool EnumExists(const std::string& EnumName, std::int32_t index = 0);
// 0 for an absent list.
std::int32_t EnumCount(const std::string& EnumName, std::int32_t index = 0);
// The entry at a position 1 to count; 91 for an absent list, 9 for a position outside.
platform::automation::Variant EnumItem(const std::string& EnumName, std::int32_t Position,
                                       std::int32_t index = 0);
// The entries in order, as they stand now: adding to the list while walking them leaves the walk
// as it was. Empty for an absent list.
std::vector<platform::automation::Variant> EnumItems(const std::string& EnumName,
                                                     std::int32_t index = 0);

}  // namespace nrvsw
