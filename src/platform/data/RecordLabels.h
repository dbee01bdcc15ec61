#pragma once
// Designers' records that fields name by ID (inventory items, cursor icons, speech lines) may also be named
// by their labels. Whoever reads a kind of record publishes its labels here, once per Runtime, and the data
// reader settles a label to its ID as it reads the field, so nothing is looked up by name afterwards and
// saves keep the ID.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PX::Platform {

struct LabelledRecord {
  int id = 0;
  std::string label;
};

class RecordLabels {
 public:
  // Replaces what was known of that kind ("inventory item") with `records`.
  void Publish(const std::string& kind, std::vector<LabelledRecord> records);
  // The ID of the first record of that kind with that label.
  std::optional<int> Find(std::string_view kind, std::string_view label) const;
  // Whether the labels of that kind have been published.
  bool Knows(std::string_view kind) const { return kinds_.find(kind) != kinds_.end(); }
  // The labels of that kind, for "did you mean".
  std::vector<std::string> LabelsOf(std::string_view kind) const;

 private:
  std::map<std::string, std::vector<LabelledRecord>, std::less<>> kinds_;
};

}  // namespace PX::Platform
