#pragma once
// What the printing procedures of mdlswDocMainFuncs share: the module name and the log of
// hidden messages.
#include <cstdint>
#include <string>

#include "docops/mdlswDocMainFuncs_module.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// The context a document is handed to the other library in.
inline constexpr std::int32_t kEngineeringDocument = 5;

// Whether hidden messages (level 32) are being logged.
bool NeedHiddenLog();
// Writes a hidden message under the module and the procedure's name.
void LogHidden(const std::string& message, const std::string& procName);

// Missing, Empty, Null or an array without elements: the caller gave no list.
bool NoList(const platform::automation::Variant& list);

// The name a document is handed to the other library by: its full path, or its title when unsaved.
std::string HandOverName(const platform::automation::ObjectRef& doc);

// An object variant that is not Nothing.
inline bool IsSomething(const platform::automation::Variant& object) {
  return object.IsObject() && !object.IsNothing();
}

}  // namespace nrvsw::detail
