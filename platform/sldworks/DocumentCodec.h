#pragma once
// The one reader and writer of SolidWorks document files (.sldprt, .sldasm, .slddrw, the
// templates .prtdot, .asmdot, .drwdot and sheet formats .slddrt). The files hold a readable JSON
// text of our own; only DocumentCodec.cpp knows its layout. Members that this version does not
// know are kept in the model's `unknown` texts and written back on rewrite.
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

}  // namespace platform::sldworks::model
