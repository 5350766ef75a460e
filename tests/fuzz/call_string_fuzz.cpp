// The call strings of the transfer-data definitions ("Start.Member(args).Member|Format(args)|..."),
// the input up to a zero byte, and a value of Norvane's behind it: the call string is cut as the
// evaluator and the assignment cut it (path, members, argument lists, format links), its format
// tail is evaluated on a text, and the value is spliced into it, or refused with nothing spliced.
// Norvane is not connected: a tail that asks it fails as without a connection.
#include <string>

#include "callstring/mdlswDocInfos_callstrings.h"
#include "callstring/mdlswDocInfos_detail.h"
#include "callstring/mdlswDocInfos_walk.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/QuietLibrary.h"
#include "fuzz/SimulatedMachine.h"
#include "platform/automation/Strings.h"

namespace detail = nrvsw::detail;
using platform::automation::Mid;
using platform::automation::Trim;
using platform::automation::Variant;

namespace {

void CutSegment(const std::string& segment) {
  std::string name;
  std::int32_t pipePos = 0;
  bool validPipe = false;
  const std::string params = nrvsw::SeparateParamsString(segment, name, pipePos, validPipe);
  nrvsw::SplitParamsString(params);
}

// The path member by member, as the assignment walks it; then the format tail link by link.
void CutCallString(const std::string& callString) {
  Variant tail = Variant::Missing();
  std::string path = detail::SplitFormatTail(callString, tail);
  for (;;) {
    const std::int32_t cut = detail::AssignmentPathCut(path);
    CutSegment(cut > 0 ? platform::automation::Left(path, cut - 1) : path);
    if (cut == 0) break;
    path = Mid(path, cut + 1);
  }
  if (!tail.IsString()) return;
  // The tail evaluated on a text value, as on the value a member gave.
  nrvsw::FormatValue(Variant(std::string("Wert 12,5")), tail.AsString(), 0, 0, 0, "");
  std::string links = Trim(tail.AsString());
  while (!links.empty()) {
    const detail::SegmentCut link = detail::CutSegment(links);
    nrvsw::SplitParamsString(link.params);
    if (!link.validPipe) break;
    links = Trim(Mid(links, link.pipePos + 1));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const nrvfuzz::SimulatedMachine machine;
  static const nrvfuzz::QuietLibrary quiet;
  const auto [callBytes, valueBytes] = nrvfuzz::TwoParts(nrvfuzz::Bytes(data, size));
  const std::string callString =
      nrvfuzz::FileText(reinterpret_cast<const std::uint8_t*>(callBytes.data()), callBytes.size());
  const std::string value(valueBytes);
  CutCallString(callString);
  std::string spliced = "before";
  const bool accepted = nrvsw::SpliceUpdateValue(callString, value, spliced);
  const std::string expected =
      accepted ? platform::automation::Replace(callString, "$(Args)", value) : "";
  if (spliced != expected) nrvfuzz::Lost("the spliced call string", expected, spliced);
  if (accepted) CutCallString(spliced);
  machine.ForgetShown();
  return 0;
}
