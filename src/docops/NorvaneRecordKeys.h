// Norvane's record keys of a file being opened, as the opening of SolidWorks documents and of
// Document Manager files both look them up.
#pragma once

#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// Looks the file and one of its configurations up in Norvane; false when Norvane knows the file
// not. The keys come back empty where Norvane keeps none; the library-part flag, the document and
// its earlier state and the definition-based name come back as EDM_IsKnown leaves them.
bool FindNorvaneRecordKeys(const std::string& FullFileName, const std::string& Config,
                           bool& IsLibraryPart, platform::automation::ObjectRef& Document,
                           bool& WasOpen, std::string& DefBasedFullName, std::string& DocKey,
                           std::string& ConfigKey);

// The log text for a configuration that Norvane keeps no record key for.
std::string MissingConfigKeyText(const std::string& Config, std::int32_t DocType,
                                 const std::string& FileName);

}  // namespace nrvsw::detail
