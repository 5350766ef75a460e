/*
 * Holds the module's lists in one table and turns a name, for some lists together with an index,
 * into a pointer to the slot. All slots are created with the table and start out null, so a known
 * name always resolves, even while its list is absent. Callers work on the slot itself, and a list
 * they set or clear there is what the next lookup finds.
 */
#include "session/mdlswEnums_state.h"

#include <array>
#include <map>

#include "foundation/ProcScope.h"
#include "platform/automation/Error.h"
#include "session/SessionApp.h"

namespace nrvsw::detail {

namespace {

constexpr const char* kSaveAsLists[] = {"SavedAsFiles", "SavedAsNewFiles", "SavedAsCopyFiles",
                                        "SavedAsFailedFiles", "SavedAsCopyFailedFiles"};
constexpr const char* kOtherLists[] = {"ExtRefsTempEnum", kReplacedReferences, "KnownDocStructures",
                                       "KnownDocuments",  "KnownLibraryParts", "KnownConfigs"};
constexpr const char* kPerTypeLists[] = {"PullDownMenus", "PopUpMenus", "ToolBars"};
constexpr std::int32_t kDocTypes = 4;

struct EnumTable {
  std::map<std::string, EnumList> single;
  std::map<std::string, std::array<EnumList, kDocTypes>> perType;

  EnumTable() {
    // Indexing the map with a new name creates the slot with a null list.
    for (const char* name : kSaveAsLists) single[name];
    for (const char* name : kOtherLists) single[name];
    for (const char* name : kPerTypeLists) perType[name];
  }
};

EnumTable& Enums() {
  static auto* table = new EnumTable();  // lives as long as the library
  return *table;
}

}  // namespace

EnumList* ResolveEnum(const std::string& EnumName, std::int32_t index) {
  auto& table = Enums();
  // These lists ignore the index, so KnownConfigs with 99 still resolves. Using find keeps an
  // unknown name from adding a slot.
  if (auto it = table.single.find(EnumName); it != table.single.end()) return &it->second;
  auto it = table.perType.find(EnumName);
  if (it == table.perType.end()) return nullptr;
  // ToolBars accepts 0 to 3; 4 raises instead of reading past the array.
  if (index < 0 || index >= kDocTypes) {
    platform::automation::Raise(platform::automation::err::kSubscriptOutOfRange);
  }
  return &it->second[static_cast<std::size_t>(index)];
}

bool IsSaveAsList(const std::string& EnumName) {
  for (const char* name : kSaveAsLists) {
    if (EnumName == name) return true;
  }
  return false;
}

bool IsFileNameList(const std::string& EnumName) {
  return IsSaveAsList(EnumName) || EnumName == "ExtRefsTempEnum";
}

// This replaces the slots too, so a pointer from an earlier ResolveEnum must not be used
// afterwards.
void ResetEnums() { Enums() = EnumTable(); }

void LogEnumRequest(const std::string& ProcName, const std::string& Msg) {
  AppLogChannel().logMsg(kEnumLogLevel, Msg, kEnumsModule, ProcName);
}

void LogUnknownEnum(const std::string& ProcName, const std::string& EnumName) {
  LogEnumRequest(ProcName, SessionApp().Text(294) + " " + EnumName);
}

}  // namespace nrvsw::detail
