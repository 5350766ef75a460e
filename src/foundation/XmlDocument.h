#pragma once
// A small XML document: one root element, written without declaration or indentation and read
// back by the model's own reader.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/XmlElement.h"
#include "platform/automation/Variant.h"

namespace nrvsw {

class XmlDocument {
 public:
  XmlDocument();
  // A document owns its root: copying one would share it.
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  void AppendNode(const std::shared_ptr<XmlElement>& Element) { root_->AppendNode(Element); }
  // Parses a document text into the root. Raises 13 for a value that is no string,
  // 0x8004000D ("Unable to Parse Empty Data") for the empty text, and the reader's errors; the
  // document keeps what was read so far.
  void LoadData(const platform::automation::Variant& Data);
  const std::vector<std::shared_ptr<XmlElement>>& NewEnum() const { return root_->NewEnum(); }
  std::shared_ptr<XmlElement> Node(std::int32_t Index) const { return root_->Node(Index); }
  void RemoveNode(std::int32_t Index) { root_->RemoveNode(Index); }
  const std::shared_ptr<XmlElement>& Root() const { return root_; }
  std::string Serialize() const { return root_->Serialize(); }

 private:
  std::shared_ptr<XmlElement> root_;
};

}  // namespace nrvsw
