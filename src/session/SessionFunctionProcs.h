#pragma once
// The structure, configuration and bill-of-materials procedures the session object's members hand
// their calls to where no test puts a double: declared here, defined in configs/ and structure/ and
// resolved when the library links.
#include <cstdint>
#include <string>

#include "foundation/SharedNames.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

// Each selected BOM to Norvane; the last reader's answer (or the other library's). Runs where
// "BOMtoNORVANE" belongs.
bool SW_BOM_InfosToNORVANE(platform::automation::ObjectRef& BOMDrawing);
// Sends one added (no old name), deleted (no new name) or renamed configuration to Norvane. The
// record key of the configuration record ("" when the change failed); "True" or "False" when the
// other library made the change. An empty DocORXKEY is found and written back.
std::string SW_DocConfigSingleChangeToNORVANE(const std::string& OldConfigName,
                                              const std::string& NewConfigName,
                                              const std::string& ParentConfigName,
                                              const platform::automation::ObjectRef& Document,
                                              std::string& DocORXKEY);
// The same, with the list as the result and the count written back.
platform::automation::Variant SW_GetConfigurationNames(
    const platform::automation::ObjectRef& Document, bool IgnoreDerivedConfigs,
    std::int32_t& ConfigCount, platform::automation::Variant& DerivedConfigs,
    platform::automation::Variant& DerivedParentConfigs,
    platform::automation::Variant& ExcludeNameConfigs);
// ("", "", name) for the configuration that is to be registered beside SecondConfigName when the
// document has one configuration, or two and SecondConfigName is one of them; Empty otherwise.
// ConfigNames given is taken as the document's list; Missing, it is filled.
platform::automation::Variant SW_GetFirstConfigInfo(const platform::automation::ObjectRef& Document,
                                                    const std::string& SecondConfigName,
                                                    platform::automation::Variant& ConfigNames);
// Rows [feature name as resolved, the parent part's full file name, the feature's new name].
platform::automation::Variant SW_GetPartDependencies(
    const platform::automation::ObjectRef& PartDocument);
// An object from the file over each selected BOM; the last reader's answer. The sheet and view
// names are accepted and not used.
bool SW_InsertObjectFromFileOverBOM(std::string& ObjectFile,
                                    platform::automation::ObjectRef& TargetDrawing,
                                    std::string& SheetName, std::string& ViewName);
// Renames the part's stock features after the rows of SW_GetPartDependencies (the last matching
// row wins); true when the walk ended without an error.
bool SW_UpDateFeatureNames(const platform::automation::ObjectRef& Part,
                           const platform::automation::Variant& FeatureUpDateInfos);

}  // namespace nrvsw
