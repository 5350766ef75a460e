#include "docops/SingleDocumentSave.h"

#include "foundation/Seam.h"

namespace nrvsw {

DocOpsSeams& TheDocOpsSeams() {
  static auto* table = new DocOpsSeams();
  return *table;
}

std::string SaveAsSingleDocument(platform::automation::ObjectRef& Document,
                                 const platform::automation::Variant& FileNameParts,
                                 std::string& ReturnORXKEY, bool& DocWasOpen,
                                 const std::string& CompName, const std::string& OpenConfig,
                                 bool SaveAsCopy, platform::automation::ObjectRef& SavedDocument,
                                 bool& SavedDocWasOpen, bool ReturnSavedDocument, bool NewVersion,
                                 const std::string& ReferencingDocName,
                                 platform::automation::Variant& ConfigORXKEY) {
  const auto& proc = Seam(TheDocOpsSeams().SaveAsSingleDocument, "SaveAsSingleDocument");
  return proc(Document, FileNameParts, ReturnORXKEY, DocWasOpen, CompName, OpenConfig, SaveAsCopy,
              SavedDocument, SavedDocWasOpen, ReturnSavedDocument, NewVersion, ReferencingDocName,
              ConfigORXKEY);
}

}  // namespace nrvsw
