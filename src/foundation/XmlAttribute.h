#pragma once
// An attribute of an XML tag: a name and a value.
#include <cstdint>
#include <string>

#include "foundation/XmlUtil.h"

namespace nrvsw {

class XmlAttribute {
 public:
  std::string KeyWord;
  std::string Value;

  // KeyWord="Value" as it stands (nothing escaped: Norvane's side reads the bytes as written);
  // a value holding the double quote goes in single quotes. A value holding both quote
  // characters cannot be written: error 5 naming the attribute.
  std::string Serialize() const;
  // Reads a name and a quoted value from the position (on the name's first byte); the position
  // ends on the closing quote.
  void Parse(XmlBytes data, std::int32_t& position);
};

}  // namespace nrvsw
