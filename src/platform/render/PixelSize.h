#pragma once
// A size in whole pixels: a screen, a texture, an image.

namespace PX::Platform {

struct PixelSize {
  int width = 0;
  int height = 0;

  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  constexpr bool operator==(const PixelSize&) const = default;
};

}  // namespace PX::Platform
