#include "configs/mdlswConfigFuncs.h"
#include "session/SessionFunctionSeams.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

void InstallConfigFuncs() {
  SessionFunctionSeams& slots = TheSessionFunctionSeams();
  slots.SW_GetActiveConfigurationName = SW_GetActiveConfigurationName;
  slots.SW_SelectConfiguration = SW_SelectConfiguration;
  slots.SW_GetFirstConfigInfo = SW_GetFirstConfigInfo;
  slots.SW_DocConfigsAllNewToNorvane = SW_DocConfigsAllNewToNorvane;
  slots.SW_DocConfigStoreSingleChange = SW_DocConfigStoreSingleChange;
  slots.SW_DocConfigsStoredChangesToNORVANE = SW_DocConfigsStoredChangesToNORVANE;
  // The session member takes the key as it is: the procedure finds it in a copy.
  slots.SW_DocConfigSingleChangeToNORVANE =
      [](const std::string& OldConfigName, const std::string& NewConfigName,
         const std::string& ParentConfigName, const ObjectRef& Document,
         const std::string& DocORXKEY) {
        std::string key = DocORXKEY;
        return SW_DocConfigSingleChangeToNORVANE(OldConfigName, NewConfigName, ParentConfigName,
                                                 Document, key);
      };
  // The session member hands the excluded list in by value: the procedure fills a copy.
  slots.SW_GetConfigurationCount = [](const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                      Variant& ConfigNames, Variant& DerivedConfigs,
                                      Variant& DerivedParentConfigs,
                                      const Variant& ExcludeNameConfigs) {
    Variant excluded = ExcludeNameConfigs;
    return SW_GetConfigurationCount(Document, IgnoreDerivedConfigs, ConfigNames, DerivedConfigs,
                                    DerivedParentConfigs, excluded);
  };
  slots.SW_GetConfigurationNames = [](const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                      std::int32_t& ConfigCount, Variant& DerivedConfigs,
                                      Variant& DerivedParentConfigs,
                                      const Variant& ExcludeNameConfigs) {
    Variant excluded = ExcludeNameConfigs;
    return SW_GetConfigurationNames(Document, IgnoreDerivedConfigs, ConfigCount, DerivedConfigs,
                                    DerivedParentConfigs, excluded);
  };
}

}  // namespace nrvsw
