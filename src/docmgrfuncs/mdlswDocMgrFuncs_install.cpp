// The function table reaches the opening, the property export, the configuration registration
// and the structure export through the session's slots.
#include "docmgrfuncs/mdlswDocMgrConfigFuncs.h"
#include "docmgrfuncs/mdlswDocMgrDocInfos.h"
#include "docmgrfuncs/mdlswDocMgrDocMainFuncs.h"
#include "docmgrfuncs/mdlswDocMgrDocStructure.h"
#include "session/mdlswFuncCalls_filerows_seams.h"

namespace nrvsw {

void InstallDocMgrDocFuncs() {
  auto& rows = TheFileRowSeams();
  rows.SW_DocMgr_OpenDoc = SW_DocMgr_OpenDoc;
  rows.SW_DocMgr_DocConfigsAllNewToNorvane = SW_DocMgr_DocConfigsAllNewToNorvane;
  rows.SW_DocMgr_ExportDocInfosToNORVANE = SW_DocMgr_ExportDocInfosToNORVANE;
  rows.SW_DocMgr_DocStructureToNorvane = SW_DocMgr_DocStructureToNorvane;
}

}  // namespace nrvsw
