#pragma once
// What the single-document save and the library-part registration share: the short name of a
// file, the values of the transfer definitions for a new record, and the record's dialog style
// and new-version condition.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// The target types of the transfer definitions' values.
inline constexpr std::int32_t kTargetEnvVar = 0;
inline constexpr std::int32_t kTargetField = 1;
inline constexpr std::int32_t kTargetPartField = 2;
inline constexpr std::int32_t kTargetCallProc = 3;

// The object types of the transfer definitions a new record takes: a document, a library part.
inline constexpr std::int32_t kObjectDocument = 0;
inline constexpr std::int32_t kObjectLibraryPart = 2;

// Element n of the file-name parts, empty when they are no array or too short.
std::string FileNamePart(const platform::automation::Variant& FileNameParts, std::int32_t n);

// The component name without instance number and component path, else the base name (element 3
// of FileNameParts).
std::string ShortNameOf(const std::string& ComponentName,
                        const platform::automation::Variant& FileNameParts);

// The [target, value] pairs that the definitions of action 0 send for one target type.
platform::automation::Variant DefinitionValues(platform::automation::ObjectRef& Document,
                                               const std::string& FileName, std::int32_t ObjectType,
                                               std::int32_t TargetType,
                                               const platform::automation::Variant& Defaults,
                                               bool& DocWasOpen);

// Sets the environment variables and runs the procedure calls of the definitions before a record
// is made (no record key yet).
void SendPreRecordValues(platform::automation::ObjectRef& Document, const std::string& FileName,
                         std::int32_t ObjectType, std::int32_t Folder, bool& DocWasOpen);

// Writes the definitions' part-record values into the part record linked to the record.
void WriteLinkedPartValues(platform::automation::ObjectRef& Document, const std::string& FileName,
                           std::int32_t ObjectType, const std::string& ORXKEY, std::int32_t Folder,
                           bool& DocWasOpen);

// The original's name with "_" and its creation date number (read into CreateDateNumber); empty
// when the name or the date is empty.
std::string ExtendedOrigFileName(const std::string& OrigFileName, std::string& CreateDateNumber);

// A configuration value as a number; an empty or Null answer counts as 0.
std::int32_t ConfigNumber(const platform::automation::Variant& value);

// True when Norvane registers all configurations of a new record (AutomaticConfigImport).
bool AutomaticConfigImport(const std::string& ORXKEY);

// The dialog style of Norvane's record functions by its extended version: modeless up to 521,
// above it modal, or no dialog when the silent key (read only then) says so; NoDialog receives it.
std::int32_t RecordDialogStyle(std::int32_t XVersion, const std::function<bool()>& silentKey,
                               bool& NoDialog);

// Whether a new version of the record of OrigFileName may be made by the condition "expression
// = value, value, ...": the expression's field value of the record must equal one of the values
// exactly. An empty condition, expression or value list allows it; a condition without "="
// raises error 5.
bool NewVersionConditionMet(const std::string& Condition, const std::string& OrigFileName);

}  // namespace nrvsw::detail
