#pragma once
// The own interface of the application wrapper, in slot order. Its bodies return empty values;
// the wrapper gives the behaviour.
#include <cstdint>
#include <memory>
#include <string>

#include "docmgr/DmWrapperIids.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class ISwDMDocument;
class ISwDMSearchOption;

class ISwDMApplication {
 public:
  static constexpr platform::automation::Guid kIid = wrapper_iid::kApplication;
  virtual ~ISwDMApplication() = default;

  // `result` receives the Document Manager's open result code.
  virtual std::shared_ptr<ISwDMDocument> GetDocument(const std::string& /*FullPathName*/,
                                                     std::int32_t /*docType*/,
                                                     bool /*allowReadOnly*/,
                                                     std::int32_t& /*result*/) {
    return nullptr;
  }
  virtual std::int32_t CopyDocument(const std::string& /*fromName*/, const std::string& /*toName*/,
                                    const platform::automation::Variant& /*fromChildren*/,
                                    const platform::automation::Variant& /*toChildren*/,
                                    std::int32_t /*CopyOption*/,
                                    std::shared_ptr<ISwDMSearchOption>& /*pSrcOption*/) {
    return 0;
  }
  virtual std::int32_t MoveDocument(const std::string& /*fromName*/, const std::string& /*toName*/,
                                    const platform::automation::Variant& /*fromChildren*/,
                                    const platform::automation::Variant& /*toChildren*/,
                                    std::int32_t /*CopyOption*/,
                                    std::shared_ptr<ISwDMSearchOption>& /*pSrcOption*/) {
    return 0;
  }
  virtual std::shared_ptr<ISwDMSearchOption> GetSearchOptionObject() { return nullptr; }
  virtual std::int32_t GetLatestSupportedFileVersion() { return 0; }
  virtual std::shared_ptr<ISwDMDocument> GetDocument2(
      const platform::automation::ObjectRef& /*documentStream*/, std::int32_t& /*result*/) {
    return nullptr;
  }
};

}  // namespace nrvsw
