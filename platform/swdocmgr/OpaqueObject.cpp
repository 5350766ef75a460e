/*
 * Makes preview objects and preview bytes from one label, so the Name of a preview object and the
 * bytes for the same arguments spell the same text. No picture is read or drawn here.
 */
#include "platform/swdocmgr/OpaqueObject.h"

#include "platform/automation/Variant.h"

namespace platform::swdocmgr {

using automation::Args;
using automation::Variant;

namespace {

std::string PreviewName(const std::string& file, const std::string& configuration, bool png) {
  std::string name = std::string(png ? "PNG" : "Bitmap") + " preview of " + file;
  if (!configuration.empty()) name += " [" + configuration + "]";
  return name;
}

}  // namespace

std::string OpaqueObject::Name() const {
  Enter("Name");
  return name_;
}

const automation::MemberTable& OpaqueObject::Members() const {
  // One table for every kind; the object itself reports its type name.
  static const automation::MemberList<OpaqueObject> table = [] {
    automation::MemberList<OpaqueObject> m("OpaqueObject");
    m.Get("Name", [](OpaqueObject& o, Args&) { return Variant(o.Name()); });
    return m;
  }();
  return table;
}

std::shared_ptr<OpaqueObject> MakePreview(const std::string& file, const std::string& configuration,
                                          bool png) {
  return std::make_shared<OpaqueObject>("Picture", PreviewName(file, configuration, png));
}

Variant PreviewBytes(const std::string& file, const std::string& configuration, bool png) {
  std::string text = PreviewName(file, configuration, png);
  automation::SafeArray bytes(automation::VarType::Byte,
                              {{0, static_cast<std::int32_t>(text.size())}});
  // Indices start at 0, one Byte per char of the label. The cast to an unsigned type keeps chars
  // above 127 from arriving as negative numbers.
  for (std::size_t i = 0; i < text.size(); ++i)
    bytes.Set(static_cast<std::int32_t>(i), Variant::Byte(static_cast<std::uint8_t>(text[i])));
  return Variant(std::move(bytes));
}

}  // namespace platform::swdocmgr
