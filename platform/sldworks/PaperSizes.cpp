#include "platform/sldworks/PaperSizes.h"

namespace platform::sldworks {

std::optional<std::array<double, 2>> StandardPaperSize(int code) {
  static constexpr std::array<std::array<double, 2>, 12> kSizes = {{
      {0.2794, 0.2159},  // A landscape
      {0.2159, 0.2794},  // A portrait
      {0.4318, 0.2794},  // B
      {0.5588, 0.4318},  // C
      {0.8636, 0.5588},  // D
      {1.1176, 0.8636},  // E
      {0.297, 0.21},     // A4 landscape
      {0.21, 0.297},     // A4 portrait
      {0.42, 0.297},     // A3
      {0.594, 0.42},     // A2
      {0.841, 0.594},    // A1
      {1.189, 0.841},    // A0
  }};
  if (code < 0 || code >= static_cast<int>(kSizes.size())) return std::nullopt;
  return kSizes[static_cast<std::size_t>(code)];
}

}  // namespace platform::sldworks
