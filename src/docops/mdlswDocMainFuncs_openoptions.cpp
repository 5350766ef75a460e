/*
 * Translates between the packed Options value of SW_OpenDoc and separate flags. Two tables pair
 * bit patterns with members of OpenFlags, one for flags that a bit turns off and one for flags
 * that it turns on; decoding and packing walk the same tables, so a new switch needs just one
 * entry. A flag at its default leaves no bit behind, so a packed value restores the flags only
 * when decoded into a fresh OpenFlags.
 */
#include "docops/mdlswDocMainFuncs_openoptions.h"

namespace nrvsw {

namespace {

constexpr std::uint32_t kHidden = 0x80;
constexpr std::uint32_t kNoActivate = 0x100;
constexpr std::uint32_t kNoConfigChoice = 0x200;
constexpr std::uint32_t kOnlyOpenDoc = 0x400;
constexpr std::uint32_t kNewDoc = 0x800;
constexpr std::uint32_t kCheckOpenByOtherUser = 0xFFFF8000u;

// The switches that turn a flag off and those that turn one on.
struct Switch {
  std::uint32_t bits;
  bool OpenFlags::*flag;
};
constexpr Switch kOffSwitches[] = {{kHidden, &OpenFlags::Visible},
                                   {kNoActivate, &OpenFlags::Activate},
                                   {kNoConfigChoice, &OpenFlags::SelectConfig}};
constexpr Switch kOnSwitches[] = {{kOnlyOpenDoc, &OpenFlags::GetOnlyOpenDoc},
                                  {kNewDoc, &OpenFlags::GetNewDoc},
                                  {kOpenNoUpdatesBit, &OpenFlags::ForceNoUpDates},
                                  {kOpenUpdateInfosBit, &OpenFlags::UpDateInfos},
                                  {kOpenUpdateCompsBit, &OpenFlags::UpDateComps},
                                  {kCheckOpenByOtherUser, &OpenFlags::CheckOpenByOtherUser}};

// Comparing with the whole pattern matters for the group of bits 15 to 31: 0x8000 alone (32768)
// does not match, while -32768, which is 0xFFFF8000, does.
bool AllSet(std::uint32_t value, std::uint32_t bits) { return (value & bits) == bits; }

}  // namespace

void DecodeOpenOptions(std::int32_t& Options, OpenFlags& flags) {
  const auto value = static_cast<std::uint32_t>(Options);
  for (const Switch& s : kOffSwitches)
    if (AllSet(value, s.bits)) flags.*s.flag = false;
  for (const Switch& s : kOnSwitches)
    if (AllSet(value, s.bits)) flags.*s.flag = true;
  // Cut last, after the flags were read; a second decode of the same variable would find no
  // switches.
  Options &= kOpenOptionBits;
}

// Example: open option 2 with Visible false and UpDateInfos true, the rest at default, gives 0x2 +
// 0x80 + 0x2000 = 0x2082.
std::int32_t PackOpenOptions(std::int32_t openOptions, const OpenFlags& flags) {
  auto value = static_cast<std::uint32_t>(openOptions & kOpenOptionBits);
  for (const Switch& s : kOffSwitches)
    if (!(flags.*s.flag)) value |= s.bits;
  for (const Switch& s : kOnSwitches)
    if (flags.*s.flag) value |= s.bits;
  return static_cast<std::int32_t>(value);
}

}  // namespace nrvsw
