/*
 * Wraps libjpeg's C interface so that its fatal errors come back as a false return with a message.
 * EncodeJpeg and DecodeJpeg own the C++ objects, fill a plain job struct and pass it to RunEncode
 * or RunDecode, which hold the setjmp and make the libjpeg calls. A fatal error stores its text in
 * the job's trap and jumps back there; the outer function then logs it and returns nullopt.
 * Warnings do not stop the work: the first one is kept in the trap and DecodeJpeg logs it.
 */
#include "platform/storage/Jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
// clang-format off: jpeglib.h needs size_t and FILE declared before it
#include <jpeglib.h>
// clang-format on

#include "platform/base/Log.h"

namespace PX::Platform {

namespace {

// A progressive file can ask for any number of scans, each a pass over the whole image; real encoders
// write about ten. Far more is a file built to burn time.
constexpr int kMaxProgressiveScans = 500;

// libjpeg's error manager extended with where to jump and what went wrong. Everything in it is plain
// data, because libjpeg's fatal-error callback leaves by longjmp.
struct JpegErrorTrap {
  jpeg_error_mgr manager;  // first, so the pointer libjpeg hands to callbacks is the trap's
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char error[JMSG_LENGTH_MAX];
  char firstWarning[JMSG_LENGTH_MAX];
};

}  // namespace

extern "C" {
// libjpeg does not expect error_exit to return. The text is formatted before the jump because the
// setjmp branch destroys the libjpeg object it is made from.
static void PxJpegErrorExit(j_common_ptr info) {
  auto* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
  (*info->err->format_message)(info, trap->error);
  std::longjmp(trap->jump, 1);
}

static void PxJpegOutputMessage(j_common_ptr info) {
  auto* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
  // Later messages are dropped, so one damaged file cannot flood the log.
  if (trap->firstWarning[0] == '\0') (*info->err->format_message)(info, trap->firstWarning);
}

static void PxJpegProgress(j_common_ptr info) {
  // Guards the cast below: input_scan_number exists only in the decompression struct.
  if (!info->is_decompressor) return;
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  // Scan 500 still passes and 501 stops the decode. The message is written by hand because this
  // limit is not one of libjpeg's own errors.
  if (decompress->input_scan_number <= kMaxProgressiveScans) return;
  auto* trap = reinterpret_cast<JpegErrorTrap*>(info->err);
  std::snprintf(trap->error, sizeof trap->error, "more than %d scans", kMaxProgressiveScans);
  std::longjmp(trap->jump, 1);
}
}

namespace {

// Must run before setjmp, because it zeroes the jump buffer with the rest of the trap. The zeroing
// also makes firstWarning empty, which is how PxJpegOutputMessage and DecodeJpeg recognise that
// there was no warning.
void InstallTrap(JpegErrorTrap& trap, jpeg_common_struct& info) {
  std::memset(&trap, 0, sizeof trap);
  info.err = jpeg_std_error(&trap.manager);
  trap.manager.error_exit = PxJpegErrorExit;
  trap.manager.output_message = PxJpegOutputMessage;
}

// What the libjpeg calls below need and give back. The C-style functions that hold the setjmp keep no
// object with a destructor, so a longjmp out of libjpeg skips nothing that C++ would have cleaned up.
struct EncodeJob {
  const unsigned char* pixels;
  int width, height, stride, components;
  J_COLOR_SPACE colorSpace;
  int quality;
  unsigned char* output;  // malloc'ed by libjpeg's memory destination; the caller frees it
  unsigned long outputSize;
  // Lives in the job rather than in RunEncode, so the error text is still there after that
  // function has returned.
  JpegErrorTrap trap;
};

struct DecodeJob {
  const unsigned char* data;
  unsigned long size;
  // The size is known only after the header has been read, so RunDecode asks for the memory
  // through this callback. The buffer itself belongs to the caller, outside the function that
  // holds the setjmp.
  unsigned char* (*allocatePixels)(void* context, std::size_t bytes);
  void* allocationContext;
  int width, height;
  JpegErrorTrap trap;
};

bool RunEncode(EncodeJob* job) {
  jpeg_compress_struct info{};
  InstallTrap(job->trap, *reinterpret_cast<jpeg_common_struct*>(&info));
  // Zero on the direct call; 1 when PxJpegErrorExit jumps back from any libjpeg call below, with
  // trap.error already filled.
  if (setjmp(job->trap.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &job->output, &job->outputSize);
  info.image_width = static_cast<JDIMENSION>(job->width);
  info.image_height = static_cast<JDIMENSION>(job->height);
  info.input_components = job->components;
  info.in_color_space = job->colorSpace;
  // Needs in_color_space to be set already, and resets the quality, so jpeg_set_quality has to
  // follow it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, job->quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg's row type is not const, but compression only reads the pixels. With a stride of 32,
    // row 2 starts at byte 64.
    JSAMPROW row = const_cast<unsigned char*>(job->pixels) +
                   static_cast<std::size_t>(info.next_scanline) * static_cast<std::size_t>(job->stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

bool RunDecode(DecodeJob* job) {
  jpeg_decompress_struct info{};
  InstallTrap(job->trap, *reinterpret_cast<jpeg_common_struct*>(&info));
  if (setjmp(job->trap.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  // Attached after jpeg_create_decompress, which clears the struct except for a few fields such as
  // err; set earlier, the scan limit would be lost.
  job->trap.progress.progress_monitor = PxJpegProgress;
  info.progress = &job->trap.progress;
  jpeg_mem_src(&info, job->data, job->size);
  jpeg_read_header(&info, TRUE);
  // Checked before jpeg_start_decompress, which may already read and buffer a whole progressive
  // image. 8192 x 8192 passes, 8192 x 8193 does not. This path does not jump, so it fills the
  // error text and cleans up itself.
  if (static_cast<std::int64_t>(info.image_width) * info.image_height > kMaxJpegPixels) {
    std::snprintf(job->trap.error, sizeof job->trap.error, "%ux%u pixels is more than the %lld allowed",
                  info.image_width, info.image_height, static_cast<long long>(kMaxJpegPixels));
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Has to come after jpeg_read_header, which picks a default, and before decompression starts. A
  // file whose colours libjpeg cannot convert to RGB, such as CMYK, ends in the error trap.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 4;
  // The pixel limit bounds this request: 8192 rows of 32768 bytes are 268435456 bytes.
  unsigned char* pixels = job->allocatePixels(job->allocationContext, rowBytes * info.output_height);
  if (!pixels) {
    std::snprintf(job->trap.error, sizeof job->trap.error, "out of memory for the pixels");
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + static_cast<std::size_t>(info.output_scanline) * rowBytes;
    jpeg_read_scanlines(&info, &row, 1);
  }
  job->width = static_cast<int>(info.output_width);
  job->height = static_cast<int>(info.output_height);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// Turns bad_alloc into null so that RunDecode can destroy its libjpeg object; an exception passing
// through it would leak that.
unsigned char* ResizePixelBuffer(void* context, std::size_t bytes) {
  auto* buffer = static_cast<std::vector<std::uint8_t>*>(context);
  try {
    buffer->resize(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return buffer->data();
}

// Why the image cannot be encoded as described, or nullptr.
const char* SourceProblem(const JpegSourceImage& image, int components) {
  // The casts to an unsigned type and the height - 1 below rely on this check.
  if (image.width <= 0 || image.height <= 0) return "the size is not positive";
  if (image.width > JPEG_MAX_DIMENSION || image.height > JPEG_MAX_DIMENSION)
    return "it is too large for JPEG";
  const auto rowBytes = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(components);
  if (image.stride < 0 || static_cast<std::size_t>(image.stride) < rowBytes)
    return "the stride is shorter than a row";
  // The last row needs no padding: 10 x 3 RGB pixels with a stride of 32 need 32 * 2 + 30 = 94
  // bytes, not 96.
  const std::size_t needed =
      static_cast<std::size_t>(image.stride) * static_cast<std::size_t>(image.height - 1) + rowBytes;
  if (image.pixels.size() < needed) return "the pixel buffer is smaller than the image";
  return nullptr;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeJpeg(const JpegSourceImage& image, int quality) {
  const bool rgba = image.layout == JpegPixelLayout::Rgba;
  const int components = rgba ? 4 : 3;
  if (const char* problem = SourceProblem(image, components)) {
    Log::Error(std::string("Jpeg: cannot encode: ") + problem);
    return std::nullopt;
  }
  // Zeroed, so output starts null, which tells jpeg_mem_dest to allocate the buffer itself.
  EncodeJob job{};
  job.pixels = image.pixels.data();
  job.width = image.width;
  job.height = image.height;
  job.stride = image.stride;
  job.components = components;
  job.colorSpace = rgba ? JCS_EXT_RGBA : JCS_EXT_RGB;
  job.quality = std::clamp(quality, 1, 100);

  const bool ok = RunEncode(&job);
  std::optional<std::vector<std::uint8_t>> out;
  if (ok) {
    out.emplace(job.output, job.output + job.outputSize);
  } else {
    Log::Error(std::string("Jpeg: cannot encode: ") + job.trap.error);
  }
  std::free(job.output);
  return out;
}

std::optional<DecodedJpeg> DecodeJpeg(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    Log::Error("Jpeg: cannot decode: no data");
    return std::nullopt;
  }
  DecodedJpeg image;
  DecodeJob job{};
  job.data = bytes.data();
  job.size = static_cast<unsigned long>(bytes.size());
  job.allocatePixels = ResizePixelBuffer;
  // Must point to the vector type that ResizePixelBuffer casts back to, and image must outlive
  // RunDecode.
  job.allocationContext = &image.rgba;

  // After a fatal error, rows already decoded are discarded with image.
  if (!RunDecode(&job)) {
    Log::Error(std::string("Jpeg: cannot decode: ") + job.trap.error);
    return std::nullopt;
  }
  if (job.trap.firstWarning[0] != '\0') {
    Log::Warning(std::string("Jpeg: the image is damaged: ") + job.trap.firstWarning);
  }
  image.width = job.width;
  image.height = job.height;
  return image;
}

}  // namespace PX::Platform
