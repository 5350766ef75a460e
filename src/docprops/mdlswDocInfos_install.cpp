// The session reaches the property readers, the writers and the property update through its
// slots.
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
  // The session's member hands its arguments in read only: what the update finds stays here.
  slots.SW_UpDateDocInfos = [](platform::automation::ObjectRef ModelDoc, std::string DocFullName,
                               const std::string& Config,
                               const platform::automation::Variant& DocORXKEY, bool IsInContext,
                               bool DocWasOpenBefore, bool Silent, bool RebuildDocOnUpDates,
                               std::int16_t LogFileNr, bool NoLoopConfigs) {
    return SW_UpDateDocInfos(ModelDoc, DocFullName, Config, DocORXKEY, IsInContext,
                             DocWasOpenBefore, Silent, RebuildDocOnUpDates, LogFileNr,
                             NoLoopConfigs);
  };
}

}  // namespace nrvsw
