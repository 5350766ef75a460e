#pragma once
// Lists: one-dimensional variant arrays with lower bound 0, grown one element at a time. Resetting
// a variable, appending, joining, the deep comparison of two values, the search in a list and the
// checked access by index. None of these raises: errors go to the central error handler.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// Resets a variable to its unset state: an object to Nothing, a scalar to Empty, an array to an
// undimensioned array of its element type.
void UnInit(platform::automation::Variant& variable, const std::string& callerName = {});

// Appends the item to the list (Empty, Missing, Null or an array without elements become a
// one-element list). A list that holds a scalar is left as it is.
void AddItemToArray(platform::automation::Variant& list, const platform::automation::Variant& item);

// A new zero-based list of the elements of both arrays in order; Empty when neither has elements.
platform::automation::Variant JoinArrays(const platform::automation::Variant& first,
                                         const platform::automation::Variant& second);

// True when both values have the same type and are equal; arrays element by element with equal
// bounds. Strings by the flags: IgnoreCase compares upper-cased texts, InStrCompare asks whether
// the first occurs in the second (InvertedCompare: the second in the first).
bool FullVarCompare(const platform::automation::Variant& first,
                    const platform::automation::Variant& second, std::int32_t Level,
                    bool IgnoreCase, bool InStrCompare, bool InvertedCompare);

// Searches the item in the list by FullVarCompare; ItemIndex is the first match's index, -1 when
// there is none.
bool IsItemInArray(const platform::automation::Variant& item,
                   const platform::automation::Variant& list, std::int32_t& ItemIndex,
                   bool IgnoreCase, bool InStrCompare, bool InvertedCompare);

// The element at the absolute index; Null (and an "Index out of range!" line) for an index outside
// the bounds; Empty when the list is no array with elements.
platform::automation::Variant GetArrayItem(const platform::automation::Variant& list,
                                           std::int32_t ItemIndex);

}  // namespace nrvsw
