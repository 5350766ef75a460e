#pragma once
// An XML element: a tag (made on the first Name write or attribute), ordered child elements and a
// text body.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/XmlTag.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class XmlElement {
 public:
  std::string Body;

  // Adds an attribute to the element's tag (made when there is none).
  void AppendAtribute(const std::shared_ptr<XmlAttribute>& Attrib);
  // Appends the child, or inserts it before the 1-based position Before (when not 0). The child
  // is shared, not copied.
  void AppendNode(const std::shared_ptr<XmlElement>& Element, std::int32_t Before = 0);
  std::int32_t AttributeCount() const;
  // The attribute by name or 1-based position; none when the element has no tag; raises for an
  // unknown name or position.
  std::shared_ptr<XmlAttribute> ElementAttribute(const platform::automation::Variant& Index) const;
  void SetName(const std::string& name);
  std::string Name() const;
  // The children in order (For Each).
  const std::vector<std::shared_ptr<XmlElement>>& NewEnum() const { return children_; }
  // The child at the 1-based position; raises 9 out of range.
  std::shared_ptr<XmlElement> Node(std::int32_t Index) const;
  void RemoveAttribute(const platform::automation::Variant& Index);
  void RemoveNode(std::int32_t Index);
  // The element as text: start tag, children, the body as CDATA, end tag; nothing at all without
  // a tag.
  std::string Serialize() const;

  // Reads the element from the position (on or before its "<"); the position ends on the last
  // byte of its end tag.
  void Parse(XmlBytes data, std::int32_t& position);

  const std::shared_ptr<XmlTag>& Tag() const { return tag_; }

 private:
  XmlTag& EnsureTag();

  std::shared_ptr<XmlTag> tag_;
  std::vector<std::shared_ptr<XmlElement>> children_;
};

}  // namespace nrvsw
