#pragma once
// Reads designers' JSON into one value as the loaders do, keeping what the reader reported, for tests of
// how single fields read.

#include <string>
#include <vector>

#include "platform/data/DataReport.h"
#include "px/core/Framework.h"

namespace PX::Testing {

class FieldReading {
 public:
  // Registers the game's types in the test's Runtime, so record kinds and their loaders are known.
  FieldReading();

  // Reads `json` into `target`, placed at `pointer` of `file`.
  void Read(const std::string& json, const std::string& pointer, Reflected& target,
            const std::string& file = "scenes/Study.json");
  // The errors so far, each "pointer: message".
  std::vector<std::string> Errors() const;
  void ClearReport() { report = Platform::DataReport{Platform::DataMode::Check}; }

  Platform::DataReport report{Platform::DataMode::Check};
};

}  // namespace PX::Testing
