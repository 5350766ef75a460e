// The session reaches the batch update through its slot. The session's member takes read-only
// arguments, so the save options that the run changes are written back into a copy there.
#include "docops/mdlswDocMainFuncs.h"
#include "session/DocOperationSeams.h"

namespace nrvsw {

void InstallDocumentUpdate() {
  TheDocOperations().SW_UpdateDocument =
      [](const std::string& FullFileName, std::int32_t FileOpenOptions,
         std::int32_t FileSaveOptions, bool UpdateReferencedFiles, bool UpdateCustomInfos,
         bool UpdateConfigInfos, bool UpdateComponentNames, bool UpdateActiveConfigOnly,
         bool UpdateDocCompNameInAllOpenDocs, bool UpdateOpenWriteableDocsOnly,
         bool RebuildUpdateDocs, bool SaveUpdateDocs, bool ForceVisibilityOnUpDate,
         const std::string& LogFile) {
        return SW_UpdateDocument(
            FullFileName, FileOpenOptions, FileSaveOptions, UpdateReferencedFiles,
            UpdateCustomInfos, UpdateConfigInfos, UpdateComponentNames, UpdateActiveConfigOnly,
            UpdateDocCompNameInAllOpenDocs, UpdateOpenWriteableDocsOnly, RebuildUpdateDocs,
            SaveUpdateDocs, ForceVisibilityOnUpDate, LogFile);
      };
}

}  // namespace nrvsw
