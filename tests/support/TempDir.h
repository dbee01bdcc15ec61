#pragma once
// A temporary folder for one test, removed with everything in it when the test ends.

#include <string>
#include <string_view>

namespace PX::Test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // Writes a file (making its folders) under the temporary folder.
  void Write(std::string_view relPath, std::string_view text) const;

 private:
  std::string path_;
};

}  // namespace PX::Test
