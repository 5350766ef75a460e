/*
 * Builds the named picture object for a file and offers its name to automation as the default
 * member.
 */
#include "platform/sldworks/PreviewPicture.h"

#include "platform/automation/Variant.h"

namespace platform::sldworks {

std::string PreviewPicture::Name() const {
  Enter("Name");
  return name_;
}

const automation::MemberTable& PreviewPicture::Members() const {
  static const automation::MemberList<PreviewPicture> table = [] {
    automation::MemberList<PreviewPicture> m("Picture");
    m.Get("Name", [](PreviewPicture& p, automation::Args&) {
       return automation::Variant(p.Name());
     }).Default();
    return m;
  }();
  return table;
}

std::shared_ptr<PreviewPicture> MakePreviewPicture(const std::string& file,
                                                   const std::string& configuration) {
  std::string name = "Preview of " + file;
  // "Part.sldprt" with "Long" gives "Preview of Part.sldprt [Long]"; without a configuration the
  // brackets are left out too.
  if (!configuration.empty()) name += " [" + configuration + "]";
  return std::make_shared<PreviewPicture>(std::move(name));
}

}  // namespace platform::sldworks
