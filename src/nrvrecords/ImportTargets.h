#pragma once
// What every property transfer into Norvane shares, whether the document is open in SolidWorks or
// read through the Document Manager: the record a pass writes for the definitions' object type,
// and the receiver of each target kind (0 EnvVar, 1 Field, 2 PartField, 3 CallProc).
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// A record key as text: a missing or Null key counts as empty.
std::string ImportKeyText(const platform::automation::Variant& Key);

// The record key a pass writes for the object type (0 engineering document, 1 document
// configuration, 2 standard part, 3 standard-part configuration, -1 decided here and written back
// into ObjectType): "" when the pass sends nothing. Types 1 and 3 need a configuration record of
// its own; 0 and 1 refuse a library part, 2 and 3 any other file. DocKeyRefused: a configuration
// pass that must not fall back on the document's record, where -1 stays undecided.
std::string ImportRecordKey(std::int32_t& ObjectType, bool IsLibraryPart, const std::string& DocKey,
                            const std::string& ConfigKey, bool DocKeyRefused);

// The folder type of the record writes: standard parts for a library part, else engineering
// documents.
std::int32_t ImportFolderType(bool IsLibraryPart);

// Hands the pair list to the receiver of the target kind; nothing for another kind.
void SendImportPairs(std::int32_t TargetKind, const platform::automation::Variant& Pairs,
                     const std::string& RecordKey, std::int32_t FolderType);

}  // namespace nrvsw
