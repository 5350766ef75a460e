#pragma once
// The property readers of mdlswDocInfos: the custom properties of a document or of one of its
// configurations (evaluated, or as entered) and its ten summary fields. They write no log lines;
// errors go to the central error handler and never reach the caller.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// One custom property as text; Empty for an empty value, Null when it cannot be read (the user is
// told). InfoType receives the property's type; without a document it stays as passed. An empty
// Config reads the document's own properties.
platform::automation::Variant SW_ReadCustomInfo(const platform::automation::ObjectRef& Model,
                                                const std::string& InfoKey, std::int32_t& InfoType,
                                                const std::string& Config, bool Evaluated);
// Every custom property as [name, type, value], with the bounds of the document's name list;
// Empty without a CAD session, a document or properties, Null after an error.
platform::automation::Variant ReadCustomInfos(const platform::automation::ObjectRef& Model,
                                              const std::string& Config, bool Evaluated);
// The summary fields 0 to 9 as [name, text]; Empty without a CAD session or a document, Null
// after an error.
platform::automation::Variant ReadSummaryInfos(const platform::automation::ObjectRef& Model);

// Fills the session's slots of the readers; the library does so when it loads.
void InstallPropertyReaders();

}  // namespace nrvsw
