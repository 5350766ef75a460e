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

  // KeyWord="Value", the value escaped so that no character of it can end it early.
  std::string Serialize() const;
  // Reads a name and a quoted value from the position (on the name's first byte); the position
  // ends on the closing quote.
  void Parse(XmlBytes data, std::int32_t& position);
};

}  // namespace nrvsw
