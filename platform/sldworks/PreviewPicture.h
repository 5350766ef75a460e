#pragma once
// The preview picture that SolidWorks hands out for a file: a picture without pixels, named after
// the file (and configuration), so that whoever shows it can be seen showing the right one.
#include <memory>
#include <string>

#include "platform/sldworks/SwObject.h"

namespace platform::sldworks {

class PreviewPicture : public SwObject {
 public:
  explicit PreviewPicture(std::string name) : name_(std::move(name)) {}
  // "Picture", as the runtime names pictures.
  std::string TypeName() const override { return "Picture"; }
  std::string Name() const;
  const automation::MemberTable& Members() const override;

 private:
  std::string name_;
};

std::shared_ptr<PreviewPicture> MakePreviewPicture(const std::string& file,
                                                   const std::string& configuration);

}  // namespace platform::sldworks
