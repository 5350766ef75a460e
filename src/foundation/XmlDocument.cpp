#include "foundation/XmlDocument.h"

#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

XmlDocument::XmlDocument() : root_(std::make_shared<XmlElement>()) {}

void XmlDocument::LoadData(const platform::automation::Variant& Data) {
  if (!Data.IsString()) platform::automation::Raise(platform::automation::err::kTypeMismatch);
  if (Data.AsString().empty()) {
    platform::automation::Raise(XmlUtil::kErrEmptyData, "LoadData", "Unable to Parse Empty Data");
  }
  // The reader walks the text in the ANSI code page, one byte per character.
  const std::string bytes = platform::automation::ToWindows1252(Data.AsString());
  std::int32_t position = 0;
  root_->Parse(bytes, position);
}

}  // namespace nrvsw
