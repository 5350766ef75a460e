// The runtime's conversions of a text: each gives its value or raises a run-time error.
#include "fuzz/FuzzInput.h"
#include "platform/automation/Convert.h"
#include "platform/automation/Error.h"

namespace automation = platform::automation;
using automation::Variant;

// Each conversion has its own Try, so a text that one refuses, such as "abc" for a number, still
// reaches the others. Only RuntimeError is caught: any other exception leaves the target and ends
// the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = nrvfuzz::Bytes(data, size);
  // Braces are needed here: with parentheses the line would declare a function taking a parameter
  // named text. The string keeps the input's full length, zero bytes included.
  const Variant value{std::string(text)};
  nrvfuzz::Try([&] { (void)automation::CBool(value); });
  nrvfuzz::Try([&] { (void)automation::CByte(value); });
  nrvfuzz::Try([&] { (void)automation::CInt(value); });
  nrvfuzz::Try([&] { (void)automation::CLng(value); });
  nrvfuzz::Try([&] { (void)automation::CSng(value); });
  nrvfuzz::Try([&] { (void)automation::CDbl(value); });
  nrvfuzz::Try([&] { (void)automation::CCur(value); });
  nrvfuzz::Try([&] { (void)automation::CDec(value); });
  nrvfuzz::Try([&] { (void)automation::CDate(value); });
  nrvfuzz::Try([&] { (void)automation::ValueOf(value); });
  nrvfuzz::Try([&] { (void)automation::Hex(value); });
  nrvfuzz::Try([&] { (void)automation::Oct(value); });
  // Val takes the bytes themselves, not the Variant.
  nrvfuzz::Try([&] { (void)automation::Val(text); });
  nrvfuzz::Try([&] { (void)automation::IsNumeric(value); });
  nrvfuzz::Try([&] { (void)automation::IsDate(value); });
  return 0;
}
