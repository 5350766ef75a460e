/*
 * Writes an attribute as a name and a quoted value, and reads one back by scanning until a quoted
 * value has been taken. Parse and the XmlUtil readers move the caller's one position.
 */
#include "foundation/XmlAttribute.h"

#include "platform/automation/Error.h"

namespace nrvsw {

std::string XmlAttribute::Serialize() const {
  const bool holdsDouble = Value.find('"') != std::string::npos;
  if (!holdsDouble) return KeyWord + "=\"" + Value + "\"";
  if (Value.find('\'') != std::string::npos) {
    platform::automation::Raise(platform::automation::err::kInvalidProcedureCall, "Serialize",
                                "The value of the attribute " + KeyWord +
                                    " holds both quote characters and cannot be written");
  }
  return KeyWord + "='" + Value + "'";
}

void XmlAttribute::Parse(XmlBytes data, std::int32_t& position) {
  const auto size = static_cast<std::int32_t>(data.size());
  try {
    while (position < size) {
      const char byte = data[position];
      if (byte == '"' || byte == '\'') {
        Value = XmlUtil::ParseValue(data, position);
        // The position stays on the closing quote, which XmlTag::Parse then steps over.
        return;
      }
      if (XmlUtil::IsNameStart(byte)) {
        // For a b="1" the first pass stores "a" and stops on "b"; the second stores "b" and stops
        // on the quote, which must not be skipped.
        KeyWord = XmlUtil::ParseName(data, position);  // a later name replaces it
        continue;  // reading goes on at the byte where the name stopped
      }
      ++position;
    }
  } catch (const platform::automation::RuntimeError& error) {
    if (error.Number() == XmlUtil::kErrParse || error.Number() == XmlUtil::kErrDuplicateAttribute)
      throw;
    return;  // any other error ends the attribute quietly
  }
  platform::automation::Raise(XmlUtil::kErrParse, "Parse", "Unexpected end of data");
}

}  // namespace nrvsw
