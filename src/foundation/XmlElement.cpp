/*
 * Reads and writes a tree of elements recursively. Parse moves one shared position through the
 * data: the first start tag becomes the element's own, a later one is handed to a new child's
 * Parse, and other text gathers in Body until an end tag. Serialize writes tag, children, then
 * body, so text that stood between children comes out after them. The tag is made on demand, and
 * an element without one has an empty name.
 */
#include "foundation/XmlElement.h"

#include "platform/automation/Error.h"

namespace nrvsw {

using platform::automation::Variant;

namespace {

constexpr std::string_view kCDataOpen = "<![CDATA[";
constexpr std::string_view kCDataClose = "]]>";

// The body as CDATA sections: a "]]>" inside is split between two sections ("]]" ends one, ">"
// starts the next), so the reader gets the body back as it was.
std::string CDataSections(const std::string& body) {
  std::string text(kCDataOpen);
  std::size_t from = 0;
  // For the body "a]]>b", at is 1: the first section gets "a]]", from becomes 3, and the second
  // section gets ">b".
  for (auto at = body.find(kCDataClose); at != std::string::npos;
       at = body.find(kCDataClose, from)) {
    text.append(body, from, at + 2 - from);
    text += kCDataClose;
    text += kCDataOpen;
    from = at + 2;
  }
  text.append(body, from, std::string::npos);
  text += kCDataClose;
  return text;
}

bool IsTrailingBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The errors that end the whole read; Parse swallows other runtime errors and goes on with the
// next byte.
bool IsPassedOn(const platform::automation::RuntimeError& error) {
  return error.Number() == XmlUtil::kErrParse || error.Number() == XmlUtil::kErrDuplicateAttribute;
}

}  // namespace

XmlTag& XmlElement::EnsureTag() {
  if (!tag_) tag_ = std::make_shared<XmlTag>();
  return *tag_;
}

void XmlElement::AppendAtribute(const std::shared_ptr<XmlAttribute>& Attrib) {
  EnsureTag().AppendAttribute(Attrib);
}

void XmlElement::AppendNode(const std::shared_ptr<XmlElement>& Element, std::int32_t Before) {
  // Only 0 appends: with three children, 3 inserts ahead of the last one and 4 raises.
  if (Before == 0) {
    children_.push_back(Element);
    return;
  }
  if (Before < 1 || Before > static_cast<std::int32_t>(children_.size())) {
    platform::automation::Raise(platform::automation::err::kSubscriptOutOfRange);
  }
  children_.insert(children_.begin() + (Before - 1), Element);
}

std::int32_t XmlElement::AttributeCount() const { return tag_ ? tag_->AttributeCount() : 0; }

std::shared_ptr<XmlAttribute> XmlElement::ElementAttribute(const Variant& Index) const {
  if (!tag_) return nullptr;
  return tag_->TagAttribute(Index);
}

void XmlElement::SetName(const std::string& name) { EnsureTag().SetTagType(name); }

std::string XmlElement::Name() const { return tag_ ? tag_->TagType() : std::string(); }

std::shared_ptr<XmlElement> XmlElement::Node(std::int32_t Index) const {
  if (Index < 1 || Index > static_cast<std::int32_t>(children_.size())) {
    platform::automation::Raise(platform::automation::err::kSubscriptOutOfRange);
  }
  return children_[Index - 1];
}

void XmlElement::RemoveAttribute(const Variant& Index) {
  // Without a tag any index is accepted and nothing happens; with one, an unknown index raises.
  if (tag_) tag_->RemoveAttribute(Index);
}

void XmlElement::RemoveNode(std::int32_t Index) {
  Node(Index);  // checks the position
  children_.erase(children_.begin() + (Index - 1));
}

std::string XmlElement::Serialize() const {
  if (!tag_) return {};
  // TagStyle is not consulted: an element read from an empty-element tag is written as a start and
  // end pair.
  std::string text = tag_->Serialize(XmlTag::kStartTag) + "\r\n";
  for (const auto& child : children_) text += child->Serialize();
  if (!Body.empty()) text += CDataSections(Body);
  text += tag_->Serialize(XmlTag::kEndTag) + "\r\n";
  return text;
}

void XmlElement::Parse(XmlBytes data, std::int32_t& position) {
  if (position < 0) return;
  children_.clear();
  const auto size = static_cast<std::int32_t>(data.size());
  // Set at the first "<"; bytes before it are ignored.
  bool inside = false;
  // The body's first bytes that came from CDATA sections: blanks there are content and stay.
  std::size_t literalLength = 0;
  // The loop itself steps forward, also after a continue, so a completed branch leaves the
  // position on the last byte it used.
  for (; position < size; ++position, XmlUtil::LetMessagesRun()) {
    try {
      const char byte = data[position];
      if (byte == '&') {
        if (inside) Body += XmlUtil::DecodeEscape(data, position);
      } else if (byte == '<') {
        // Blanks before a "<" count as layout, such as the CR LF that Serialize writes after each
        // tag. They are dropped, but not below literalLength.
        if (inside) {
          while (Body.size() > literalLength && IsTrailingBlank(Body.back())) Body.pop_back();
        } else {
          inside = true;
        }
        // Tested before the tag reader, which would take the section's "<" for a tag. Its bytes
        // are copied without decoding references.
        if (tag_ && data.substr(position, kCDataOpen.size()) == kCDataOpen) {
          const auto end = data.find(kCDataClose, position + kCDataOpen.size());
          if (end == XmlBytes::npos) {
            platform::automation::Raise(XmlUtil::kErrParse, "Parse", "Unexpected end of data");
          }
          for (auto at = position + kCDataOpen.size(); at < end; ++at)
            Body += XmlUtil::ByteText(data[at]);
          literalLength = Body.size();
          // With "]]>" at 10 the position becomes 12, its last byte, and the loop moves on to 13.
          position = static_cast<std::int32_t>(end + kCDataClose.size() - 1);
          continue;
        }
        const std::int32_t tagStart = position;
        auto tag = std::make_shared<XmlTag>();
        tag->Parse(data, position);
        if (!tag_) {
          if (tag->TagStyle() == XmlTag::kEndTag) continue;  // an end tag before any start tag
          tag_ = tag;
          if (tag->TagStyle() == XmlTag::kEmptyElementTag) return;
        } else {
          if (tag->TagStyle() == XmlTag::kEndTag) return;  // its name is not compared
          // The tag was read here only to learn its kind. The child starts again at the "<" to
          // read it as its own, and joins the list only once its Parse has returned.
          position = tagStart;
          auto child = std::make_shared<XmlElement>();
          child->Parse(data, position);
          children_.push_back(child);
        }
      } else if (inside) {
        Body += XmlUtil::ByteText(byte);
      }
    } catch (const platform::automation::RuntimeError& error) {
      if (IsPassedOn(error)) throw;
      // any other error skips this step
    }
  }
  if (!tag_) {
    // No tag at all: there is no element to read.
    platform::automation::Raise(platform::automation::err::kInvalidProcedureCall, "Parse",
                                "No element found in the data");
  }
  // The innermost open element raises this first and its parents pass it on, so the message names
  // the deepest unclosed tag.
  platform::automation::Raise(XmlUtil::kErrParse, "Parse", "Missing closing tag </" + Name() + ">");
}

}  // namespace nrvsw
