#pragma once
// A drawing view as the Document Manager hands it out: its name, and the model and configuration
// it shows as the drawing stores them (empty for a view that shows no model).
#include <string>

#include "platform/swdocmgr/DmObject.h"

namespace platform::swdocmgr {

class SwDMView : public DmObject {
 public:
  SwDMView(std::string name, std::string model, std::string configuration)
      : name_(std::move(name)),
        model_(std::move(model)),
        configuration_(std::move(configuration)) {}

  std::string TypeName() const override { return "SwDMView"; }
  std::string Name() const;
  std::string ReferencedDocument() const;
  std::string ReferencedConfiguration() const;
  const automation::MemberTable& Members() const override;

 private:
  std::string name_;
  std::string model_;
  std::string configuration_;
};

}  // namespace platform::swdocmgr
