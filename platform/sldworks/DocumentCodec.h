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

#include "platform/sldworks/DocumentModel.h"

namespace platform::sldworks::model {

// A file text that is no document of ours (not JSON, or a member of the wrong kind).
class DocumentFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Document ParseDocument(std::string_view text);
std::string WriteDocument(const Document& doc);

// For a text that WriteDocument wrote: offers each stored reference (components' files, features'
// parent files, drawing views' models) to `rewrite`, which returns whether it changed it, and
// writes the changes into the text. The text is then the one WriteDocument writes for the document
// with those references changed. Whether anything changed; nullopt, with the text untouched, for a
// text that is no JSON object.
std::optional<bool> RewriteReferences(std::string& text, const std::function<bool(std::string&)>& rewrite);

}  // namespace platform::sldworks::model
