// The session reaches the property readers and writers through its slots.
#include "docprops/mdlswDocInfos.h"
#include "session/PropertyAndComponentSlots.h"

namespace nrvsw {

void InstallPropertyReaders() {
  auto& slots = ThePropertyAndComponentSlots();
  slots.SW_ReadCustomInfo = SW_ReadCustomInfo;
  slots.ReadCustomInfos = ReadCustomInfos;
  slots.ReadSummaryInfos = ReadSummaryInfos;
}

void InstallPropertyWriters() {
  auto& slots = ThePropertyAndComponentSlots();
  slots.WriteCustomInfo = WriteCustomInfo;
  slots.WriteCustomInfos = WriteCustomInfos;
  slots.WriteSummaryInfos = WriteSummaryInfos;
}

}  // namespace nrvsw
