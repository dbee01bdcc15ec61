/*
 * Looks up players' records by ID and hands out pointers into playerRecords, null when there is no
 * match.
 */
#include "px/persistence/SaveSystem.h"

namespace PX {

PlayerData* SaveSystem::GetPlayerRecord(int playerID) {
  for (PlayerData& record : playerRecords)
    if (record.playerID == playerID) return &record;
  return nullptr;
}

std::string* SaveSystem::PlayerInventoryData(int playerID, bool createIfMissing) {
  PlayerData* record = GetPlayerRecord(playerID);
  if (!record && createIfMissing) {
    record = &playerRecords.emplace_back();
    // Set at once, so the next lookup finds this record instead of adding another.
    record->playerID = playerID;
  }
  return record ? &record->inventoryData : nullptr;
}

}  // namespace PX
