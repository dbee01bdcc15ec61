#pragma once
// Image files for render tests, written into a folder of the test's own that goes when the test ends.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

#include "platform/render/Rect.h"
#include "platform/render/SoftwareBackend.h"

namespace PX::Platform {

inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

class TestImageFolder {
 public:
  TestImageFolder() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() / ("px-" + std::string(info->test_suite_name()) + "-" +
                                                      info->name() + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TestImageFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestImageFolder(const TestImageFolder&) = delete;
  TestImageFolder& operator=(const TestImageFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  // A PNG of one colour; returns its full path.
  std::string WritePng(const std::string& name, PixelSize size, Color color = Color::White()) const {
    SoftwareBackend canvas(size);
    canvas.BeginFrame(color);
    std::string file = File(name);
    EXPECT_TRUE(canvas.SavePng(file)) << file;
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace PX::Platform
