#pragma once
// Notices which files under a folder changed between two looks: written (another last-write time or size),
// added or removed. It polls, with no thread and no system notification, so it behaves the same on every
// platform and in headless runs.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace PX::Platform {

class FileWatcher {
 public:
  // Takes the first look now, at the files under `root` whose names end with `extension` (every file when
  // it is empty). Hidden files and folders (".name") are passed over: editors keep their swap files there.
  explicit FileWatcher(std::string root, std::string extension = {});

  // The files (paths under the root with "/", sorted) written, added or removed since the last look.
  std::vector<std::string> Changed();

 private:
  struct Stamp {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };
  std::map<std::string, Stamp> Look() const;

  std::string root_;
  std::string extension_;
  std::map<std::string, Stamp> seen_;
};

}  // namespace PX::Platform
