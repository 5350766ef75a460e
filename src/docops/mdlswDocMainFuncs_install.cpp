// The session reaches the document primitives through its slots. The session's members take
// read-only arguments, so the procedures write back into copies there.
#include "docops/mdlswDocMainFuncs.h"
#include "foundation/SharedNames.h"
#include "session/DocOperationSeams.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

void InstallDocumentPrimitives() {
  auto& slots = TheDocOperations();
  slots.SW_ActivateDoc = [](const std::string& swDocFullName, bool Silent,
                            bool EditRebuildOnDocNeedsRebuildWarning, Long RebuildOptions) {
    return SW_ActivateDoc(swDocFullName, Silent, EditRebuildOnDocNeedsRebuildWarning,
                          RebuildOptions);
  };
  slots.SW_SaveDoc = [](const ObjectRef& swDoc, Long FileSaveOptions, Long& FileSaveError,
                        Long& FileSaveWarning) {
    ObjectRef doc = swDoc;
    return SW_SaveDoc(doc, FileSaveOptions, FileSaveError, FileSaveWarning);
  };
  slots.SW_CloseDoc = [](const std::string& DocName, const ObjectRef& swDoc) {
    std::string name = DocName;
    ObjectRef doc = swDoc;
    SW_CloseDoc(name, doc);
  };
  slots.SW_QuitDoc = [](const std::string& DocName, const ObjectRef& swDoc) {
    std::string name = DocName;
    ObjectRef doc = swDoc;
    SW_QuitDoc(name, doc);
  };
  slots.SW_OpenDoc =
      [](const std::string& FullFileName, const std::string& Config, Long Options, bool Visible,
         bool Activate, bool TraverseDependencies, bool ForceUseFolderSearchRules,
         bool& WasOpenBefore, bool& WasVisibleBefore, bool GetOnlyOpenDoc, bool ForceNoUpDates,
         bool UpDateInfos, bool UpDateComps, bool SelectConfig, bool GetReadOnlyInfo,
         Variant& DocDependencies, Variant& ExtReferences, bool GetNewDoc, bool RebuildDoc,
         bool CheckOpenByOtherUser, bool ForceLocalExecute, bool GraphicsRedraw) {
        std::string fullName = FullFileName;
        std::string config = Config;
        return SW_OpenDoc(fullName, config, Options, Visible, Activate, TraverseDependencies,
                          ForceUseFolderSearchRules, WasOpenBefore, WasVisibleBefore,
                          GetOnlyOpenDoc, ForceNoUpDates, UpDateInfos, UpDateComps, SelectConfig,
                          GetReadOnlyInfo, DocDependencies, ExtReferences, GetNewDoc, RebuildDoc,
                          CheckOpenByOtherUser, ForceLocalExecute, GraphicsRedraw);
      };
  slots.SW_GetOpenDocumentByName = SW_GetOpenDocumentByName;
  slots.SW_LoadFile3 = SW_LoadFile3;
}

}  // namespace nrvsw
