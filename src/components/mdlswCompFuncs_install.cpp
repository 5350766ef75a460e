#include "components/mdlswCompFuncs.h"
#include "components/mdlswCompFuncs_replace.h"
#include "session/PropertyAndComponentSeams.h"

namespace nrvsw {

void InstallCompFuncs() {
  using ObjectRef = PropertyAndComponentSeams::ObjectRef;
  using Long = PropertyAndComponentSeams::Long;
  PropertyAndComponentSeams& slots = ThePropertyAndComponentSeams();
  slots.CutInstanceNumber = CutInstanceNumber;
  slots.GetComponentsPathNameFromAssembly = GetComponentsPathNameFromAssembly;
  detail::InstallReplaceSlots(slots);
  slots.SW_NewDrawingFromSelectedComponent = SW_NewDrawingFromSelectedComponent;
  slots.SW_OpenDrawingFromSelectedComponent = SW_OpenDrawingFromSelectedComponent;
  slots.SW_SaveSelectedComponentAsNrvDocSec = SW_SaveSelectedComponentAsNrvDocSec;
  slots.SW_OnEDMRecordChange = SW_OnEDMRecordChange;
  // The session's members hand the document name in read only: a name filled here stays here.
  slots.SW_EditSelCompEDMLink = [](const ObjectRef& Doc, std::string DocName, Long SelType) {
    SW_EditSelCompEDMLink(Doc, DocName, SelType);
  };
  slots.SW_EditSelCompEDMRecord = [](const ObjectRef& Doc, std::string DocName, Long SelType) {
    SW_EditSelCompEDMRecord(Doc, DocName, SelType);
  };
  slots.SW_UpDateSelectedComponent = [](const ObjectRef& SuperDoc, std::string SuperDocName,
                                        Long SelType, bool UpDateCompNames, bool UpDateFileProps,
                                        bool UpDateInAllOpenDocs) {
    return SW_UpDateSelectedComponent(SuperDoc, SuperDocName, SelType, UpDateCompNames,
                                      UpDateFileProps, UpDateInAllOpenDocs);
  };
}

}  // namespace nrvsw
