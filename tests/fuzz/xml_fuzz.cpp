// XML texts: a text is refused with the reader's error or read, and the document written back
// reads the same.
#include "foundation/XmlDocument.h"
#include "fuzz/FuzzInput.h"

using nrvsw::XmlDocument;
using platform::automation::Variant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  XmlDocument doc;
  try {
    doc.LoadData(Variant(std::string(nrvfuzz::Bytes(data, size))));
  } catch (const platform::automation::RuntimeError&) {
    return 0;
  }
  const std::string written = doc.Serialize();
  XmlDocument again;
  again.LoadData(Variant(written));
  nrvfuzz::ExpectSame("the XML document", written, again.Serialize());
  return 0;
}
