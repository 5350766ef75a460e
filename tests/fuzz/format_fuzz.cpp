// The runtime's Format: a value (a text, and the number or date it reads as) under a pattern; the
// input is the value, a zero byte, the pattern. A pattern it cannot use raises a run-time error.
#include "fuzz/FuzzInput.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"
#include "platform/automation/Format.h"

namespace automation = platform::automation;
using automation::Variant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = nrvfuzz::TwoParts(nrvfuzz::Bytes(data, size));
  const Variant value{std::string(parts.first)};
  const std::string_view pattern = parts.second;
  nrvfuzz::Try([&] { (void)automation::Format(value, pattern); });
  nrvfuzz::Try([&] { (void)automation::Format(Variant(automation::CDbl(value)), pattern); });
  nrvfuzz::Try([&] {
    (void)automation::Format(Variant(automation::DateValue{automation::CDate(value)}), pattern);
  });
  nrvfuzz::Try([&] { (void)automation::Format(Variant::Null(), pattern); });
  nrvfuzz::Try([&] { (void)automation::FormatNumber(value); });
  nrvfuzz::Try([&] { (void)automation::FormatPercent(value); });
  nrvfuzz::Try([&] { (void)automation::FormatCurrency(value); });
  for (int named = automation::vbGeneralDate; named <= automation::vbShortTime; ++named)
    nrvfuzz::Try([&] { (void)automation::FormatDateTime(value, named); });
  return 0;
}
