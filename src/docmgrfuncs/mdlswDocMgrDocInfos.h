#pragma once
// Values of SolidWorks files that SolidWorks has not opened, read through the Document Manager:
// by call strings over the document, its configuration manager and configurations (with their
// format tails), as summary and custom-property lists, and collected as (target, value) pairs by
// the transfer definitions. None of these raises: failures go to the central error handler.
#include <cstdint>
#include <string>

#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// --- property values by definition keys

// The (target, value) pairs of the target kind ImportOptionType (0 EnvVar, 1 Field, 2 PartField,
// 3 CallProc) that the definitions of ImportActionType and ImportObjectType ask of the file:
// call strings first, then summary fields, then the custom properties of Config (empty: the
// document's own). A pair replaces the first one of its target (case ignored) in place, else it is
// appended; DefaultImportInfos (a pair list) is the start. Nothing in Document opens DocFullName
// and leaves the document there; an empty DocFullName is filled from the document. Empty when the
// file cannot be opened or ImportOptionType lies outside 0 to 3.
platform::automation::Variant SW_DocMgr_GetImportDocInfosBySetKeys(
    DmDocumentRef& Document, std::string& DocFullName, std::string& Config,
    std::int32_t ImportActionType, std::int32_t ImportObjectType, std::int32_t ImportOptionType,
    const platform::automation::Variant& DefaultImportInfos =
        platform::automation::Variant::Missing(),
    bool Silent = false);

// The ten summary fields as (name, value) pairs, indices 0 to 9; Empty for no document, Null after
// an error.
platform::automation::Variant SW_DocMgr_ReadSummaryInfos(const DmDocumentRef& Document);

// The custom properties of the configuration Config (empty: of the document) as (name, type
// number, value) triples, indexed as the Document Manager's name list. Empty for no document, a
// configuration the file lacks or no names; Null after an error.
platform::automation::Variant SW_DocMgr_ReadCustomInfos(const DmDocumentRef& Document,
                                                        const std::string& Config);

// --- the export of property values to Norvane

// Sends the values that the definitions of EDM_ImportActionType (0 Import, 1 ImportProperties)
// name to Norvane, by target kind (-1 all four in order, or 0 EnvVar, 1 Field, 2 PartField,
// 3 CallProc): for the configuration Config (compared with case), else by the action type the
// only configuration and the document level, the configurations from the active one, or the
// document level. EDM_ImportObjectType -1 is decided by the first pass that sends and written
// back. Nothing in Document opens DocFullName read only and leaves the document there; an empty
// DocFullName is filled from the document. True when the passes ran, also when nothing was sent;
// False for no file, no document or a configuration the file's list lacks.
FileRowSeams::SW_DocMgr_ExportDocInfosToNORVANESignature SW_DocMgr_ExportDocInfosToNORVANE;

// --- writing summary fields and custom properties, and their update from Norvane

// Brings the summary fields 0 to 4 of the document to the wanted values of the update entries
// (("SummaryInfo", field name), ("Value", value)), judged against one reading taken before the
// first entry. True when a field was changed.
bool SW_DocMgr_WriteSummaryInfos(const DmDocumentRef& Document,
                                 const platform::automation::Variant& Infos);

// Brings the custom properties of the configuration Config (empty: of the document) to the update
// entries (("CustomInfo", name), then "Type", "Value", "Delete", "Rename"): removals, then
// additions, then overwrites, all judged against one reading taken before the first entry. True
// when a property was changed.
bool SW_DocMgr_WriteCustomInfos(const DmDocumentRef& Document,
                                const platform::automation::Variant& Infos,
                                const std::string& Config);

// Writes the update definitions of the file's Norvane record into the open document: the record of
// the document, or of the configuration Config when it has one of its own. Without a document the
// file is opened here (without a nested update), handed back in Document, and DocWasOpenBefore
// becomes False; an empty DocFullName is filled from the document. Nothing is saved. True when a
// field or property was changed; False also when the update was handed to the other library.
DocMgrOpenSeams::SW_DocMgr_UpDateDocInfosSignature SW_DocMgr_UpDateDocInfos;

// Fills the opening's slot of the property update; the library does so when it loads.
void InstallDocMgrPropertyUpdate();

// --- call strings over Document Manager objects

// The value of a call string ("Member.Member|FormatTail") on CallObj: members of the module's own
// member table, called by name without arguments. At level 0 the first segment may name a root:
// "SldWorks", "SwDMApplication" or the call object's type name (with its generations). Null when
// the last member gives an object, Empty when nothing could be read. FormatFunc omitted: the tail
// is taken from the call string.
platform::automation::Variant SW_DocMgr_GetObjectValueByCallString(
    const platform::automation::Variant& CallObj, const std::string& CallString,
    const platform::automation::Variant& FormatFunc = platform::automation::Variant::Missing(),
    std::int32_t Level = 0, std::int32_t ImportObjectType = 0, std::int32_t ImportOption = 0,
    const std::string& ImportTargetName = "");

// The module's own versions of procedures that the CAD-side evaluator has as well.
namespace mdlswDocMgrDocInfos {

// The type name of an object: its automation type name, or for "Object" and "Unknown" the first
// interface of the member table's vocabulary that it supports; "" for none and for Nothing.
std::string GetObjectName(const platform::automation::Variant& Object);

// 1 (method) or 2 (property) for a member that the table lists under the object's type name or
// its fallback; 0 for none. A Nothing call object gives 1.
std::int32_t GetCallType(const platform::automation::Variant& CallObj, const std::string& CallProc);

// Calls the member (call type 1 or 2) without arguments and returns the VarType of its result; 0
// when no call was made or it failed. `ReturnValue`, when given, receives the result, so that the
// member needs not be called again.
std::int32_t GetReturnVarType(const platform::automation::Variant& CallObj,
                              const std::string& CallProc, std::int32_t CallType,
                              platform::automation::Variant* ReturnValue = nullptr);

// Calls the member (call type 1 or 2) without arguments and returns its result; Empty when no
// call was made or it failed.
platform::automation::Variant ValueByName(const platform::automation::Variant& CallObj,
                                          const std::string& CallProc, std::int32_t CallType,
                                          std::int32_t CallReturnVarType);

// The format tail applied to the value (the CAD-side functions without IIf); a failing link leaves
// the value and the chain goes on.
platform::automation::Variant FormatValue(const platform::automation::Variant& Value,
                                          const std::string& FormatFunc, std::int32_t Level,
                                          std::int32_t ImportObjectType, std::int32_t ImportOption,
                                          const std::string& ImportTargetName);

// The primitives of the writers: one change each through the Document Manager, and per kind
// of change a list walk answering whether any element changed something. A custom property is the
// document's own with an empty Config, else that of the configuration Config; False for no
// document, no such configuration or an empty name.
bool OverWriteSummaryInfos(const DmDocumentRef& Document,
                           const platform::automation::Variant& Pairs);
// Field: an index (Long) or a text (the field's name, enumeration name or index as text). True
// when the value read after writing differs from the one read before; fields 5 to 9 are refused.
bool OverWriteSummaryInfo(const DmDocumentRef& Document, const platform::automation::Variant& Field,
                          const std::string& Value);
bool OverWriteCustomInfos(const DmDocumentRef& Document,
                          const platform::automation::Variant& Triples, const std::string& Config);
bool OverWriteCustomInfo(const DmDocumentRef& Document, const std::string& Name,
                         const std::string& Value, const std::string& Config);
bool AddNewCustomInfos(const DmDocumentRef& Document, const platform::automation::Variant& Triples,
                       const std::string& Config);
bool AddNewCustomInfo(const DmDocumentRef& Document, const std::string& Name, std::int32_t Type,
                      const std::string& Value, const std::string& Config);
bool RemoveCustomInfos(const DmDocumentRef& Document, const platform::automation::Variant& Names,
                       const std::string& Config);
bool RemoveCustomInfo(const DmDocumentRef& Document, const std::string& Name,
                      const std::string& Config);

}  // namespace mdlswDocMgrDocInfos

}  // namespace nrvsw
