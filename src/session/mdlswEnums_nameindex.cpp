/*
 * Answers file-name queries from hash maps that lead from a normalised name to the first position
 * holding it. Each live list gets one index, found by the identity of its collection, with a
 * separate map per query mode that is filled at the first query of that mode. The list's revision
 * and count decide whether an index still fits: a query drops an outdated one, and a noted append
 * extends it. NoteFileNameEntryAdded therefore has to follow each append directly, or the next
 * query reads the list again.
 */
#include "session/mdlswEnums_nameindex.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/mdlCommonHelperFuncs.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Collection.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Strings.h"
#include "session/mdlswEnums.h"

namespace nrvsw::detail {

using platform::automation::Collection;
using platform::automation::Variant;

namespace {

constexpr std::size_t kForms = 3;  // query modes 1 to 3

bool Reaches2(const Variant& entry) {
  return entry.IsArray() && entry.AsArray().IsDimensioned() && entry.AsArray().UBound() >= 2;
}

// Fills `form` with the entry's form; false for an entry that no query of the form can match.
bool FormOf(const Variant& entry, std::int32_t QueryMode, std::string& form) {
  if (!Reaches2(entry)) return false;
  form = NameForm(QueryMode,
                  platform::automation::Trim(platform::automation::CStr(entry.AsArray().At(2))));
  return true;
}

struct FormIndex {
  bool built = false;
  bool usable = false;
  std::unordered_map<std::string, std::int32_t> firstPosition;
};

// The weak pointer keeps no list alive, and the revision and count are those of the list when the
// index last matched it.
struct ListIndex {
  std::weak_ptr<Collection> list;
  std::uint64_t revision = 0;
  std::int32_t count = 0;
  std::array<FormIndex, kForms> forms;
};

std::vector<ListIndex>& Indexes() {
  static std::vector<ListIndex> indexes;
  return indexes;
}

// Takes the entry at `position` into the form's index; an entry that cannot be read makes the
// index unusable.
void Take(FormIndex& form, std::int32_t QueryMode, const Variant& entry, std::int32_t position) {
  if (!form.usable) return;
  try {
    std::string key;
    // emplace leaves an existing key alone, so of two entries with the same name at 2 and 5 the
    // index keeps 2, as a walk from the front would.
    if (FormOf(entry, QueryMode, key)) form.firstPosition.emplace(std::move(key), position);
  } catch (...) {
    form.usable = false;
    form.firstPosition.clear();
  }
}

ListIndex& IndexOf(const EnumList& list) {
  auto& indexes = Indexes();
  std::erase_if(indexes, [](const ListIndex& index) { return index.list.expired(); });
  for (ListIndex& index : indexes) {
    if (index.list.lock() == list) return index;
  }
  // One less than the current revision can never equal it, so FindByNameForm fills in a new index
  // before using it.
  indexes.push_back(ListIndex{list, list->Revision() - 1, 0, {}});
  return indexes.back();
}

}  // namespace

std::string NameForm(std::int32_t QueryMode, const std::string& path) {
  using platform::automation::UCase;
  switch (QueryMode) {
    case enum_query::kByPathWithoutDrive: return UCase(CutDriveFromPath(path));
    case enum_query::kByFileName: return UCase(GetFileName(path));
    default: return UCase(GetFileBaseName(GetFileName(path)));
  }
}

bool EntryHasNameForm(const Variant& entry, std::int32_t QueryMode, const std::string& wanted) {
  std::string form;
  return FormOf(entry, QueryMode, form) && form == wanted;
}

std::optional<std::int32_t> FindByNameForm(const EnumList& list, std::int32_t QueryMode,
                                           const std::string& wanted) {
  // The mode also picks the array slot below (1 to 3 become 0 to 2), so the range has to be
  // checked first.
  if (!list || QueryMode < 1 || QueryMode > static_cast<std::int32_t>(kForms)) return std::nullopt;
  ListIndex& index = IndexOf(list);
  if (index.revision != list->Revision()) {
    index = ListIndex{list, list->Revision(), list->Count(), {}};
  }
  FormIndex& form = index.forms[static_cast<std::size_t>(QueryMode - 1)];
  if (!form.built) {
    form = FormIndex{true, true, {}};
    // Read in place: the items are not copied (a save-as record holds several arrays).
    std::int32_t position = 0;
    list->FindItem([&](const Variant& entry) {
      Take(form, QueryMode, entry, ++position);
      // Answering false keeps FindItem going, so the lambda sees every entry and the position
      // stays in step.
      return false;
    });
  }
  if (!form.usable) return std::nullopt;
  const auto found = form.firstPosition.find(wanted);
  // 0 is a definite "not in the list"; only nullopt sends the caller to the walk.
  return found == form.firstPosition.end() ? 0 : found->second;
}

void NoteFileNameEntryAdded(const EnumList& list, const Variant& item) {
  if (!list) return;
  for (ListIndex& index : Indexes()) {
    if (index.list.lock() != list) continue;
    // Both must have grown by exactly one, say revision 7 to 8 and count 4 to 5. Otherwise
    // something else changed too, and the index stays outdated for the next query to replace.
    if (index.revision + 1 != list->Revision() || index.count + 1 != list->Count()) return;
    index.revision = list->Revision();
    index.count = list->Count();
    for (std::size_t i = 0; i < kForms; ++i) {
      // Forms not yet built are left out, since their first query reads the whole list, this entry
      // included.
      if (index.forms[i].built)
        Take(index.forms[i], static_cast<std::int32_t>(i + 1), item, index.count);
    }
    return;
  }
}

}  // namespace nrvsw::detail
