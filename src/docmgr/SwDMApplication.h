#pragma once
// The logging wrapper of the Document Manager application, the root of the binding: its
// initialiser creates the class factory by class id and takes the application from it (MyApp),
// and, when the CAD revision or the latest supported file version allows, the application's
// second interface (MyApp2). It opens documents in new document wrappers and keeps one search
// option wrapper for every caller. Only the access object makes one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "docmgr/DmWrapper.h"
#include "docmgr/ISwDMApplication.h"

namespace nrvsw {

class SwDMDocument;
class SwDMSearchOption;

class SwDMApplication : public DmWrapper, public ISwDMApplication {
 public:
  static std::shared_ptr<SwDMApplication> New();

  std::shared_ptr<ISwDMDocument> GetDocument(const std::string& FullPathName, std::int32_t docType,
                                             bool allowReadOnly, std::int32_t& result) override;
  std::shared_ptr<ISwDMDocument> GetDocument2(const ObjectRef& documentStream,
                                              std::int32_t& result) override;
  std::int32_t CopyDocument(const std::string& fromName, const std::string& toName,
                            const Variant& fromChildren, const Variant& toChildren,
                            std::int32_t CopyOption,
                            std::shared_ptr<ISwDMSearchOption>& pSrcOption) override;
  std::int32_t MoveDocument(const std::string& fromName, const std::string& toName,
                            const Variant& fromChildren, const Variant& toChildren,
                            std::int32_t CopyOption,
                            std::shared_ptr<ISwDMSearchOption>& pSrcOption) override;
  std::shared_ptr<ISwDMSearchOption> GetSearchOptionObject() override;
  std::int32_t GetLatestSupportedFileVersion() override;

  void* QueryInterface(const platform::automation::Guid& iid) override;
  const platform::automation::MemberTable& Members() const override;

 private:
  friend class DmWrapper;
  SwDMApplication();
  // The application has no accessor named after its class.
  using DmWrapper::HeldObject;
  using DmWrapper::SetHeldObject;

  void Class_Initialize() override;
  void Class_Terminate() override;
  // Holds MyApp2 when the CAD revision (15.3 on) or, without a CAD session, the latest
  // supported file version (3800 on) allows it.
  void ChooseSecondInterface();

  std::shared_ptr<SwDMDocument> OpenDocument(const std::string& FullPathName, std::int32_t docType,
                                             bool allowReadOnly, std::int32_t& result);
  std::shared_ptr<SwDMDocument> OpenDocument2(const ObjectRef& documentStream,
                                              std::int32_t& result);
  // A new document wrapper of this application over what `open` gives; none when it gives no
  // document.
  std::shared_ptr<SwDMDocument> NewDocument(const std::function<Variant()>& open);
  // CopyDocument and MoveDocument.
  std::int32_t Transfer(const char* member, const std::string& fromName, const std::string& toName,
                        const Variant& fromChildren, const Variant& toChildren,
                        std::int32_t CopyOption,
                        const std::shared_ptr<ISwDMSearchOption>& pSrcOption);
  std::shared_ptr<SwDMSearchOption> SearchOption();

  ObjectRef factory_;
  ObjectRef myApp2_;
  std::shared_ptr<SwDMSearchOption> searchOption_;  // kept for reuse
};

}  // namespace nrvsw
