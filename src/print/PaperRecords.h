#pragma once
// The paper records of the public type library: a paper's extent and a printer's extent limits,
// width in x and length in y, tenths of a millimetre. Where the printing keeps extents in a list,
// it keeps a typed list; an empty list stands for none.
#include <cstdint>
#include <vector>

namespace nrvsw {

struct POINTAPI {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct POINTS {
  std::int16_t x = 0;
  std::int16_t y = 0;
};

using PaperExtentList = std::vector<POINTAPI>;

}  // namespace nrvsw
