#pragma once
// The sorting layers, back to front. A layer's value is its distance from "Default" in the list, so
// "Default" is 0, layers before it are negative and layers after it positive. A name that is not in the
// list sorts as "Default" and is reported once.

#include <string>
#include <string_view>
#include <vector>

namespace PX::Platform {

class SortingLayers {
 public:
  static constexpr std::string_view kDefault = "Default";

  SortingLayers() : names_{std::string(kDefault)} {}

  // Back to front; "Default" is put first when the list does not name it.
  void Set(std::vector<std::string> names);
  const std::vector<std::string>& Names() const { return names_; }

  int Value(std::string_view name);

 private:
  std::vector<std::string> names_;
  int defaultIndex_ = 0;
  std::vector<std::string> reported_;
};

}  // namespace PX::Platform
