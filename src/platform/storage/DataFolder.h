#pragma once
// The game's persistent data folder: saves, stored settings, screenshots. Files are named by relative
// paths with '/' separators ("saves/slot1.save"). A path that could leave the folder or name something
// other than what it says (absolute, "..", ".", empty components, backslashes, NUL bytes) is rejected
// with a logged error, so text read from outside can never change which file is touched. Names ending
// in ".tmp" are reserved for writes in progress and rejected too.
//
// Writes are atomic: the bytes go to "<name>.tmp" beside the target, are flushed to disk, and the
// temporary file is renamed over the target. Until the rename the old file is untouched, so a crash or
// a full disk leaves either the old or the new contents, never a mix. Parent folders are created as
// needed. No operation throws; failures log an error and report through the return value. Missing
// files are not errors (Read, LastWriteTime give nullopt without logging).
//
// The folder guards the names it is given, not the file system: a symbolic link placed inside the
// folder by someone else is followed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PX::Platform {

class DataFolder {
 public:
  // Uses (and creates when missing) the given folder.
  explicit DataFolder(std::filesystem::path root);
  // A fresh folder under the system's temporary directory, removed with everything in it when this
  // object is destroyed: the data folder of headless runs and tests. If none can be made, the error is
  // logged and every operation fails.
  static DataFolder CreateTemporary();

  ~DataFolder();
  DataFolder(DataFolder&& other) noexcept;
  DataFolder& operator=(DataFolder&& other) noexcept;
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }

  std::optional<std::string> Read(std::string_view relPath) const;
  bool WriteAtomic(std::string_view relPath, std::string_view bytes);
  // Removes the file (and a stale temporary beside it). True when no such file exists afterwards.
  bool Delete(std::string_view relPath);
  // True for an existing regular file (not a folder).
  bool Exists(std::string_view relPath) const;
  // Seconds since the Unix epoch.
  std::optional<std::int64_t> LastWriteTime(std::string_view relPath) const;
  // Relative paths of the files whose path starts with prefix ("saves/" lists a folder, "saves/slot"
  // lists "saves/slot1.save" and "saves/slot2.save"), sorted, without writes in progress.
  std::vector<std::string> List(std::string_view prefix = {}) const;

  // Test hook: makes WriteAtomic fail at a chosen step, to show what a failure leaves behind.
  enum class WriteFault {
    None,
    FailWhileWriting,  // an I/O error half-way through the temporary file (it is removed)
    CrashBeforeRename  // the process "dies" after writing the temporary file: it stays, unrenamed
  };
  void InjectWriteFault(WriteFault fault) { writeFault_ = fault; }

 private:
  DataFolder() = default;
  // The absolute path for relPath, or nullopt (logged) when relPath is not an acceptable name.
  std::optional<std::filesystem::path> Resolve(std::string_view relPath, std::string_view operation) const;
  void RemoveOwnedRoot();

  std::filesystem::path root_;
  bool ownsRoot_ = false;
  WriteFault writeFault_ = WriteFault::None;
};

}  // namespace PX::Platform
