#include "configs/mdlswConfigFuncs.h"
#include "session/SessionFunctionSeams.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

void InstallConfigFuncs() {
  SessionFunctionSeams& slots = TheSessionFunctionSeams();
  slots.SW_GetActiveConfigurationName = SW_GetActiveConfigurationName;
  slots.SW_SelectConfiguration = SW_SelectConfiguration;
  slots.SW_DocConfigsAllNewToNorvane = SW_DocConfigsAllNewToNorvane;
  slots.SW_DocConfigStoreSingleChange = SW_DocConfigStoreSingleChange;
  slots.SW_DocConfigsStoredChangesToNORVANE = SW_DocConfigsStoredChangesToNORVANE;
  // The session member takes the key as it is: the procedure finds it in a copy.
  // The session member hands the excluded list in by value: the procedure fills a copy.
  slots.SW_GetConfigurationCount = [](const ObjectRef& Document, bool IgnoreDerivedConfigs,
                                      Variant& ConfigNames, Variant& DerivedConfigs,
                                      Variant& DerivedParentConfigs,
                                      const Variant& ExcludeNameConfigs) {
    Variant excluded = ExcludeNameConfigs;
    return SW_GetConfigurationCount(Document, IgnoreDerivedConfigs, ConfigNames, DerivedConfigs,
                                    DerivedParentConfigs, excluded);
  };
}

}  // namespace nrvsw
