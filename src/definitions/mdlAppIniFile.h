#pragma once
// The definition files: reading one file into sections, items and key levels; selecting items by
// key patterns and joining them by common keys; converting files of older versions into the two
// current files.
//
// Shapes (all zero-based variant arrays):
//   DefsByLines  one element per requested section name: Empty, or ("DefSection", name) followed by
//                the section's (key text, value text) pairs in file order
//   Defs         the DefItems of one section in file order, or Empty
//   DefItem      one KeyItem per key level (1 to 3) followed by the value
//   KeyItem      the level's name, or (name, qualifier)
//   group        a joined DefItem: the common KeyItem followed by its children
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// The version of the definition files this system reads and writes.
inline constexpr double CurrentDefsVersion = 2.1;
// The latest version that the conversion takes; files of a later version below the current one are
// not converted.
inline constexpr double LastConvertibleDefsVersion = 1.9;

// ---- Reading -------------------------------------------------------------------------------

// Reads the requested sections of one file. DefsVersion receives the file's version (1.0 without
// a version line). Empty when ReadSections is empty, when the file must be converted (version
// below 2.1) and after a failure.
platform::automation::Variant AppReadFromIniFile(
    const std::string& IniFile, const platform::automation::Variant& ReadSections,
    const platform::automation::Variant& StartIgnoreStrings, double& DefsVersion);
// The Defs of the section SelectedSection of what AppReadFromIniFile read with AllSections.
platform::automation::Variant AppExtractDefs(const platform::automation::Variant& DefsByLines,
                                             const platform::automation::Variant& AllSections,
                                             const std::string& SelectedSection);
// The KeyItem of the first level of a key; NextLevelPos is the position of the "." that ends
// that level, 0 for the last level.
platform::automation::Variant GetKeyItemFromKeyString(const std::string& KeyString,
                                                      std::int32_t& NextLevelPos);
// name(qualifier), or the name alone for an Empty qualifier.
std::string GetKeyStringFromKeyItem(const platform::automation::Variant& Name,
                                    const platform::automation::Variant& Qualifier);

// ---- Selection -----------------------------------------------------------------------------

// The DefItems whose key levels 1 to 3 match the pattern lists (a later item with the same key
// replaces an earlier one), joined by common key and with the main level cut as asked; Empty when
// nothing is selected. Without any pattern only one-level items are selected.
platform::automation::Variant AppGetSpecificDefs(
    const platform::automation::Variant& Defs,
    const platform::automation::Variant& PatternMainKeys = platform::automation::Variant::Missing(),
    const platform::automation::Variant& PatternSubKeys = platform::automation::Variant::Missing(),
    const platform::automation::Variant& PatternSubSubKeys =
        platform::automation::Variant::Missing(),
    bool JoinByCommonKey = false, bool CutMainLevel = false);
// Whether the name equals an entry of the pattern list ignoring case (one trailing "~" of an entry
// removed); an empty list allows every name.
bool IsPatternConform(const std::string& Name, const platform::automation::Variant& Patterns);
// The name of a level (from 1) of a DefItem; Qualifier receives its qualifier or Empty.
std::string GetKeyFromDefsItem(const platform::automation::Variant& DefItem, std::int32_t Level,
                               platform::automation::Variant& Qualifier);
// Whether the list holds an element with the same key levels; Position is its index or -1.
bool IsDefArrayItem(const platform::automation::Variant& List,
                    const platform::automation::Variant& DefItem, std::int32_t& Position);
platform::automation::Variant JoinDefItemsByCommonKey(const platform::automation::Variant& List,
                                                      std::int32_t Start, bool CompareQualifiers);
std::int32_t GetNextItemPos(const std::string& Name, const std::string& Qualifier,
                            const platform::automation::Variant& List, std::int32_t Start,
                            std::int32_t& From, bool CompareQualifiers);
// A copy of the array without the element at Position; Empty for a position outside it.
platform::automation::Variant CutCommonKeyFromDefsArray(const platform::automation::Variant& Array,
                                                        std::int32_t Position);
platform::automation::Variant CutMainLevelFromDefsArray(const platform::automation::Variant& List,
                                                        bool OnlySingleElement,
                                                        bool EmptyForSeveral);
// Takes a joined DefItem apart: True when the item is a group that ends in a ValueDef item;
// otherwise the out-arguments receive the parts of a KeyItem (IsCommonKeyItem) or of a ValueDef
// item.
bool IsParentDefItem(const platform::automation::Variant& Item, platform::automation::Variant& Name,
                     platform::automation::Variant& Qualifier, platform::automation::Variant& Value,
                     bool IsCommonKeyItem);

// ---- Conversion ----------------------------------------------------------------------------

// Converts the old file into the transfer-data and GUI files by the version it was read with
// (below 1.1: both steps; 1.1 to 1.9: the second step). OldDefsFile receives the work-folder path
// when the first step had to write its result there.
bool AppConvertDefFile(std::string& IniDefsFile, std::string& GuiDefsFile,
                       platform::automation::Variant& StartIgnoreStrings, double& IsVersion,
                       std::string& OldDefsFile);
// First step: the file rewritten in place in the 1.1 form (backup beside it first).
bool ConvertDefFile_0_To_1_1(std::string& DefsFile,
                             const platform::automation::Variant& StartIgnoreStrings,
                             double IsVersion);
// Second step: a 1.x file split into the two current files. OriginalBackedUp says that the
// first step of this conversion has already saved the original, so that its backup is kept.
bool ConvertDefFile_1_X_To_2_0(const std::string& IniDefsFile, const std::string& GuiDefsFile,
                               const std::string& OldDefsFile,
                               const platform::automation::Variant& StartIgnoreStrings,
                               double IsVersion, bool OriginalBackedUp = false);

}  // namespace nrvsw
