/*
 * Works out how long a WAV file plays from its chunk headers, without decoding samples. FromWav
 * walks the chunks after the RIFF header, keeps the byte rate from the format chunk and divides
 * the data chunk's size by it, so the format must come first.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>

namespace PX::Platform {

namespace {

// Puts the lowest byte first, as WAV stores it, whatever the machine's byte order. The caller must
// ensure four bytes are there.
std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
  auto b = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
  };
  return b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
}

std::optional<AudioClip> Refuse(std::string* problem, const char* why) {
  if (problem) *problem = why;
  return std::nullopt;
}

std::string FileStem(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

std::optional<AudioClip> AudioClip::FromWav(std::string_view bytes, std::string path, std::string* problem) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return Refuse(problem, "not a WAV file");
  std::uint32_t byteRate = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    std::uint32_t size = ReadU32(bytes, at + 4);
    std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > bytes.size()) return Refuse(problem, "its format chunk is cut short");
      byteRate = ReadU32(bytes, body + 8);
    } else if (id == "data") {
      if (byteRate == 0) return Refuse(problem, "it has no usable format before its data");
      if (size > bytes.size() - body)
        return Refuse(problem, "it is cut short of the data its header declares");
      AudioClip clip;
      clip.name = FileStem(path);
      clip.path = std::move(path);
      // For example, 176400 bytes at 88200 bytes a second play for 2 seconds.
      clip.length = static_cast<double>(size) / static_cast<double>(byteRate);
      return clip;
    }
    // Chunks are padded to even sizes: a 5-byte body at 20 puts the next chunk at 26.
    std::size_t next = body + size + (size & 1u);
    if (next <= at || next > bytes.size()) break;
    at = next;
  }
  return Refuse(problem, "it has no data chunk");
}

}  // namespace PX::Platform
