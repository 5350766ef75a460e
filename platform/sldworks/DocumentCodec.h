#pragma once
// The one reader and writer of SolidWorks document files (.sldprt, .sldasm, .slddrw, the
// templates .prtdot, .asmdot, .drwdot and sheet formats .slddrt). The files hold a readable JSON
// text of our own; only the codec's files (DocumentCodec*.cpp) know its layout. Members that this
// version does not know are kept in the model's `unknown` texts and written back on rewrite.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sldworks/DocumentModel.h"

namespace platform::sldworks::model {

// A file text that is no document of ours (not JSON, or a member of the wrong kind).
class DocumentFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Document ParseDocument(std::string_view text);
std::string WriteDocument(const Document& doc);

// A text that WriteDocument wrote, with the places of its stored references (components' files,
// features' parent files, drawing views' models).
class WrittenText {
 public:
  // Nullopt for a text that is no JSON object.
  static std::optional<WrittenText> Read(std::string text);
  // Offers each reference to `rewrite`, which returns whether it changed it, and writes the changes
  // into the text: it is then the one WriteDocument writes for the document with those references
  // changed. Whether anything changed.
  bool RewriteReferences(const std::function<bool(std::string&)>& rewrite);
  const std::string& Text() const { return text_; }

  struct Place {
    std::size_t start = 0;  // of the string, its quotes included
    std::size_t length = 0;
    std::string value;  // its escapes undone
  };

 private:
  std::string text_;
  std::vector<Place> places_;
};

}  // namespace platform::sldworks::model
