/*
 * Keeps one list of labelled records per kind and finds labels by walking it in published order,
 * so the earlier of two equal labels wins.
 */
#include "platform/data/RecordLabels.h"

namespace PX::Platform {

void RecordLabels::Publish(const std::string& kind, std::vector<LabelledRecord> records) {
  kinds_[kind] = std::move(records);
}

std::optional<int> RecordLabels::Find(std::string_view kind, std::string_view label) const {
  const auto found = kinds_.find(kind);
  if (found == kinds_.end()) return std::nullopt;
  for (const LabelledRecord& record : found->second)
    if (record.label == label) return record.id;
  return std::nullopt;
}

// An unknown kind gives an empty list, as does one whose records have no labels.
std::vector<std::string> RecordLabels::LabelsOf(std::string_view kind) const {
  std::vector<std::string> labels;
  if (const auto found = kinds_.find(kind); found != kinds_.end())
    for (const LabelledRecord& record : found->second)
      if (!record.label.empty()) labels.push_back(record.label);
  return labels;
}

}  // namespace PX::Platform
