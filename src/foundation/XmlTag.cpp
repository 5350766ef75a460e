/*
 * Holds a tag's name, kind and attributes, and converts them to and from text. Parse walks from
 * "<" to ">", taking the first name as the tag's and giving each later one to a new XmlAttribute,
 * which moves the same position. Parsed attributes go through AppendAttribute, so the duplicate
 * check covers them as well as those added by callers.
 */
#include "foundation/XmlTag.h"

#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Unicode.h"

namespace nrvsw {

using platform::automation::Variant;
namespace err = platform::automation::err;

void XmlTag::AppendAttribute(const std::shared_ptr<XmlAttribute>& Attrib) {
  if (!Attrib) platform::automation::Raise(err::kObjectVariableNotSet);
  for (const auto& present : attributes_) {
    if (platform::automation::EqualsNoCase(present->KeyWord, Attrib->KeyWord)) {
      platform::automation::Raise(XmlUtil::kErrDuplicateAttribute, "AppendAttribute",
                                  "Attempt to Append Duplicate Attribute");
    }
  }
  attributes_.push_back(Attrib);
}

// A string is always a name, so the text "2" looks for an attribute called 2, while the number 2
// gives index 1. Failure raises instead of returning a marker, so callers use the result
// unchecked.
std::size_t XmlTag::IndexOf(const Variant& index) const {
  if (index.IsString()) {
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
      if (platform::automation::EqualsNoCase(attributes_[i]->KeyWord, index.AsString())) return i;
    }
    platform::automation::Raise(err::kInvalidProcedureCall);
  }
  const std::int32_t position = platform::automation::CLng(index);
  if (position < 1 || position > AttributeCount())
    platform::automation::Raise(err::kSubscriptOutOfRange);
  return static_cast<std::size_t>(position - 1);
}

void XmlTag::RemoveAttribute(const Variant& Index) {
  attributes_.erase(attributes_.begin() + static_cast<std::ptrdiff_t>(IndexOf(Index)));
}

std::shared_ptr<XmlAttribute> XmlTag::TagAttribute(const Variant& Index) const {
  return attributes_[IndexOf(Index)];
}

std::string XmlTag::Serialize(std::int32_t style) const {
  if (style == kEndTag) return "</" + tagType_ + ">";
  std::string text = "<" + tagType_;
  for (const auto& attribute : attributes_) text += " " + attribute->Serialize();
  text += style == kEmptyElementTag ? "/>" : ">";
  return text;
}

void XmlTag::Parse(XmlBytes data, std::int32_t& position) {
  const auto size = static_cast<std::int32_t>(data.size());
  try {
    ++position;  // past the "<"
    while (position < size) {
      const char byte = data[position];
      if (byte == '>') return;
      if (byte == '/') {
        // Looking back one byte is valid because the position has already moved past the "<". In
        // <a b="1"/> the slash is met after the closing quote with ">" next, which marks an empty
        // element.
        if (data[position - 1] == '<') {
          tagStyle_ = kEndTag;
        } else if (position + 1 < size && data[position + 1] == '>') {
          tagStyle_ = kEmptyElementTag;
        }
      } else if (XmlUtil::IsNameStart(byte)) {
        if (tagType_.empty()) {
          tagType_ = XmlUtil::ParseName(data, position);
        } else {
          auto attribute = std::make_shared<XmlAttribute>();
          attribute->Parse(data, position);
          AppendAttribute(attribute);
        }
        XmlUtil::LetMessagesRun();
        // ParseName can stop on the first byte of the next name or on the closing ">", so stepping
        // forward here would lose it.
        continue;  // reading goes on at the byte where that stopped
      }
      ++position;
      XmlUtil::LetMessagesRun();
    }
  } catch (const platform::automation::RuntimeError& error) {
    // A malformed or repeated attribute must reach the caller; after other runtime errors the tag
    // keeps what it had read.
    if (error.Number() == XmlUtil::kErrParse || error.Number() == XmlUtil::kErrDuplicateAttribute)
      throw;
    return;  // any other error ends the tag quietly
  }
  platform::automation::Raise(XmlUtil::kErrParse, "Parse", "Unexpected end of data");
}

}  // namespace nrvsw
