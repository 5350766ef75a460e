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

// The session's member passes its arguments by value: what the export writes back stays here.
void InstallPropertyExport() {
  TheConfigsSeams().ImportDocInfosBySetKeys = &SW_GetImportDocInfosBySetKeys;
}

}  // namespace nrvsw
