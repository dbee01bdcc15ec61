#pragma once
// What pxtool check finds wrong in the inventory's data: duplicate IDs, combine lists of unequal length,
// IDs that name no item, category or player, property values that do not match the property definitions,
// duplicate labels (the by-name lookups take the first), and containers holding too many slots or items
// outside their categories.

#include <span>
#include <string>

namespace PX::Platform {
class DataReport;
}

namespace PX {

class Container;
class InventoryManager;

class InventoryDataCheck {
 public:
  // `playerIDs`: the IDs of the settings' players (items may start with one of them).
  static void CheckManager(Platform::DataReport& report, const std::string& file,
                           const InventoryManager& manager, std::span<const int> playerIDs);
  // `where` names the container in the message (its scene object).
  static void CheckContainer(Platform::DataReport& report, const std::string& file, const std::string& where,
                             const Container& container, const InventoryManager& manager);
};

}  // namespace PX
