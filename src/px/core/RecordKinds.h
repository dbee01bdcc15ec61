#pragma once
// The kinds of designers' records that fields name by ID and may name by label instead ("invID": "Key").
// The manager that holds a kind publishes its labels under that name when it is read (see RecordLabels);
// the name also reads in messages ("no inventory item has the label 'Kye'").

#include <string>
#include <vector>

#include "platform/base/Runtime.h"
#include "platform/data/RecordLabels.h"

namespace PX::RecordKinds {

inline constexpr const char* kInventoryItem = "inventory item";
inline constexpr const char* kInventoryCategory = "inventory category";
inline constexpr const char* kCursorIcon = "cursor icon";
inline constexpr const char* kSpeechLine = "speech line";
inline constexpr const char* kSpeechTag = "speech tag";
inline constexpr const char* kActiveInput = "active input";

// Makes the labels of `records` (their `id` and `label` members) the ones fields of `kind` are settled by,
// replacing any published before.
template <class T>
void Publish(const char* kind, const std::vector<T>& records, int T::*id, std::string T::*label) {
  std::vector<Platform::LabelledRecord> labels;
  labels.reserve(records.size());
  for (const T& record : records)
    if (!(record.*label).empty()) labels.push_back({record.*id, record.*label});
  Platform::Runtime::Current().State<Platform::RecordLabels>().Publish(kind, std::move(labels));
}

}  // namespace PX::RecordKinds
