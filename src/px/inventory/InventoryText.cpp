/*
 * Turns a carried list into save text and back. Writing goes straight over the slots; reading
 * splits the text at the bars and hands each valid pair to RuntimeInventory::AddWhileReading,
 * which builds the records from their definitions.
 */
#include "px/inventory/InventoryText.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/base/NumberText.h"
#include "px/core/PXDebug.h"
#include "px/inventory/RuntimeInventory.h"

namespace PX {

std::string InventoryText::Write(const InvItemList& list) {
  std::string text;
  WriteInto(list, text);
  return text;
}

void InventoryText::WriteInto(const InvItemList& list, std::string& text) {
  text.clear();
  // Sixteen characters are enough for any 32-bit int: the longest, -2147483648, takes eleven.
  // to_chars therefore cannot run out of room here.
  char buffer[16];
  for (const auto& item : list) {
    if (!item) continue;
    if (!text.empty()) text += '|';
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, item->id).ptr);
    text += ':';
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, item->count).ptr);
  }
}

InvItemList InventoryText::Read(std::string_view text, RuntimeInventory& inventory) {
  InvItemList list;
  // The IDs read so far, in order: a new one is placed without a search of the list (a save of a full bar
  // would cost the square of its length otherwise).
  std::vector<int> seen;
  while (!text.empty()) {
    std::size_t bar = text.find('|');
    std::string_view entry = text.substr(0, bar);
    // The remaining text is advanced before the entry is judged, so each continue below moves on
    // to the next entry. Without a bar left, the rest becomes empty and the loop ends.
    text = bar == std::string_view::npos ? std::string_view{} : text.substr(bar + 1);
    if (entry.empty()) continue;
    std::size_t colon = entry.find(':');
    int id = 0;
    int count = 0;
    if (colon == std::string_view::npos || !Platform::ParseInt(entry.substr(0, colon), id) ||
        !Platform::ParseInt(entry.substr(colon + 1), count)) {
      PXDebug::LogWarning("Skipping the inventory entry '" + std::string(entry) +
                          "': it is not an item ID and a count.");
      continue;
    }
    if (count < 1) {
      PXDebug::LogWarning("Skipping the inventory entry '" + std::string(entry) + "': its count is below 1.");
      continue;
    }
    // seen stays sorted, so a binary search finds both whether the ID is new and where to insert
    // it.
    auto at = std::lower_bound(seen.begin(), seen.end(), id);
    const bool isNew = at == seen.end() || *at != id;
    if (isNew) seen.insert(at, id);
    inventory.AddWhileReading(id, count, list, isNew);
  }
  return list;
}

}  // namespace PX
