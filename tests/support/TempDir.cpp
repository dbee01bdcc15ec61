/*
 * Makes a uniquely named folder under the system's temporary path, writes files into it and
 * deletes it on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace PX::Test {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "pxtest-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs a writable buffer.
  char* made = mkdtemp(pattern.data());
  path_ = made ? made : pattern;
}

TempDir::~TempDir() {
  // With an error code, remove_all reports a file system failure without throwing from the
  // destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TempDir::Write(std::string_view relPath, std::string_view text) const {
  fs::path full = fs::path(path_) / std::string(relPath);
  fs::create_directories(full.parent_path());
  std::ofstream(full, std::ios::binary) << text;
}

}  // namespace PX::Test
