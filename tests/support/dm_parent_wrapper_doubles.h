#pragma once
// The application and document wrappers as the wrappers below a document keep them: objects of
// the wrappers' class names that answer the own interfaces and do nothing else (header only).
#include <string>

#include "docmgr/ISwDMApplication.h"
#include "docmgr/ISwDMDocument.h"
#include "platform/automation/Dispatch.h"

namespace nrvtest {

template <typename Interface>
class ParentWrapperDouble : public platform::automation::Dispatch, public Interface {
 public:
  explicit ParentWrapperDouble(std::string typeName) : typeName_(std::move(typeName)) {}
  std::string TypeName() const override { return typeName_; }
  void* QueryInterface(const platform::automation::Guid& iid) override {
    if (iid == Interface::kIid) return static_cast<Interface*>(this);
    return Dispatch::QueryInterface(iid);
  }

 private:
  std::string typeName_;
};

using ApplicationWrapperDouble = ParentWrapperDouble<nrvsw::ISwDMApplication>;
using DocumentWrapperDouble = ParentWrapperDouble<nrvsw::ISwDMDocument>;

}  // namespace nrvtest
