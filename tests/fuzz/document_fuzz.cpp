// Document files: a file is refused with the codec's format error or read, and what is written
// back reads the same.
#include "platform/sldworks/DocumentCodec.h"
#include "fuzz/FuzzInput.h"

namespace sw = platform::sldworks::model;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sw::Document doc;
  try {
    doc = sw::ParseDocument(nrvfuzz::Bytes(data, size));
  } catch (const sw::DocumentFormatError&) {
    return 0;
  }
  const std::string written = sw::WriteDocument(doc);
  const sw::Document again = sw::ParseDocument(written);
  if (!(again == doc))
    nrvfuzz::Lost("a member of the document", nrvfuzz::Bytes(data, size), written);
  nrvfuzz::ExpectSame("the written document", written, sw::WriteDocument(again));
  return 0;
}
