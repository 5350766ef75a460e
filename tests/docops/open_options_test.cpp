// The flags that SW_OpenDoc's Options value carries above the CAD open options.
#include <gtest/gtest.h>

#include "docops/mdlswDocMainFuncs_openoptions.h"

namespace nrvtest {
namespace {

using nrvsw::OpenFlags;

std::string Flags(const OpenFlags& f) {
  std::string s;
  for (bool b : {f.Visible, f.Activate, f.SelectConfig, f.GetOnlyOpenDoc, f.GetNewDoc,
                 f.ForceNoUpDates, f.UpDateInfos, f.UpDateComps, f.CheckOpenByOtherUser})
    s += b ? '1' : '0';
  return s;
}

TEST(OpenOptionsTest, BitsOverrideFlagsOneWayAndOptionsKeepTheOpenBits) {
  struct Case {
    std::int32_t options;
    OpenFlags in;
    std::string flags;  // Visible Activate SelectConfig GetOnlyOpenDoc GetNewDoc ForceNoUpDates
                        // UpDateInfos UpDateComps CheckOpenByOtherUser
    std::int32_t optionsOut;
  };
  const OpenFlags defaults;
  OpenFlags hidden;
  hidden.Visible = false;
  OpenFlags allOn{true, true, true, true, true, true, true, true, true};
  const std::vector<Case> cases = {
      {0, defaults, "111000000", 0},
      {0x80, defaults, "011000000", 0},
      // A clear bit switches nothing on.
      {0, hidden, "011000000", 0},
      {0x100 | 0x200, defaults, "100000000", 0},
      {0x400 | 0x800 | 0x1000, defaults, "111111000", 0},
      {0x2003, defaults, "111000100", 3},
      {0x4000 | 0x3F, defaults, "111000010", 0x3F},
      // Bit 15 alone is a positive value and does nothing; all of 15 to 31 switch the check on.
      {0x8000, defaults, "111000000", 0},
      {static_cast<std::int32_t>(0xFFFF8000u), defaults, "111000001", 0},
      {static_cast<std::int16_t>(-32768), defaults, "111000001", 0},
      // Bit 6 is not used; bits 10 to 14 never switch a flag off.
      {0x40, defaults, "111000000", 0},
      {0, allOn, "111111111", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    std::int32_t options = c.options;
    OpenFlags flags = c.in;
    nrvsw::DecodeOpenOptions(options, flags);
    EXPECT_EQ(Flags(flags), c.flags);
    EXPECT_EQ(options, c.optionsOut);
  }
}

TEST(OpenOptionsTest, PackingCarriesEveryFlagBackThroughDecoding) {
  OpenFlags flags;
  flags.Visible = false;
  flags.SelectConfig = false;
  flags.GetOnlyOpenDoc = true;
  flags.UpDateInfos = true;
  flags.CheckOpenByOtherUser = true;
  const std::int32_t packed = nrvsw::PackOpenOptions(0x41, flags);
  EXPECT_EQ(static_cast<std::uint32_t>(packed), 0xFFFF8000u | 0x2000 | 0x400 | 0x200 | 0x80 | 1);
  OpenFlags decoded;
  std::int32_t options = packed;
  nrvsw::DecodeOpenOptions(options, decoded);
  EXPECT_EQ(Flags(decoded), Flags(flags));
  EXPECT_EQ(options, 1);
}

}  // namespace
}  // namespace nrvtest
