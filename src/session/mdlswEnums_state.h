#pragma once
// The lists of mdlswEnums and the resolution of a list name to one of them.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Collection.h"

namespace nrvsw::detail {

inline constexpr char kEnumsModule[] = "mdlswEnums";
inline constexpr std::int32_t kEnumLogLevel = 256;

// A list; null while it is absent.
using EnumList = std::shared_ptr<platform::automation::Collection>;

// The list that a name stands for (the per-type ones by index; an index outside 0 to 3 raises 9);
// null for a name that is none of the fourteen.
EnumList* ResolveEnum(const std::string& EnumName, std::int32_t index);

// The five lists of save-as records.
bool IsSaveAsList(const std::string& EnumName);
// The lists whose entries carry a full file name: the save-as lists and ExtRefsTempEnum.
bool IsFileNameList(const std::string& EnumName);
// The one list without keys.
inline constexpr const char* kReplacedReferences = "ReplacedReferences";

// Every list absent again, as when the library is loaded.
void ResetEnums();

// The log line of a request that the list cannot serve.
void LogEnumRequest(const std::string& ProcName, const std::string& Msg);
// The log line of a name that is none of the lists.
void LogUnknownEnum(const std::string& ProcName, const std::string& EnumName);

// The internal operations on one list.
void AddToEnum2(EnumList& list, const std::string& EnumName, std::int32_t ItemKind,
                const platform::automation::Variant& Item, bool Replace);
void AddItemToEnum(EnumList& list, const std::string& EnumName,
                   const platform::automation::Variant& Item, const std::string& Key, bool Replace,
                   const platform::automation::Variant& CompareItem, std::int32_t AddMode);
bool QueryEnum2(const EnumList& list, const std::string& EnumName, const std::string& Key,
                const platform::automation::Variant& CompareItem,
                platform::automation::Variant& Result, std::int32_t QueryMode,
                std::int32_t InfoItem, std::int32_t SubItem);
void ClearEnum2(EnumList& list);

}  // namespace nrvsw::detail
