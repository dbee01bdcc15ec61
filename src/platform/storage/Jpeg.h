#pragma once
// JPEG encoding of screenshots and decoding of JPEG files into RGBA pixels, with libjpeg-turbo.
//
// Nothing here throws or ends the process: libjpeg reports fatal errors by calling back, and that is
// turned into a logged error and nullopt. Damage that libjpeg can decode around (a truncated file, a
// corrupt entropy segment) gives the image it could make, with one logged warning, the way image
// viewers show a half-downloaded picture. Images larger than kMaxJpegPixels are refused before any
// pixel memory is allocated.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace PX::Platform {

enum class JpegPixelLayout { Rgb, Rgba };  // 3 or 4 bytes a pixel; alpha is dropped (JPEG has none)

// Pixels to encode: rows top to bottom, `stride` bytes apart (at least width times the pixel size).
struct JpegSourceImage {
  std::span<const std::uint8_t> pixels;
  int width = 0;
  int height = 0;
  int stride = 0;
  JpegPixelLayout layout = JpegPixelLayout::Rgba;
};

struct DecodedJpeg {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * 4 bytes a row, alpha 255
};

inline constexpr std::int64_t kMaxJpegPixels = std::int64_t{1} << 26;  // 8192 x 8192, 256 MiB of RGBA

// quality 1 (smallest) to 100 (best); values outside are clamped.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const JpegSourceImage& image, int quality);
std::optional<DecodedJpeg> DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace PX::Platform
