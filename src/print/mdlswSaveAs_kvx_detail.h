#pragma once
// What the KVX procedures share: module name, placement and hand-over, the publisher lookup.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "dialogs/mdlswSaveAs_module.h"
#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// Hands the call to the other library under `FnName`; true when the other side reports success.
bool HandOverKvx(const std::string& FnName,
                 std::initializer_list<platform::automation::Variant> args);

// The publisher add-in's object from the session's CAD application; Nothing when not loaded.
platform::automation::ObjectRef LookUpKvxPublisher();

// The document's full path when the name is empty and a document is given.
void FillNameFromDoc(const platform::automation::ObjectRef& doc, std::string& name);

}  // namespace nrvsw::detail
