#pragma once
// What the property readers and writers of mdlswDocInfos share.
#include <array>
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

inline constexpr const char* kPropsModule = "mdlswDocInfos";

// The summary fields by index.
inline constexpr std::array<const char*, 10> kSummaryFieldNames = {
    "Title",   "Subject",    "Author",   "Keywords",    "Comment",
    "SavedBy", "CreateDate", "SaveDate", "CreateDate2", "SaveDate2"};

// A name or value between double quotes, as warnings and update-log lines show it.
inline std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Whether the session holds SolidWorks' application object.
bool HasCadSession();

// The open document of the file through the session's OpenDoc: invisible, activated, its
// configuration chosen, never opened anew or updated. Nothing when the file is not open.
platform::automation::ObjectRef TakeOpenDocument(const std::string& DocFullName,
                                                 const std::string& Config, std::int32_t Options,
                                                 bool& WasOpenBefore, bool& WasVisibleBefore);

// The name a document goes by: its full path, or its title while it was never saved.
std::string PathOrTitle(const platform::automation::ObjectRef& doc);

// --- the wanted entries of the list writers: a head pair (keyword, name), then (key, value) pairs

// Element n of a list, counted from its lower bound.
const platform::automation::Variant& Nth(const platform::automation::Variant& list, std::int32_t n);
// The number of elements of a list; 0 for anything else.
std::size_t Count(const platform::automation::Variant& list);
// The name that an entry's head gives when the entry has two elements or more and its head's
// keyword is `keyword` (case ignored); "" otherwise. A head of fewer than two elements raises.
std::string EntryName(const platform::automation::Variant& entry, const char* keyword);
// Whether a pair's key is `key`, case ignored.
bool HasKey(const platform::automation::Variant& pair, const char* key);

}  // namespace nrvsw::detail
