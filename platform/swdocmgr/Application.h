#pragma once
// The Document Manager application: opens SolidWorks files as documents, copies and moves them
// with their references, and hands out search options. Its second interface (GetDocument2) is
// refused when the installation's settings say so.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/automation/Variant.h"
#include "platform/swdocmgr/DmObject.h"

namespace platform::swdocmgr {

class SwDMDocument;
class SwDMSearchOption;

class DmApplication : public DmObject {
 public:
  static constexpr automation::Guid kIid = iid::kApplication;

  // Opens a file of the given document type; null when it cannot, with the reason in `result`
  // (open_error). With `allowReadOnly` the document is opened read-only, else writable, which a
  // read-only or locked file refuses (open_error::kFileReadOnly).
  std::shared_ptr<SwDMDocument> GetDocument(const std::string& fullPathName, std::int32_t docType,
                                            bool allowReadOnly, std::int32_t& result);
  // Copies a document to a new file, pointing the copy's references `fromChildren` (an array of
  // names) at the entries of `toChildren` with the same position. copy_error.
  std::int32_t CopyDocument(const std::string& fromName, const std::string& toName,
                            const automation::Variant& fromChildren,
                            const automation::Variant& toChildren, std::int32_t copyOption,
                            const std::shared_ptr<SwDMSearchOption>& option);
  // As CopyDocument, then the source file goes.
  std::int32_t MoveDocument(const std::string& fromName, const std::string& toName,
                            const automation::Variant& fromChildren,
                            const automation::Variant& toChildren, std::int32_t copyOption,
                            const std::shared_ptr<SwDMSearchOption>& option);
  // A new search option on every call: no folders, filters 0.
  std::shared_ptr<SwDMSearchOption> GetSearchOptionObject();
  std::int32_t GetLatestSupportedFileVersion() const;

 protected:
  DmApplication() = default;
  void Enter(std::string_view member, bool secondInterface = false) const;
};

// The second application interface.
class DmApplication2 : public DmApplication {
 public:
  static constexpr automation::Guid kIid = iid::kApplication2;

  // Documents from streams are not offered: null, with open_error::kFail in `result`.
  std::shared_ptr<SwDMDocument> GetDocument2(const automation::ObjectRef& documentStream,
                                             std::int32_t& result);

 protected:
  DmApplication2() = default;
};

class SwDMApplication final : public DmApplication2 {
 public:
  SwDMApplication() = default;

  void* QueryInterface(const automation::Guid& iid) override;
  const automation::MemberTable& Members() const override;
};

// Turns a late-bound search option argument into the object: null for Nothing, Empty or a missing
// argument; error 13 for anything that is no search option.
std::shared_ptr<SwDMSearchOption> SearchOptionArg(const automation::Variant& value);

}  // namespace platform::swdocmgr
