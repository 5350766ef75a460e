// The session reaches the property readers but the summary one, the writers and the property
// update through their slots; the configuration functions reach the transfer pairs through theirs.
#include "configs/ConfigsSeams.h"
#include "docprops/mdlswDocInfos.h"
#include "session/PropertyAndComponentSeams.h"

namespace nrvsw {

void InstallPropertyReaders() {
  auto& slots = ThePropertyAndComponentSeams();
  slots.SW_ReadCustomInfo = SW_ReadCustomInfo;
  slots.ReadCustomInfos = ReadCustomInfos;
}

void InstallPropertyWriters() {
  auto& slots = ThePropertyAndComponentSeams();
  slots.WriteCustomInfo = WriteCustomInfo;
  slots.WriteCustomInfos = WriteCustomInfos;
  slots.WriteSummaryInfos = WriteSummaryInfos;
  slots.SW_UpDateDocInfos = SW_UpDateDocInfos;
}

void InstallPropertyExport() {
  TheConfigsSeams().ImportDocInfosBySetKeys = &SW_GetImportDocInfosBySetKeys;
}

}  // namespace nrvsw
