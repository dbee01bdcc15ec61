#pragma once
// A voice or sound clip: where it came from and how long it plays. Read from WAV files; the samples
// stay for the mixer to come, the length is what timing needs now.

#include <optional>
#include <string>
#include <string_view>

namespace PX::Platform {

struct AudioClip {
  std::string path;
  std::string name;     // the file name without folders and extension
  double length = 0.0;  // seconds

  // The clip a WAV file holds. Not RIFF/WAVE, without a format or data chunk, or cut short of the data
  // its header declares: nothing, and `problem` says why.
  static std::optional<AudioClip> FromWav(std::string_view bytes, std::string path,
                                          std::string* problem = nullptr);
};

}  // namespace PX::Platform
