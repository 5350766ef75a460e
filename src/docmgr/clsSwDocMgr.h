#pragma once
// The one object through which the system works with SolidWorks files without the CAD system:
// it opens a part, assembly or drawing as a document wrapper, saves and closes it, replaces a
// file reference (optionally checked, always reported in Norvane's work folder) and gives the
// document type of a file name. It holds the application wrapper and no documents: a document it
// hands out belongs to the caller, who closes it through CloseDoc. The session object makes it
// on the first read of DocumentManager and drops it at its end.
#include <cstdint>
#include <memory>
#include <string>

#include "docmgr/ISwDMApplication.h"
#include "docmgr/ISwDMDocument.h"
#include "docmgr/ISwDMSearchOption.h"
#include "platform/automation/Members.h"

namespace nrvsw {

class SwDMApplication;

class clsSwDocMgr : public platform::automation::AutomationObject {
 public:
  using Variant = platform::automation::Variant;

  static std::shared_ptr<clsSwDocMgr> New();

  std::shared_ptr<ISwDMApplication> GetApplication();
  std::int32_t GetLatestSupportedFileVersion();
  std::shared_ptr<ISwDMSearchOption> GetSearchOptionObject();
  // A part, assembly or drawing; Nothing for another type or when the Document Manager opens none.
  std::shared_ptr<ISwDMDocument> GetDocument(const std::string& FullPathName, bool ReadOnly);
  // Replaces one reference and writes the report line. `OldReference` receives the name handed
  // to the Document Manager (its drive dropped where the file stores it without). `OldReferences`
  // is the document's reference list read before, when the caller has it.
  bool ReplaceReference(const std::shared_ptr<ISwDMDocument>& Document, std::string& OldReference,
                        const std::string& NewReference, bool CheckSuccess,
                        const Variant& OldReferences = Variant::Missing());
  bool SaveDoc(const std::shared_ptr<ISwDMDocument>& Document);
  // Closes the document and empties the caller's reference.
  void CloseDoc(std::shared_ptr<ISwDMDocument>& Document);
  // Document types: 1 part, 2 assembly, 3 drawing, 0 none or not supported.
  std::int32_t GetDmDocTypeByFileName(const std::string& fileName);
  std::int32_t GetDmDocTypeByExtension(const std::string& FileExt);

  const platform::automation::MemberTable& Members() const override;

 private:
  clsSwDocMgr() = default;
  struct Terminator {
    void operator()(clsSwDocMgr* docMgr) const noexcept;
  };
  void Class_Initialize();
  void Class_Terminate();

  std::shared_ptr<SwDMApplication> app_;
};

}  // namespace nrvsw
