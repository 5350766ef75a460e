// The function table reaches the opening, the property export, the configuration registration
// and the structure export through the session's slots.
#include "docmgrfuncs/mdlswDocMgrConfigFuncs.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"
#include "docmgrfuncs/mdlswDocMgrDocStructure.h"
#include "session/mdlswFuncCalls_filerows_seams.h"

namespace nrvsw {

using platform::automation::ObjectRef;
using platform::automation::Variant;

void InstallDocMgrDocFuncs() {
  TheFileRowSeams().SW_DocMgr_OpenDoc =
      [](const std::string& FullFileName, const std::string& Config, std::int32_t Options,
         bool ForceNoUpDates, bool UpDateInfos, bool UpDateComps, const Variant& References) {
        std::string fullFileName = FullFileName;
        std::string config = Config;
        Variant references = References;
        return DmDocumentObject(SW_DocMgr_OpenDoc(fullFileName, config, Options, ForceNoUpDates,
                                                  UpDateInfos, UpDateComps,
                                                  References.IsMissing() ? nullptr : &references));
      };
  TheFileRowSeams().SW_DocMgr_DocConfigsAllNewToNorvane = [](ObjectRef& Document,
                                                             std::string& SaveAsSetFullFileName) {
    DmDocumentRef document = DmDocumentOf(Document);
    const bool success = SW_DocMgr_DocConfigsAllNewToNorvane(document, SaveAsSetFullFileName);
    if (document != DmDocumentOf(Document)) Document = DmDocumentObject(document);
    return success;
  };
  TheFileRowSeams().SW_DocMgr_ExportDocInfosToNORVANE =
      [](ObjectRef& Document, std::string& DocFullName, std::string& Config,
         std::int32_t& ImportActionType, std::int32_t& ImportObjectType,
         std::int32_t& ImportTargetType, const Variant& DefaultValues, bool& Silent) {
        DmDocumentRef document = DmDocumentOf(Document);
        const bool success = SW_DocMgr_ExportDocInfosToNORVANE(
            document, DocFullName, Config, ImportActionType, ImportObjectType, ImportTargetType,
            DefaultValues, Silent);
        Document = DmDocumentObject(document);
        return success;
      };
  TheFileRowSeams().SW_DocMgr_DocStructureToNorvane =
      [](ObjectRef& Document, std::string& FullFileName, bool& TraverseDown) {
        DmDocumentRef document = DmDocumentOf(Document);
        const bool success = SW_DocMgr_DocStructureToNorvane(document, FullFileName, TraverseDown);
        if (document != DmDocumentOf(Document)) Document = DmDocumentObject(document);
        return success;
      };
}

}  // namespace nrvsw
