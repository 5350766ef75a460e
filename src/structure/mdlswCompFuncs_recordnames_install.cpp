#include "structure/mdlswCompFuncs_recordnames.h"
#include "session/PropertyAndComponentSeams.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

void InstallCompRecordNames() {
  PropertyAndComponentSeams& slots = ThePropertyAndComponentSeams();
  // The session members hand their arguments by value: the procedures' write-backs stay here.
  slots.SW_UpDateSingleCompName =
      [](const ObjectRef& Component, std::int32_t DocType, const std::string& NewCompName,
         const std::string& FullFileName, const std::string& RefdConfig, const std::string& ORXKEY,
         const Variant& IsNrvConfig, const Variant& IsLibraryPart, const ObjectRef& TopLevelAssy,
         const std::string& TopLevelAssyRefdConfig) {
        std::string name = NewCompName;
        return SW_UpDateSingleCompName(Component, DocType, name, FullFileName, RefdConfig, ORXKEY,
                                       IsNrvConfig, IsLibraryPart, TopLevelAssy,
                                       TopLevelAssyRefdConfig);
      };
  slots.SW_UpDateCompNames = [](const ObjectRef& SuperDoc, const std::string& UpDateComponent) {
    ObjectRef document = SuperDoc;
    return SW_UpDateCompNames(document, UpDateComponent);
  };
  slots.SW_UpDateCompName = SW_UpDateCompName;
}

}  // namespace nrvsw
