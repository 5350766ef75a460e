#include "docops/SingleDocumentSave.h"

#include "platform/automation/Error.h"

namespace nrvsw {

DocOpsSeams& TheDocOpsSeams() {
  static DocOpsSeams seams;
  return seams;
}

std::string SaveAsSingleDocument(platform::automation::ObjectRef& Document,
                                 const platform::automation::Variant& FileNameParts,
                                 std::string& ReturnORXKEY, bool& DocWasOpen,
                                 const std::string& CompName, const std::string& OpenConfig,
                                 bool SaveAsCopy, platform::automation::ObjectRef& SavedDocument,
                                 bool& SavedDocWasOpen, bool ReturnSavedDocument, bool NewVersion,
                                 const std::string& ReferencingDocName,
                                 platform::automation::Variant& ConfigORXKEY) {
  const auto& proc = TheDocOpsSeams().SaveAsSingleDocument;
  if (!proc) {
    platform::automation::Raise(platform::automation::err::kObjectDoesNotSupportProperty,
                                "SaveAsSingleDocument", "No single-document save is installed");
  }
  return proc(Document, FileNameParts, ReturnORXKEY, DocWasOpen, CompName, OpenConfig, SaveAsCopy,
              SavedDocument, SavedDocWasOpen, ReturnSavedDocument, NewVersion, ReferencingDocName,
              ConfigORXKEY);
}

}  // namespace nrvsw
