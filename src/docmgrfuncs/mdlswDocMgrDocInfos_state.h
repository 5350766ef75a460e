#pragma once
// What the files of mdlswDocMgrDocInfos share: the module's name, its format dialect and its
// member table.
#include <cstdint>
#include <string_view>

#include "callstring/mdlswDocInfos_formatfuncs.h"

namespace nrvsw::detail {

inline constexpr std::string_view kDocMgrDocInfosModule = "mdlswDocMgrDocInfos";

// Its format tails know no IIf and read their links without lines of their own.
inline constexpr FormatDialect kDocMgrFormat{kDocMgrDocInfosModule, false, false};

// The member table of the Document Manager evaluator.
inline constexpr std::int32_t kDmMethod = 1;
inline constexpr std::int32_t kDmProperty = 2;

// Where a type name leads when its own lookup is done: nowhere, to a fixed type name (always or
// only when the member was not found), or to the document type that the object's GetType answers.
enum class DmFallbackRule { None, Always, OnMiss, ByDocumentType };

struct DmCallStringType;
// The type of that name, compared without regard to case; null for a type name without entries
// that leads nowhere.
const DmCallStringType* FindDmCallStringType(std::string_view name);
// The call type of a member of the type, compared without regard to case; 0 when not listed.
std::int32_t DmMemberCallType(const DmCallStringType& type, std::string_view member);
DmFallbackRule FallbackRuleOf(const DmCallStringType& type);
std::string_view FallbackNameOf(const DmCallStringType& type);

}  // namespace nrvsw::detail
