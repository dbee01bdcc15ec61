/*
 * Round-trips generated gradients through the JPEG encoder and decoder, and feeds both with input
 * they must refuse. Because JPEG is lossy, decoded pixels are compared with the formula that made
 * them, within a tolerance, instead of byte for byte. The damaged files are made by editing valid
 * ones at their markers: cutting the scan data short, rewriting the size in the frame header, or
 * repeating a scan. LogCapture tells the outcomes apart: no entries for a good file, a warning for
 * a partly decoded one, an error for a refusal.
 */
#include "platform/storage/Jpeg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
// clang-format off: jpeglib.h needs size_t and FILE declared before it
#include <jpeglib.h>
// clang-format on

#include "platform/base/Log.h"

namespace PX::Platform {
namespace {

// A smooth gradient, which JPEG keeps well: red grows to the right, green downwards, blue across.
std::uint8_t Channel(int x, int y, int c, int width, int height) {
  // Each channel runs from 0 at one edge to 255 at the other; with width 37, x = 18 gives 255 * 18
  // / 36 = 127. Width and height must be at least 2, or a divisor becomes zero.
  switch (c) {
    case 0:
      return static_cast<std::uint8_t>(255 * x / (width - 1));
    case 1:
      return static_cast<std::uint8_t>(255 * y / (height - 1));
    default:
      return static_cast<std::uint8_t>(255 * (x + y) / (width + height - 2));
  }
}

// Rows `stride` bytes apart; the padding after each row is filled with noise that must not show.
std::vector<std::uint8_t> Gradient(int width, int height, int components, int stride) {
  // `stride` counts bytes and must be at least width * components. Whatever the loop does not
  // overwrite stays 0xAB, which is the padding.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride) * height, 0xAB);
  // The fourth component is set to 17, far from opaque, so a decoder result of 255 cannot have
  // come from the source alpha.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < components; ++c)
        pixels[static_cast<std::size_t>(y) * stride + x * components + c] =
            c == 3 ? 17 : Channel(x, y, c, width, height);
  return pixels;
}

// Recomputes the gradient from the decoded size, so no copy of the source is needed. It expects
// tightly packed rows of four bytes a pixel and ignores alpha.
int LargestDifferenceFromGradient(const DecodedJpeg& image) {
  int largest = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      for (int c = 0; c < 3; ++c) {
        int got = image.rgba[static_cast<std::size_t>(y * image.width + x) * 4 + c];
        largest = std::max(largest, std::abs(got - Channel(x, y, c, image.width, image.height)));
      }
  return largest;
}

TEST(Jpeg, RoundTripsAGradientApproximately) {
  // Odd sizes, so the last blocks are partial; padded rows, so the stride is honoured.
  constexpr int kWidth = 37, kHeight = 23;
  for (JpegPixelLayout layout : {JpegPixelLayout::Rgb, JpegPixelLayout::Rgba}) {
    const int components = layout == JpegPixelLayout::Rgba ? 4 : 3;
    // Five spare bytes a row: 37 * 3 + 5 = 116 for RGB and 37 * 4 + 5 = 153 for RGBA. An encoder
    // that assumed packed rows would drift by five bytes each row and miss the tolerance below.
    const int stride = kWidth * components + 5;
    std::vector<std::uint8_t> pixels = Gradient(kWidth, kHeight, components, stride);
    auto jpeg = EncodeJpeg({pixels, kWidth, kHeight, stride, layout}, 95);
    ASSERT_TRUE(jpeg.has_value());
    ASSERT_GE(jpeg->size(), 4u);
    EXPECT_EQ((*jpeg)[0], 0xFF);
    EXPECT_EQ((*jpeg)[1], 0xD8) << "starts with the JPEG start-of-image marker";

    LogCapture log;
    auto image = DecodeJpeg(*jpeg);
    ASSERT_TRUE(image.has_value());
    EXPECT_TRUE(log.Entries().empty()) << log.Joined();
    EXPECT_EQ(image->width, kWidth);
    EXPECT_EQ(image->height, kHeight);
    ASSERT_EQ(image->rgba.size(), std::size_t{kWidth} * kHeight * 4);
    EXPECT_LE(LargestDifferenceFromGradient(*image), 12);
    // JPEG stores no alpha, so the decoder fills in 255 even where the source said 17.
    for (std::size_t i = 3; i < image->rgba.size(); i += 4) ASSERT_EQ(image->rgba[i], 255) << "opaque";
  }
}

TEST(Jpeg, LowerQualityGivesFewerBytes) {
  std::vector<std::uint8_t> pixels = Gradient(64, 64, 3, 64 * 3);
  auto low = EncodeJpeg({pixels, 64, 64, 64 * 3, JpegPixelLayout::Rgb}, 10);
  auto high = EncodeJpeg({pixels, 64, 64, 64 * 3, JpegPixelLayout::Rgb}, 100);
  auto clamped = EncodeJpeg({pixels, 64, 64, 64 * 3, JpegPixelLayout::Rgb}, 1000);
  ASSERT_TRUE(low && high && clamped);
  EXPECT_LT(low->size(), high->size());
  EXPECT_EQ(*clamped, *high) << "quality is clamped to 100";
}

TEST(Jpeg, RefusesToEncodePixelsThatDoNotMatchTheirDescription) {
  std::vector<std::uint8_t> pixels(10 * 10 * 3);
  // The buffer holds 300 bytes, exactly a packed 10 x 10 RGB image. Each entry breaks one rule or
  // more: a size that is not positive, a stride of 29 for a 30-byte row, 400 bytes needed for
  // RGBA, 330 needed for 11 rows, and a width of 70000, which does not fit JPEG's 16-bit size
  // fields.
  const JpegSourceImage bad[] = {
      {pixels, 0, 10, 30, JpegPixelLayout::Rgb},   {pixels, 10, -1, 30, JpegPixelLayout::Rgb},
      {pixels, 10, 10, 29, JpegPixelLayout::Rgb},   // stride shorter than a row
      {pixels, 10, 10, 40, JpegPixelLayout::Rgba},  // the buffer holds only 3 bytes a pixel
      {pixels, 10, 11, 30, JpegPixelLayout::Rgb},  {pixels, 70000, 1, 210000, JpegPixelLayout::Rgb},
  };
  for (const JpegSourceImage& image : bad) {
    LogCapture log;
    EXPECT_EQ(EncodeJpeg(image, 80), std::nullopt) << image.width << "x" << image.height;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Jpeg: cannot encode")) << image.width << "x" << image.height;
  }
}

std::vector<std::uint8_t> SmallJpeg() {
  std::vector<std::uint8_t> pixels = Gradient(16, 16, 3, 48);
  return *EncodeJpeg({pixels, 16, 16, 48, JpegPixelLayout::Rgb}, 90);
}

TEST(Jpeg, ReportsCorruptDataWithoutCrashing) {
  const std::vector<std::uint8_t> valid = SmallJpeg();
  // Starts like a real file, with the start-of-image marker and an APP0 segment that claims 16
  // bytes, so the decoder gets past its first check before it meets noise. The noise comes from a
  // formula, so each run sees the same bytes.
  std::vector<std::uint8_t> headerThenNoise = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
  for (int i = 0; i < 200; ++i) headerThenNoise.push_back(static_cast<std::uint8_t>(i * 37 + 11));
  std::vector<std::uint8_t> notAJpeg(valid.size());
  for (std::size_t i = 0; i < notAJpeg.size(); ++i) notAJpeg[i] = static_cast<std::uint8_t>(i * 131 + 7);

  const std::vector<std::uint8_t> cases[] = {
      {},
      {0xFF},
      {0xFF, 0xD8},
      notAJpeg,
      headerThenNoise,
      std::vector<std::uint8_t>(valid.begin(), valid.begin() + 20),  // cut inside the headers
  };
  for (const auto& bytes : cases) {
    LogCapture log;
    EXPECT_EQ(DecodeJpeg(bytes), std::nullopt) << bytes.size() << " bytes";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Jpeg: cannot decode")) << log.Joined();
  }
}

TEST(Jpeg, DecodesWhatItCanOfATruncatedFileWithAWarning) {
  std::vector<std::uint8_t> pixels = Gradient(64, 64, 3, 64 * 3);
  std::vector<std::uint8_t> valid = *EncodeJpeg({pixels, 64, 64, 64 * 3, JpegPixelLayout::Rgb}, 90);
  // Keep the headers and the start of the scan (after the SOS marker FF DA), drop the rest.
  std::size_t scanStart = 0;
  // Stops at the first match, because a non-zero scanStart ends the loop. Zero can mean "not
  // found", since a file begins with FF D8 and not with a scan.
  for (std::size_t i = 0; i + 1 < valid.size() && !scanStart; ++i)
    if (valid[i] == 0xFF && valid[i + 1] == 0xDA) scanStart = i;
  ASSERT_GT(scanStart, 0u);
  // Keeps everything before the scan and half of the rest: with the scan at 600 in a file of 1000
  // bytes, 800 remain.
  valid.resize(scanStart + (valid.size() - scanStart) / 2);

  LogCapture log;
  auto image = DecodeJpeg(valid);
  ASSERT_TRUE(image.has_value()) << log.Joined();
  EXPECT_EQ(image->width, 64);
  EXPECT_EQ(image->rgba.size(), 64u * 64u * 4u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Jpeg: the image is damaged")) << log.Joined();
}

TEST(Jpeg, RefusesHugeImagesBeforeAllocatingPixels) {
  std::vector<std::uint8_t> bytes = SmallJpeg();
  // Rewrite the frame header (SOF0: FF C0, length, precision, height, width) to claim 60000 x 60000.
  for (std::size_t i = 0; i + 8 < bytes.size(); ++i) {
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
      // The size fields are big-endian and follow the marker, a two-byte length and one precision
      // byte, hence offsets 5 to 8. 0xEA60 is 234 * 256 + 96 = 60000.
      bytes[i + 5] = 0xEA, bytes[i + 6] = 0x60;  // height 60000
      bytes[i + 7] = 0xEA, bytes[i + 8] = 0x60;  // width 60000
      break;
    }
  }
  LogCapture log;
  // At four bytes a pixel the claimed size would need 14.4 billion bytes, so the limit has to be
  // checked as soon as the header is read.
  EXPECT_EQ(DecodeJpeg(bytes), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "60000x60000 pixels is more than")) << log.Joined();
}

// A progressive JPEG made with libjpeg directly: our encoder writes baseline files only.
std::vector<std::uint8_t> ProgressiveJpeg(int size) {
  std::vector<std::uint8_t> pixels = Gradient(size, size, 3, size * 3);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager has to be attached before jpeg_create_compress, which may already report
  // through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Given a null buffer, jpeg_mem_dest allocates one itself and later replaces it if it must grow.
  // Both variables have to outlive the compression.
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&info, &buffer, &length);
  info.image_width = info.image_height = static_cast<JDIMENSION>(size);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first. The progressive script
  // comes after them, because it is built from the components they set up.
  jpeg_set_defaults(&info);
  jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines advances next_scanline itself, which is what ends this loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = pixels.data() + info.next_scanline * static_cast<std::size_t>(size) * 3;
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // `buffer` and `length` are final only after jpeg_finish_compress. Destroying the compressor
  // does not release the output, so it is copied and then freed here.
  std::vector<std::uint8_t> out(buffer, buffer + length);
  std::free(buffer);
  return out;
}

TEST(Jpeg, RefusesAProgressiveFileWithEndlessScans) {
  std::vector<std::uint8_t> bytes = ProgressiveJpeg(32);
  {
    LogCapture log;
    auto image = DecodeJpeg(bytes);
    ASSERT_TRUE(image.has_value()) << "a normal progressive file decodes: " << log.Joined();
    EXPECT_LE(LargestDifferenceFromGradient(*image), 16);
  }
  // Repeat the last scan (from its SOS marker FF DA up to the end-of-image marker) many times.
  std::size_t lastScan = 0;
  // Runs to the end without stopping, so the last SOS marker wins; a progressive file has several.
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i)
    if (bytes[i] == 0xFF && bytes[i + 1] == 0xDA) lastScan = i;
  ASSERT_GT(lastScan, 0u);
  const std::vector<std::uint8_t> scan(bytes.begin() + static_cast<std::ptrdiff_t>(lastScan),
                                       bytes.end() - 2);
  // Takes off the two-byte end-of-image marker so that the copies follow the real scans, and the
  // marker is put back after them. With 1000 copies the file is well past the limit of 500 scans
  // while each scan is valid by itself.
  bytes.resize(bytes.size() - 2);
  for (int i = 0; i < 1000; ++i) bytes.insert(bytes.end(), scan.begin(), scan.end());
  bytes.push_back(0xFF);
  bytes.push_back(0xD9);

  LogCapture log;
  EXPECT_EQ(DecodeJpeg(bytes), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "more than 500 scans")) << log.Joined();
}

}  // namespace
}  // namespace PX::Platform
