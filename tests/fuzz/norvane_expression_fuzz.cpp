// Norvane's expression texts, as both main versions read them: a text Norvane cannot read is
// refused whole.
#include "fuzz/FuzzInput.h"
#include "platform/norvane/NorvaneExpressions.h"

namespace detail = platform::norvane::detail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (int mainVersion : {4, 5}) {
    try {
      (void)detail::ParseExpression(nrvfuzz::Bytes(data, size), mainVersion);
    } catch (const detail::ExpressionError&) {
    }
  }
  return 0;
}
