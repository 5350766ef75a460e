#pragma once
// What the property readers and writers of mdlswDocInfos share.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "callstring/mdlswDocInfos_module.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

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

// --- what the CAD-side and the Document Manager property writers decide alike. Each module shows
// its warnings under its own name and the name of the procedure that decides.

// Who shows a warning: module and procedure, as the message box names them.
struct WarningOrigin {
  std::string module;
  std::string proc;
};

// Custom property types.
inline constexpr std::int32_t kCustomInfoUnknown = 0;
inline constexpr std::int32_t kCustomInfoNumber = 3;
inline constexpr std::int32_t kCustomInfoYesOrNo = 11;
inline constexpr std::int32_t kCustomInfoText = 30;
inline constexpr std::int32_t kCustomInfoDate = 64;

// One wanted custom entry, as its pairs give it.
struct WantedCustomInfo {
  std::string name;
  std::string newName;
  std::string typeText;
  std::string value;
  bool remove = false;
};

// The type number of a type text: empty is text, a number is itself, else one of the type
// keywords (case counts); nothing for a text that names no type (the entry is skipped).
std::optional<std::int32_t> CustomInfoTypeOf(const std::string& typeText);

// The value as its type stores it. A date, number or yes-or-no value left empty takes the type's
// default, after a warning; an invalid one is refused with a warning (nothing), so that the
// property keeps what it holds. Other types take the value as it is.
std::optional<std::string> TypedCustomValue(std::int32_t type, const std::string& value,
                                            const std::string& name, const WarningOrigin& origin);

// A custom property of a reading taken before the first entry: triples (name, type, value).
struct HeldCustomInfo {
  std::int32_t type;
  std::string value;
};
// The first triple named exactly so; nothing when there is none (or no reading).
std::optional<HeldCustomInfo> FindCustomInfo(const platform::automation::Variant& held,
                                             const std::string& name);

// The changes one call decides, applied after its last entry: removals, additions, overwrites.
struct CustomChangeLists {
  WarningOrigin origin;
  std::vector<platform::automation::Variant> removals, additions, overwrites;

  void Remove(const std::string& name);
  void Add(const std::string& name, std::int32_t type, const std::string& value);
  // The wanted value against a property held: an overwrite when the value differs. False for a
  // property of another type, which keeps its value (the user is told).
  bool Overwrite(const HeldCustomInfo& now, const std::string& name, std::int32_t type,
                 const std::string& value);
  void WarnOtherType(const std::string& name) const;
};

// The current value of the summary field named exactly so, in a reading of (name, value) pairs;
// nothing for a name that is no field.
std::optional<std::string> FindSummaryValue(const platform::automation::Variant& fields,
                                            const std::string& name);
void WarnNoSuchSummaryField(const std::string& name, const WarningOrigin& origin);

// The index of a summary field: a Long as it is, a text by the field's name, enumerator name or
// index in decimal (case counts); -1 for anything else.
std::int32_t SummaryFieldIndex(const platform::automation::Variant& key);
// Whether the field of that index is written (0 to 4); any other is refused with a warning that
// the module's OverWriteSummaryInfo shows.
bool IsWritableSummaryField(std::int32_t index, const std::string& module);

}  // namespace nrvsw::detail
