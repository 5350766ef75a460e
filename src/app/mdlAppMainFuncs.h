#pragma once
// The application core's rules and registry helpers: the CAD system's add-in registrations, the
// library-part definitions, the known documents and structures, the configuration handling and the
// document selection, and the numeric test the foundation's helpers call.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/CAD_AddIn.h"
#include "foundation/mdlAppMainFuncs_isnumeric.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// ---------------------------------------------------------------- CAD add-ins in the registry

// The registry reader and its three root keys: created by the start of the document-management-side
// library only; Nothing elsewhere, which leaves every add-in list empty.
extern platform::automation::ObjectRef RegistryAccess;
extern platform::automation::ObjectRef RegClassesRoot;
extern platform::automation::ObjectRef RegLocalMachine;
extern platform::automation::ObjectRef RegCurrentUser;

inline constexpr std::int32_t kHKEY_CURRENT_USER = static_cast<std::int32_t>(0x80000001u);
inline constexpr std::int32_t kHKEY_LOCAL_MACHINE = static_cast<std::int32_t>(0x80000002u);

// A list of add-in records in registry order; no list (the runtime's Empty) is std::nullopt.
using CadAddInList = std::optional<std::vector<CAD_AddIn>>;

// The add-ins of the CAD system: the machine's COM add-ins and applications with the user's
// start-up states, or (with the flags) the user's start-up entries completed from the machine.
CadAddInList AppCAD_GetAddIns2(const std::string& DefaultPath, bool OnlyStartUp_COM_AddIns,
                               bool OnlyStartUp_C_AddIns);
// The COM add-ins, or the add-ins registered as applications, of one hive appended to `list`.
CadAddInList Get_SW_COM_AddIns(std::int32_t hive, CadAddInList list = std::nullopt);
CadAddInList Get_SW_C_AddIns(std::int32_t hive, CadAddInList list = std::nullopt);
// The list of the base hive completed from the other hive's list.
CadAddInList OverlayAddInInfos(CadAddInList CU, CadAddInList LM, std::int32_t baseHive);
// Library path, ProgID and class description from the registered classes.
void AddClassInfosToAddIns(CadAddInList& list, const std::string& DefaultPath);
// The key object of that full name, or Nothing (also without a registry reader).
platform::automation::ObjectRef RegKeyFromString(const std::string& KeyName);

// ---------------------------------------------------------------- library parts

// True when the file is a library part by Norvane's library-part definitions; DefBasedFullName
// gets the name with the library folder replaced by the definition's expression.
bool App_IsLibraryPart(const platform::automation::Variant& FileNameData,
                       platform::automation::ObjectRef& swDocument, bool& DocWasOpen,
                       std::string& DefBasedFullName, std::int32_t& FoundPathDefIndex);
bool App_LibPartIgnoreDestroyEventAfterComponentAdd(std::int32_t LibPartDefIndex);
bool App_LibPartIgnoreDestroyEventAfterConfigurationAdd(std::int32_t LibPartDefIndex);

// ---------------------------------------------------------------- known documents, structures

bool AppEDM_IsKnown(const platform::automation::Variant& FileNameData,
                    platform::automation::Variant& ORXKEY,
                    const platform::automation::Variant& ConfigName,
                    platform::automation::Variant& ConfigORXKEY, bool& DocIsLibraryPart,
                    platform::automation::ObjectRef& swDocument, bool& DocWasOpen,
                    std::string& DefBasedFullName);
bool AppEDM_DocStructureIsKnown(const platform::automation::Variant& Document);
platform::automation::Variant AppEDM_DocStructureChangeParentKey(
    const platform::automation::Variant& OldStructure, const std::string& NewKey);

// ---------------------------------------------------------------- configurations

std::int32_t AppEDM_GetConfigurationHandling(std::int32_t DocType, const std::string& DocORXKEY);
bool AppEDM_MustHandleConfiguration(const std::string& ConfigName,
                                    const std::string& ParentConfigName, std::int32_t DocType,
                                    const std::string& DocORXKEY);
void AppEDM_OnDocConfigChange(const std::string& DocKey, const std::string& ConfigKey,
                              const std::string& OldConfigName, const std::string& NewConfigName,
                              const platform::automation::Variant& EDM_ConfigsKnownBeforeChange,
                              const platform::automation::Variant& EDM_ConfigsDestroyedAfterChange);

// ---------------------------------------------------------------- document selection

std::string AppEDM_SelectDocument(std::int32_t WndStyle, const std::string& DocPattern,
                                  std::int32_t& DocTemplateTypes, bool ShowConfigFamilies,
                                  bool ShowLibraryParts, std::int32_t ModalWndType,
                                  const std::string& ModalWndCustomTitle,
                                  const std::string& ModelessFnName,
                                  const platform::automation::Variant& ModelessFnArgs,
                                  std::string& SelectedConfig);

}  // namespace nrvsw
