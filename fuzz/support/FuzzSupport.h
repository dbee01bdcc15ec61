#pragma once
// What every harness shares: a quiet log (libFuzzer's output is what matters), a fresh Runtime with every
// type of the game registered, and a scratch data folder the input is written into, so that it is read
// through the same file code as a real game's data.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "game/GameTypes.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"

namespace PX::Fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The process-wide scratch folder (made at the first call, under the system's temporary folder).
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "px-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

inline void WriteScratch(const std::string& relPath, std::string_view text) {
  const std::filesystem::path path = ScratchFolder() / relPath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// One per input: a fresh Runtime (registry, caches, variables), so that no input leaks into the next.
class Session {
 public:
  Session() { RegisterAllGameTypes(runtime_.Types()); }
  Platform::Runtime& GetRuntime() { return runtime_; }

 private:
  Platform::LogCapture quiet_;  // the log is kept off standard error
  Platform::Runtime runtime_;
};

}  // namespace PX::Fuzz
