#pragma once
// The toolbar bitmap resources of the add-in library: image strips of 8 bits per pixel, small
// images 16 by 15 pixels and large images 22 by 22 pixels side by side. The GUI definitions name
// the pair (small, large) that a toolbar uses; a button's index is its image in both strips.
#include <array>
#include <cstdint>

namespace nrvsw {

struct ToolBarBitmapResource {
  std::int32_t id;
  std::int32_t width;
  std::int32_t height;
  std::int32_t images;
};

inline constexpr std::int32_t kSmallToolBarImageWidth = 16;
inline constexpr std::int32_t kSmallToolBarImageHeight = 15;
inline constexpr std::int32_t kLargeToolBarImageWidth = 22;
inline constexpr std::int32_t kLargeToolBarImageHeight = 22;

inline constexpr std::array<ToolBarBitmapResource, 8> kToolBarBitmapResources = {{
    {101, 112, 15, 7},
    {102, 154, 22, 7},
    {103, 256, 15, 16},
    {104, 352, 22, 16},
    {105, 320, 15, 20},
    {106, 440, 22, 20},
    {107, 304, 15, 19},
    {108, 418, 22, 19},
}};

// The resource of that id; null when the library has none.
constexpr const ToolBarBitmapResource* FindToolBarBitmapResource(std::int32_t id) {
  for (const auto& resource : kToolBarBitmapResources) {
    if (resource.id == id) return &resource;
  }
  return nullptr;
}

}  // namespace nrvsw
