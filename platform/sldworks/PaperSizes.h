#pragma once
// SolidWorks' sheet formats and paper sizes by their codes (swDwgTemplates_e, swDwgPaperSizes_e):
// 0 to 11 the standard ones (A landscape, A portrait, B, C, D, E, A4 landscape, A4 portrait, A3,
// A2, A1, A0), a template type of 12 a sheet-format file and 13 none, a paper size of 12 one of
// the user's own width and height.
#include <array>
#include <optional>

namespace platform::sldworks {

namespace sheet_format {
inline constexpr int kFromFile = 12;
inline constexpr int kNone = 13;
}  // namespace sheet_format
inline constexpr int kUserPaperSize = 12;

// Width and height in metres of a standard paper size; nothing for any other code.
std::optional<std::array<double, 2>> StandardPaperSize(int code);

}  // namespace platform::sldworks
