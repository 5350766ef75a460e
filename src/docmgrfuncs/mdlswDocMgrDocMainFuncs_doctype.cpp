// Document types by extension, and the document wrapper as an automation object and back.
#include "docmgr/DmDocTypes.h"
#include "docmgrfuncs/mdlswDocMgrDocMainFuncs_state.h"
#include "foundation/ProcScope.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Dispatch.h"

namespace nrvsw {

// Finds a document type by reducing the file name to its extension and letting
// SW_DocMgr_GetDocTypeByExtension decide; an error on the way is reported and gives 0. The other
// functions turn a document into its automation object and back by dynamic casts, and hand out the
// one seam table.
std::int32_t SW_DocMgr_GetDocumentType(const std::string& FileName) {
  ProcScope scope(detail::kDocMgrDocMainFuncsModule, "SW_DocMgr_GetDocumentType", {},
                  ScopeLines::None);
  try {
    return SW_DocMgr_GetDocTypeByExtension(GetFileExtension(FileName));
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    return 0;
  }
}

std::int32_t SW_DocMgr_GetDocTypeByExtension(const std::string& Extension) {
  std::string refusal;
  const std::int32_t type = DmDocTypeOfExtension(Extension, refusal);
  // A refusal text only leads to a hidden log line; the type is returned either way.
  if (!refusal.empty())
    AppLogChannel().logMsg(NrvLogHiddenMsg, refusal, detail::kDocMgrDocMainFuncsModule,
                           "SW_DocMgr_GetDocTypeByExtension");
  return type;
}

DmDocumentRef DmDocumentOf(const platform::automation::ObjectRef& object) {
  return std::dynamic_pointer_cast<ISwDMDocument>(object);
}

platform::automation::ObjectRef DmDocumentObject(const DmDocumentRef& document) {
  return std::dynamic_pointer_cast<platform::automation::Dispatch>(document);
}

DocMgrOpenSeams& TheDocMgrOpenSeams() {
  // Created on the first call and never deleted, so references to it stay valid until the process
  // ends.
  static auto* table = new DocMgrOpenSeams();
  return *table;
}

}  // namespace nrvsw
