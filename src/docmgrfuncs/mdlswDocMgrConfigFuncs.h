#pragma once
// Configuration questions about a file that SolidWorks has not opened: the active configuration,
// the configurations that count for Norvane, and a loop over them that starts at the active one.
// Lists are zero-based variant arrays of names, Empty when there is none.
#include <cstdint>
#include <string>

#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"

namespace nrvsw {

// Document: a full file name (opened read only for the question and released) or a Document
// Manager document. IsDerived and ParentConfigName keep the caller's values when the active
// configuration is not found.
std::string SW_DocMgr_GetActiveConfigurationName(const platform::automation::Variant& Document,
                                                 bool& IsDerived, std::string& ParentConfigName);

// With IgnoreDerivedConfigs and two or more configurations, derived ones and those Norvane does
// not handle are set apart in the optional lists (cleared first when given).
std::int32_t SW_DocMgr_GetConfigurationCount(
    const DmDocumentRef& Document, bool IgnoreDerivedConfigs,
    platform::automation::Variant* ConfigNames = nullptr,
    platform::automation::Variant* DerivedConfigs = nullptr,
    platform::automation::Variant* DerivedParentConfigs = nullptr,
    platform::automation::Variant* ExcludeNameConfigs = nullptr);
platform::automation::Variant SW_DocMgr_GetConfigurationNames(
    const DmDocumentRef& Document, bool IgnoreDerivedConfigs, std::int32_t& ConfigCount,
    platform::automation::Variant* DerivedConfigs = nullptr,
    platform::automation::Variant* DerivedParentConfigs = nullptr,
    platform::automation::Variant* ExcludeNameConfigs = nullptr);

// Loop start: fetches ConfigNames when Empty or Missing and hands it back; true when the active
// configuration is in the list (ActiveConfigIndex is its index, else -1 with an empty name).
bool SW_DocMgr_InitConfigsLoop(const DmDocumentRef& Document,
                               platform::automation::Variant& ConfigNames,
                               std::string& ActiveConfigName, std::int32_t& ActiveConfigIndex,
                               std::int32_t& LowerBound, std::int32_t& UpperBound,
                               std::int32_t& ConfigCount, bool& IsDerived,
                               std::string& ParentConfigName);
// Loop step: the next configuration after ConfigIndex, wrapping from the last to the first.
bool SW_DocMgr_NextConfig(const DmDocumentRef& Document, platform::automation::Variant& ConfigNames,
                          std::string& ConfigName, std::int32_t& ConfigIndex);

// Registers every configuration that counts as a new configuration record of the file's Norvane
// record (the file under SaveAsSetFullFileName when that is given), exchanges each new record's
// properties with the file, and appends one line per configuration to ConfigsToNorvane.txt or
// ConfigsFailedToNorvane.txt in Norvane's work path. False without a document, a record or a
// family (two configurations or more), for a family Norvane refuses, and after an error; True
// once Norvane took the family, whatever became of single configurations.
FileRowSeams::SW_DocMgr_DocConfigsAllNewToNorvaneSignature SW_DocMgr_DocConfigsAllNewToNorvane;

}  // namespace nrvsw
