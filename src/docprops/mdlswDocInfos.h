#pragma once
// The property procedures of mdlswDocInfos: reading and writing the custom properties of a
// document or of one of its configurations and its ten summary fields, and applying Norvane's
// update definitions to an open document. The readers, writers and primitives write no log lines;
// errors go to the central error handler and never reach the caller.
#include <cstdint>
#include <string>

#include "configs/ConfigsSeams.h"
#include "platform/automation/Variant.h"
#include "session/PropertyAndComponentProcs.h"
#include "session/PropertyAndComponentSeams.h"

namespace nrvsw {

// One custom property as text; Empty for an empty value, Null when it cannot be read (the user is
// told). InfoType receives the property's type; without a document it stays as passed. An empty
// Config reads the document's own properties.
PropertyAndComponentSeams::SW_ReadCustomInfoSignature SW_ReadCustomInfo;
// Every custom property as [name, type, value], with the bounds of the document's name list;
// Empty without a CAD session, a document or properties, Null after an error.
PropertyAndComponentSeams::ReadCustomInfosSignature ReadCustomInfos;

// --- writers

// Sets one custom property. A missing one is added only with OnWriteCreateNewInfo; one of another
// type is written as it is, replaced (OnWriteReplaceType) or left alone with a warning
// (OnWriteCompareType). An InfoType of 0 becomes the text type 30, also in the caller's variable.
PropertyAndComponentSeams::WriteCustomInfoSignature WriteCustomInfo;
// Brings summary fields to the wanted values of the entries (("SummaryInfo", field), ("Value",
// value)); only fields whose value differs are written. True when a field was changed.
PropertyAndComponentSeams::WriteSummaryInfosSignature WriteSummaryInfos;
// Brings the custom properties of the document (empty Config) or a configuration to the wanted
// entries (("CustomInfo", name), then pairs "Type", "Value", "Delete", "Rename"): removals, then
// additions, then overwrites, decided against one reading of the current properties. True when a
// property was changed.
PropertyAndComponentSeams::WriteCustomInfosSignature WriteCustomInfos;

// --- primitives of the writers: one change each, a list of changes each with its update-log
// line (LogFileNr above 0). False without a CAD session or a document.

bool OverWriteSummaryInfo(const platform::automation::ObjectRef& Model,
                          const platform::automation::Variant& InfoKey,
                          const std::string& InfoValue, bool Silent);
bool OverWriteSummaryInfos(const platform::automation::ObjectRef& Model,
                           const platform::automation::Variant& Infos, bool Silent,
                           std::int16_t LogFileNr);
bool OverWriteCustomInfo(const platform::automation::ObjectRef& Model, const std::string& InfoKey,
                         const std::string& InfoValue, const std::string& Config);
bool OverWriteCustomInfos(const platform::automation::ObjectRef& Model,
                          const platform::automation::Variant& Infos, const std::string& Config,
                          std::int16_t LogFileNr);
bool AddNewCustomInfo(const platform::automation::ObjectRef& Model, const std::string& InfoKey,
                      std::int32_t InfoType, const std::string& InfoValue,
                      const std::string& Config);
bool AddNewCustomInfos(const platform::automation::ObjectRef& Model,
                       const platform::automation::Variant& Infos, const std::string& Config,
                       std::int16_t LogFileNr);
bool RemoveCustomInfo(const platform::automation::ObjectRef& Model, const std::string& InfoKey,
                      const std::string& Config);
bool RemoveCustomInfos(const platform::automation::ObjectRef& Model,
                       const platform::automation::Variant& Infos, const std::string& Config,
                       std::int16_t LogFileNr);

// --- update definitions

// Applies the update definitions of one Norvane record to an open document for one update key
// (0 "Execute", 1 "Value", ...): the call-string rows of that key, and for "Value" also the
// summary and custom-property lists (the custom properties of Config). True when an info type
// wrote something.
bool SW_SetUpDateDocInfosBySetKeys(const platform::automation::ObjectRef& ModelDoc,
                                   const std::string& DocFullName, const std::string& Config,
                                   std::int32_t UpDateActionType, std::int32_t UpDateObjectType,
                                   std::int32_t UpDateOptionType, bool DocWasOpenBefore,
                                   bool DocWasVisibleBefore, bool Silent, bool RebuildDocOnUpDates,
                                   const std::string& DocORXKEY, std::int16_t LogFileNr);

// --- the property update from Norvane

// Writes Norvane's values of the document's record, and of its configurations' records, into
// the open document by the update definitions; rebuilds it when something was written and
// RebuildDocOnUpDates asks for it. Without a document the open one of DocFullName is taken and
// handed back; nothing is opened from disk. Where the update belongs to the other library it is
// handed there with the file name alone. True when a value was written (or the other library
// reports success). DocORXKEY and IsInContext are accepted and not used; LogFileNr is an open
// update log (0: none).
PropertyAndComponentSeams::SW_UpDateDocInfosSignature SW_UpDateDocInfos;
// The passes of the update over the document level or its handled configurations (all of them
// when Norvane's "UpDatePropertiesOfAllConfigs" says so, ending on the configuration shown at the
// start), each applying the update keys of its record. An object type of -1 is decided by the
// first pass and written back. True when a pass wrote something.
bool SW_UpDateDocInfosFromNORVANE(const platform::automation::ObjectRef& ModelDoc,
                                  std::string& DocFullName, const std::string& Config,
                                  std::int32_t SW_UpDateActionType,
                                  std::int32_t& EDM_UpDateObjectType,
                                  std::int32_t SW_UpDateTargetType, bool DocWasOpenBefore,
                                  bool DocWasVisibleBefore, bool Silent, bool RebuildDocOnUpDates,
                                  std::int16_t LogFileNr, bool NoLoopConfigs);

// --- transfer definitions

// The [target, value] pairs of one target type (ImportOptionType 0 to 3) that the transfer
// definitions of one action and object type send from a document, or from configuration Config,
// to Norvane; they start from DefaultImportInfos. A later pair for a target name that differs
// only in case replaces the earlier one at its place. Without a document the open one of
// DocFullName is taken. Empty when nothing was found; never raises.
ConfigsSeams::ImportDocInfosBySetKeysSignature SW_GetImportDocInfosBySetKeys;

// --- the export to Norvane

// Fill the session's slots of the readers, of the writers and of the export; the library does so
// when it loads.
void InstallPropertyReaders();
// The writers' slots and the property update's.
void InstallPropertyWriters();
void InstallPropertyExport();

}  // namespace nrvsw
