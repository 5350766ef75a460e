#pragma once
// An XML tag: its name, its kind (start, end, empty element) and its attributes in insertion
// order, found by name without regard to case.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/XmlAttribute.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class XmlTag {
 public:
  static constexpr std::int32_t kStartTag = 0;
  static constexpr std::int32_t kEndTag = 1;
  static constexpr std::int32_t kEmptyElementTag = 2;

  // Adds the attribute at the end. Raises 91 for no attribute and 0x800401C9 ("Attempt to Append
  // Duplicate Attribute") when the tag has one of that name already.
  void AppendAttribute(const std::shared_ptr<XmlAttribute>& Attrib);
  std::int32_t AttributeCount() const { return static_cast<std::int32_t>(attributes_.size()); }
  // The attributes in insertion order (For Each).
  const std::vector<std::shared_ptr<XmlAttribute>>& NewEnum() const { return attributes_; }
  // By name (a text, without regard to case: 5 when unknown) or by 1-based position (a number: 9
  // when out of range).
  void RemoveAttribute(const platform::automation::Variant& Index);
  std::shared_ptr<XmlAttribute> TagAttribute(const platform::automation::Variant& Index) const;
  std::int32_t TagStyle() const { return tagStyle_; }
  void SetTagType(const std::string& type) { tagType_ = type; }
  const std::string& TagType() const { return tagType_; }

  // The tag as text: "<name attributes>" (kind 0), "</name>" (kind 1), "<name attributes/>"
  // (kind 2).
  std::string Serialize(std::int32_t style) const;
  // Reads a tag from the position (on its "<"); the position ends on its ">".
  void Parse(XmlBytes data, std::int32_t& position);

 private:
  std::size_t IndexOf(const platform::automation::Variant& index) const;

  std::string tagType_;
  std::int32_t tagStyle_ = kStartTag;
  std::vector<std::shared_ptr<XmlAttribute>> attributes_;
};

}  // namespace nrvsw
