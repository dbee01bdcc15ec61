#pragma once
// Pixels in memory: rows from the top, four bytes a pixel in R, G, B, A order. What a back end reads back
// from the screen, and what a texture can be made from.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Color.h"

namespace PX::Platform {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool IsEmpty() const { return width <= 0 || height <= 0 || rgba.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

  // Bytes of the pixel at column x, row y (from the top); the caller keeps (x, y) inside.
  const std::uint8_t* PixelAt(int x, int y) const {
    return rgba.data() +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  }
  Color ColorAt(int x, int y) const {
    const std::uint8_t* p = PixelAt(x, y);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
  }
};

}  // namespace PX::Platform
