#pragma once
// The kinds of designers' records that fields name by ID and may name by label instead ("invID": "Key").
// The manager that holds a kind publishes its labels under that name when it is read (see RecordLabels);
// the name also reads in messages ("no inventory item has the label 'Kye'").

namespace PX::RecordKinds {

inline constexpr const char* kInventoryItem = "inventory item";
inline constexpr const char* kCursorIcon = "cursor icon";

}  // namespace PX::RecordKinds
