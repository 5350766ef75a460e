#pragma once
// Objects that the Document Manager hands out and the system only passes on: preview pictures,
// sheets and tables. Each reports its own type name and answers one member, Name.
#include <memory>
#include <string>

#include "platform/swdocmgr/DmObject.h"

namespace platform::swdocmgr {

class OpaqueObject : public DmObject {
 public:
  OpaqueObject(std::string typeName, std::string name)
      : typeName_(std::move(typeName)), name_(std::move(name)) {}

  std::string TypeName() const override { return typeName_; }
  std::string Name() const;
  const automation::MemberTable& Members() const override;

 private:
  std::string typeName_;
  std::string name_;
};

// A preview picture of a document or configuration ("Picture", as the runtime names pictures).
std::shared_ptr<OpaqueObject> MakePreview(const std::string& file, const std::string& configuration,
                                          bool png);
// The bytes of such a preview: opaque, tagged with the format.
automation::Variant PreviewBytes(const std::string& file, const std::string& configuration,
                                 bool png);

}  // namespace platform::swdocmgr
