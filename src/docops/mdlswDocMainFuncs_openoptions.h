#pragma once
// The flags that SW_OpenDoc takes packed into its Options value above the CAD open options (bits
// 0 to 5): each bit among 7 to 14 overrides one flag in one direction only, and the group of bits
// 15 to 31 switches CheckOpenByOtherUser on when all of them are set (a negative 16-bit 0x8000
// widened). A forwarded call carries its flags in the same layout.
#include <cstdint>

namespace nrvsw {

inline constexpr std::int32_t kOpenSilentBit = 1;
inline constexpr std::int32_t kOpenReadOnlyBit = 2;
inline constexpr std::int32_t kOpenViewOnlyBit = 4;
inline constexpr std::int32_t kOpenOptionBits = 0x3F;
// The overrides that the Document Manager's opening takes as well.
inline constexpr std::int32_t kOpenNoUpdatesBit = 0x1000;
inline constexpr std::int32_t kOpenUpdateInfosBit = 0x2000;
inline constexpr std::int32_t kOpenUpdateCompsBit = 0x4000;

struct OpenFlags {
  bool Visible = true;
  bool Activate = true;
  bool SelectConfig = true;
  bool GetOnlyOpenDoc = false;
  bool GetNewDoc = false;
  bool ForceNoUpDates = false;
  bool UpDateInfos = false;
  bool UpDateComps = false;
  bool CheckOpenByOtherUser = false;
};

// Applies the override bits to the flags and cuts Options to its open-option bits.
void DecodeOpenOptions(std::int32_t& Options, OpenFlags& flags);
// The open-option bits with the flags packed back as DecodeOpenOptions reads them.
std::int32_t PackOpenOptions(std::int32_t openOptions, const OpenFlags& flags);

}  // namespace nrvsw
