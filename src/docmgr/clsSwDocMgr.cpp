/*
 * Owns the application wrapper and opens, saves and closes documents on behalf of callers. New()
 * creates the object and runs Class_Initialize, which fills app_; the release of the last shared
 * reference runs Class_Terminate, which drops it. GetDocument derives the document type from the
 * file name before it asks app_ to open anything.
 */
#include "docmgr/clsSwDocMgr.h"

#include "app/clsApp.h"
#include "docmgr/DmDocTypes.h"
#include "docmgr/DmScope.h"
#include "docmgr/SwDMApplication.h"
#include "foundation/ErrorSteps.h"
#include "foundation/mdlAppLogHandler.h"
#include "foundation/mdlCommonHelperFuncs_files.h"
#include "platform/automation/Strings.h"

namespace nrvsw {

namespace {
constexpr const char* kClass = "clsSwDocMgr";
}  // namespace

std::shared_ptr<clsSwDocMgr> clsSwDocMgr::New() {
  // The deleter is attached before initialisation, so Class_Terminate runs even when
  // Class_Initialize throws.
  std::shared_ptr<clsSwDocMgr> docMgr(new clsSwDocMgr(), Terminator{});
  docMgr->Class_Initialize();
  return docMgr;
}

void clsSwDocMgr::Terminator::operator()(clsSwDocMgr* docMgr) const noexcept {
  // The end reports its own errors; nothing may escape a release.
  DropError([docMgr] { docMgr->Class_Terminate(); });
  delete docMgr;
}

void clsSwDocMgr::Class_Initialize() {
  DmScope scope(kClass, "Class_Initialize");
  // The application wrapper starts the Document Manager in its own initialiser.
  scope.Run([&] {
    if (!app_) app_ = SwDMApplication::New();
  });
}

void clsSwDocMgr::Class_Terminate() {
  DmScope scope(kClass, "Class_Terminate");
  // Documents that callers still hold keep the application wrapper alive.
  scope.Run([&] { app_.reset(); });
}

std::shared_ptr<ISwDMApplication> clsSwDocMgr::GetApplication() {
  DmScope scope(kClass, "GetApplication");
  // The caller shares ownership, so the application wrapper can outlive this object.
  return app_;
}

std::int32_t clsSwDocMgr::GetLatestSupportedFileVersion() {
  DmScope scope(kClass, "GetLatestSupportedFileVersion");
  // Stays 0 when there is no application wrapper or the call fails.
  std::int32_t version = 0;
  scope.Run([&] {
    if (app_) version = app_->GetLatestSupportedFileVersion();
  });
  return version;
}

std::shared_ptr<ISwDMSearchOption> clsSwDocMgr::GetSearchOptionObject() {
  DmScope scope(kClass, "GetSearchOptionObject");
  std::shared_ptr<ISwDMSearchOption> option;
  scope.Run([&] {
    if (app_) option = app_->GetSearchOptionObject();
  });
  return option;
}

std::shared_ptr<ISwDMDocument> clsSwDocMgr::GetDocument(const std::string& FullPathName,
                                                        bool ReadOnly) {
  DmScope scope(kClass, "GetDocument");
  std::shared_ptr<ISwDMDocument> document;
  scope.Run([&] {
    if (!app_) return;
    const std::int32_t docType = GetDmDocTypeByFileName(FullPathName);
    // A name whose type comes back as 0 stops here: app_ is not asked and the caller gets null.
    if (docType < 1 || docType > 3) return;
    // The open result code shows only in the application wrapper's exit line.
    std::int32_t result = 0;
    document = app_->GetDocument(FullPathName, docType, ReadOnly, result);
  });
  return document;
}

bool clsSwDocMgr::SaveDoc(const std::shared_ptr<ISwDMDocument>& Document) {
  DmScope scope(kClass, "SaveDoc");
  bool saved = false;
  scope.Run([&] {
    // Save reports success as 0; a null document counts as not saved.
    if (Document) saved = Document->Save() == 0;
  });
  return saved;
}

void clsSwDocMgr::CloseDoc(std::shared_ptr<ISwDMDocument>& Document) {
  DmScope scope(kClass, "CloseDoc");
  scope.Run([&] {
    if (!Document) return;
    Document->CloseDoc();
    // Emptied only after CloseDoc has returned. If that call throws, the caller keeps its
    // reference, and the member table, which tests for null, leaves its argument as it was.
    Document = nullptr;
  });
}

// ---------------------------------------------------------------- document types

std::int32_t clsSwDocMgr::GetDmDocTypeByFileName(const std::string& fileName) {
  ProcScope scope(kClass, "GetDmDocTypeByFileName", {}, ScopeLines::None);
  try {
    return GetDmDocTypeByExtension(GetFileExtension(fileName));
  } catch (...) {
    scope.ReportError(ReportLists::Without);
    // 0 lies outside the range 1 to 3 that GetDocument accepts, so an error here also ends in no
    // document.
    return 0;
  }
}

std::int32_t clsSwDocMgr::GetDmDocTypeByExtension(const std::string& FileExt) {
  std::string refusal;
  const std::int32_t type = DmDocTypeOfExtension(FileExt, refusal);
  // A refusal is only logged; the caller sees nothing but the returned type.
  if (!refusal.empty())
    AppLogChannel().logMsg(NrvLogHiddenMsg, refusal, kClass, "GetDmDocTypeByExtension");
  return type;
}

}  // namespace nrvsw
