// XML texts: a text is refused with the reader's error or read, and the document written back
// reads the same, as far as the ANSI code page keeps its characters.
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
  // The reader takes the text in the ANSI code page: a character that a reference (&#22223;) put
  // into a body and the code page lacks reads back as "?", as everywhere the system reads ANSI.
  const std::string kept =
      platform::automation::FromWindows1252(platform::automation::ToWindows1252(written));
  nrvfuzz::ExpectSame("the XML document", kept, again.Serialize());
  return 0;
}
