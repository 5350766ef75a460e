/*
 * Puts three of the renaming routines into the shared slots; SW_UpDateCompsFeatureNames is given
 * none here.
 */
#include "structure/mdlswCompFuncs_recordnames.h"
#include "session/PropertyAndComponentSeams.h"

namespace nrvsw {

void InstallCompRecordNames() {
  PropertyAndComponentSeams& slots = ThePropertyAndComponentSeams();
  slots.SW_UpDateSingleCompName = SW_UpDateSingleCompName;
  slots.SW_UpDateCompNames = SW_UpDateCompNames;
  slots.SW_UpDateCompName = SW_UpDateCompName;
}

}  // namespace nrvsw
