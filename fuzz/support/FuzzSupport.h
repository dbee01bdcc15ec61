#pragma once
// What every harness shares: a quiet log (libFuzzer's output is what matters), a fresh Runtime for each
// input whose type registry (every type of the game) is filled once for the process, and a scratch data
// folder the input is written into, so that it is read through the same file code as a real game's data.
// The folder is in memory where the system has one: a write to a busy disk costs more than the reading.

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
#include "platform/world/TypeRegistry.h"

namespace PX::Fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The process-wide scratch folder (made at the first call, under /dev/shm or else the system's temporary
// folder).
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "px-fuzz-XXXXXX").string();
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

// Every type of the game, registered once for the process; the registry is not changed once filled.
inline std::shared_ptr<Platform::TypeRegistry> RegisteredTypes() {
  static const std::shared_ptr<Platform::TypeRegistry> types = [] {
    auto registry = std::make_shared<Platform::TypeRegistry>();
    RegisterAllGameTypes(*registry);
    return registry;
  }();
  return types;
}

// One per input: a fresh Runtime (caches, listeners, variables) over the shared registry, so that no input
// leaks into the next.
class Session {
 public:
  Session() : runtime_(RegisteredTypes()) {}
  Platform::Runtime& GetRuntime() { return runtime_; }

 private:
  Platform::LogCapture quiet_;  // the log is kept off standard error
  Platform::Runtime runtime_;
};

}  // namespace PX::Fuzz
