#pragma once
// The own interface of the component wrapper, in slot order (an accessor pair takes two slots,
// get before let). Its bodies return empty values; the wrapper gives slots 1 to 5.
#include <cstdint>
#include <string>

#include "docmgr/DmWrapperIids.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class ISwDMComponent {
 public:
  static constexpr platform::automation::Guid kIid = wrapper_iid::kComponent;
  virtual ~ISwDMComponent() = default;

  virtual std::string Name() { return {}; }
  virtual std::string ConfigurationName() { return {}; }
  virtual bool IsHidden() { return false; }
  virtual bool IsSuppressed() { return false; }
  virtual platform::automation::Variant Transform() { return {}; }
  virtual std::int32_t DocumentType() { return 0; }
  virtual platform::automation::ObjectRef GetDocument(bool /*allowReadOnly*/,
                                                      std::int32_t& /*result*/) {
    return nullptr;
  }
  virtual bool IsVirtual() { return false; }
  virtual void SetIsVirtual(bool /*value*/) {}
  virtual platform::automation::ObjectRef GetDocument2(
      bool /*allowReadOnly*/, const platform::automation::ObjectRef& /*pSrcOption*/,
      std::int32_t& /*result*/) {
    return nullptr;
  }
  virtual bool IsEnvelope() { return false; }
  virtual std::int32_t ExcludeFromBOM() { return 0; }
  virtual void SetExcludeFromBOM(std::int32_t /*ExcludeFromBOMResult*/) {}
};

}  // namespace nrvsw
