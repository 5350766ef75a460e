#pragma once
// The definitions store of a library: the definitions of every document section, read once from
// the transfer-data and GUI definition files (converted where old) and answered by section,
// action, type and object type; the single values and infos evaluated through Norvane or on a CAD
// object; the reload of the definitions.
#include <cstdint>
#include <string>

#include "platform/automation/Variant.h"

namespace nrvsw {

// Sections (CADDocType).
inline constexpr std::int32_t DefsDocSession = 0;
inline constexpr std::int32_t DefsDocPart = 1;
inline constexpr std::int32_t DefsDocAssembly = 2;
inline constexpr std::int32_t DefsDocDrawing = 3;
// Actions (DefsAction).
inline constexpr std::int32_t DefsActionImport = 0;
inline constexpr std::int32_t DefsActionImportProperties = 1;
inline constexpr std::int32_t DefsActionUpDate = 2;
inline constexpr std::int32_t DefsActionPrint = 3;
// Types (DefsType).
inline constexpr std::int32_t DefsTypeSimple = 0;
inline constexpr std::int32_t DefsTypeValueByName = 1;
inline constexpr std::int32_t DefsTypeArrayValue = 2;
inline constexpr std::int32_t DefsTypeSummaryInfo = 3;
inline constexpr std::int32_t DefsTypeCustomInfo = 4;
inline constexpr std::int32_t DefsTypeComponent = 5;
inline constexpr std::int32_t DefsTypeSetup = 6;
inline constexpr std::int32_t DefsTypePDMenu = 9;
inline constexpr std::int32_t DefsTypePUMenu = 10;
inline constexpr std::int32_t DefsTypeToolBar = 11;
// Object types (DefsObjectType).
inline constexpr std::int32_t DefsObjEngDoc = 0;
inline constexpr std::int32_t DefsObjDocConfig = 1;
inline constexpr std::int32_t DefsObjStdPart = 2;
inline constexpr std::int32_t DefsObjStdConfig = 3;

// The store (clsApp.Defs): Empty or a copy of what it keeps for the request. A TempDefsFile names
// a print-definition file read for this request only. Never raises.
platform::automation::Variant AppGetDefs(std::int32_t& CADDocType, std::int32_t& DefsAction,
                                         std::int32_t& DefsType, std::int32_t& DefsObjectType,
                                         std::string& TempDefsFile, bool& ReloadIniDefs);
// Sorts the groups of Defs into the slots of a name table: by the qualifier of groups named
// Category, or (empty Category) by the group's name, keeping the last value.
platform::automation::Variant GetCategoryDefsByIndex(
    const platform::automation::Variant& Defs, const std::string& Category,
    const platform::automation::Variant& CategoryNames);
// Whether the store holds the transfer-data definitions of the current version.
bool AppIniDefsFileRead();

// One value by key (clsApp.Def); Empty when there is none. DefsType may be changed by the key.
platform::automation::Variant AppGetValueDef(const std::string& MainKey, std::string SubKey,
                                             const std::string& SubSubKey, std::int32_t DefsAction,
                                             std::int32_t& DefsType, std::int32_t DefsObjectType,
                                             std::int32_t CADDocType, bool ReloadIniDefs);
// One value by key, evaluated for the update action (clsApp.GetInfo); Empty when there is none.
platform::automation::Variant AppGetInfo(
    const std::string& MainKey, const std::string& SubKey, const std::string& SubSubKey,
    std::int32_t DefsAction, std::int32_t& DefsType, std::int32_t DefsObjectType,
    std::int32_t CADDocType, bool NrvIsInContext, const std::string& DocFullName,
    const std::string& DocORXKEY,
    const platform::automation::Variant& swObject = platform::automation::Variant::Missing(),
    bool ReloadIniDefs = false);
// All values of a kind, evaluated for the update action (clsApp.GetInfos).
platform::automation::Variant AppGetInfos(
    std::int32_t CADDocType, std::int32_t DefsAction, std::int32_t DefsType,
    std::int32_t DefsObjectType, bool IsInContext, const std::string& DocFullName,
    const std::string& DocORXKEY,
    const platform::automation::Variant& swObject = platform::automation::Variant::Missing(),
    bool ReloadIniDefs = false);
// Evaluates the values of one item in place; the number of values evaluated. Context -1
// evaluates call strings on swObject, other contexts Norvane expressions.
std::int32_t TraverseDefForValueSubst(platform::automation::Variant& Item, bool IsInContext,
                                      std::int32_t Context, const std::string& RequestChar,
                                      const std::string& DocFullName, const std::string& DocORXKEY,
                                      std::int32_t Depth, std::int32_t DepthFilter,
                                      std::int32_t RequiredUBound, bool AlreadyChecked,
                                      const platform::automation::Variant& swObject);
// Always Empty.
platform::automation::Variant AppSelectSimpleDefsByDLL(
    const platform::automation::Variant& SimpleDefs);

// Reads the transfer-data definitions again, applies their log mode and passes the reload on to
// the other library unless BlockForwarding. True when the definitions were read again or the
// other library was reached.
bool AppReloadIniDefs(bool& BlockForwarding);

}  // namespace nrvsw
