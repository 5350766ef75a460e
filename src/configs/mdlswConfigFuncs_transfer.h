#pragma once
// What the configuration transfer to Norvane shares: the family array and the change entry, the
// document's record key, the persistent identifier of a new configuration record, the values the
// definitions send for it, the error-level lines and the hand-over to the other library.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/automation/Variant.h"

namespace nrvsw::detail {

// The family array: the header (document key, registered file name, Long 0), then one element
// per configuration (configuration key, old name, new name[, parent name]).
platform::automation::Variant NewFamily(const std::string& DocORXKEY,
                                        const std::string& ConfigsFullFileName);
void AddFamilyElement(platform::automation::Variant& Family,
                      const std::vector<std::string>& element);
// Field `field` of family element `index` (0 is the header) as text.
std::string FamilyField(const platform::automation::Variant& Family, std::int32_t index,
                        std::int32_t field);

// The record key of a document file ("" when Norvane does not know it): a library part's among
// the standard parts (by its definition-based name when it has one), else the file's own.
struct FamilyDocRecord {
  std::string key;
  bool isLibraryPart = false;
  bool docWasOpen = false;
};
// Without `withKey` only the library-part test is made (the caller knows the key).
FamilyDocRecord FindDocRecord(const std::string& FullFileName,
                              const platform::automation::ObjectRef& Document, bool withKey = true);

// A new configuration record: the active configuration's persistent identifier goes into the
// file Norvane names for the record (none named, nothing written).
void WriteConfigPersistentId(const platform::automation::ObjectRef& Document,
                             const std::string& ConfigORXKEY);
// A new configuration record: the environment variables, fields, linked-part fields and
// procedure calls the transfer definitions take from the configuration.
void SendConfigSetKeyExports(const platform::automation::ObjectRef& Document,
                             const std::string& DocFullName, const std::string& ConfigName,
                             const FamilyDocRecord& record, const std::string& ConfigORXKEY,
                             bool DocWasOpenBefore);
// Norvane's values into the configuration's properties.
void UpdateConfigFromRecord(const platform::automation::ObjectRef& Document,
                            const std::string& DocFullName, const std::string& ConfigName,
                            const std::string& ConfigORXKEY, bool DocWasOpenBefore);

// The document's path name; "" without a document.
std::string DocPathName(const platform::automation::ObjectRef& Document);
// Hands the call to the other library with the arguments as a zero-based array; true when it
// answers 0.
bool ForwardConfigFunc(const std::string& FnName, std::vector<platform::automation::Variant> args,
                       const platform::automation::ObjectRef& Document);
// A line of the error level (always written).
void LogConfigError(const char* procName, const std::string& message);
// Shows a configuration by name, whether or not Norvane handles it.
bool ShowConfigByName(const std::string& name, const platform::automation::ObjectRef& Document);

}  // namespace nrvsw::detail
