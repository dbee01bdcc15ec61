/*
 * Walks the inventory's definitions and a container's slots and writes each problem to the report,
 * leaving the data itself unchanged. CheckManager looks for repeated IDs first, then goes through
 * the items one by one with CheckItem, then through the recipes. IDs are resolved through the
 * manager's own lookups, so a reference counts as good here exactly when the manager finds it.
 * CheckContainer handles one container and needs the manager only to resolve what the slots link
 * to.
 */
#include "px/inventory/InventoryDataCheck.h"

#include <algorithm>
#include <map>

#include "platform/data/DataReport.h"
#include "px/inventory/Container.h"
#include "px/inventory/InventoryManager.h"

namespace PX {

namespace {

// Builds the place of an entry inside the file: At("items", 3) gives "/items/3", to which callers
// append the field.
std::string At(const std::string& list, std::size_t index) {
  return "/" + list + "/" + std::to_string(index);
}

// The map keeps the index where each ID was first seen, because emplace leaves an existing entry
// alone. Later repeats are therefore all reported against the first: IDs 4, 7, 4 give one error,
// at index 2, naming index 0.
template <class T>
void CheckDuplicateIDs(Platform::DataReport& report, const std::string& file, const std::vector<T>& entries,
                       const std::string& list, const char* what) {
  std::map<int, std::size_t> first;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto [found, added] = first.emplace(entries[i].id, i);
    if (!added)
      report.Error(file, At(list, i) + "/id",
                   std::string(what) + " ID " + std::to_string(entries[i].id) + " is already used by " +
                       list + "/" + std::to_string(found->second));
  }
}

void CheckItem(Platform::DataReport& report, const std::string& file, const InventoryManager& manager,
               std::span<const int> playerIDs, const InvItem& item, std::size_t index) {
  const std::string at = At("items", index);
  if (item.combineID.size() != item.combineActionList.size())
    report.Error(file, at + "/combineActionList",
                 "combineID has " + std::to_string(item.combineID.size()) +
                     " entries but combineActionList " + std::to_string(item.combineActionList.size()) +
                     ": they pair up to the shorter");
  // Runs over the whole combineID list, including entries beyond the end of a shorter
  // combineActionList, so an unknown ID there is reported too.
  for (std::size_t j = 0; j < item.combineID.size(); ++j)
    if (!manager.GetItem(item.combineID[j]))
      report.Error(file, at + "/combineID/" + std::to_string(j),
                   "no item has ID " + std::to_string(item.combineID[j]));
  // A binID of -1 means the item has no category, which is allowed; other values must name one.
  if (item.binID != -1 && !manager.GetCategory(item.binID))
    report.Error(file, at + "/binID", "no category has ID " + std::to_string(item.binID));
  // carryOnStartID counts only with the flag set, so a leftover ID on an item without it is not
  // reported.
  if (item.carryOnStartNotDefault &&
      std::find(playerIDs.begin(), playerIDs.end(), item.carryOnStartID) == playerIDs.end())
    report.Error(file, at + "/carryOnStartID", "no player has ID " + std::to_string(item.carryOnStartID));
  for (std::size_t j = 0; j < item.vars.size(); ++j) {
    const InvVar& value = item.vars[j];
    // GetProperty returns null for a negative ID as well, so such a value is reported as having no
    // definition. The type is compared only once a definition is found.
    const InvVar* definition = manager.GetProperty(value.id);
    const std::string place = at + "/vars/" + std::to_string(j);
    if (!definition)
      report.Error(file, place + "/id", "no property (invVars) has ID " + std::to_string(value.id));
    else if (definition->type != value.type)
      report.Error(file, place + "/type",
                   "property " + std::to_string(value.id) + " is not of this type in invVars");
  }
}

}  // namespace

void InventoryDataCheck::CheckManager(Platform::DataReport& report, const std::string& file,
                                      const InventoryManager& manager, std::span<const int> playerIDs) {
  CheckDuplicateIDs(report, file, manager.items, "items", "item");
  CheckDuplicateIDs(report, file, manager.bins, "bins", "category");
  CheckDuplicateIDs(report, file, manager.invVars, "invVars", "property");
  CheckDuplicateIDs(report, file, manager.recipes, "recipes", "recipe");
  // A shared label is only a warning, since lookups by ID still tell the items apart. Items left
  // without a label share the empty one and are reported in the same way.
  std::map<std::string, std::size_t> labels;
  for (std::size_t i = 0; i < manager.items.size(); ++i) {
    const InvItem& item = manager.items[i];
    CheckItem(report, file, manager, playerIDs, item, i);
    auto [found, added] = labels.emplace(item.label, i);
    if (!added)
      report.Warning(file, At("items", i) + "/label",
                     "the label '" + item.label + "' is also items/" + std::to_string(found->second) +
                         "'s: lookups by name find that one");
  }
  for (std::size_t i = 0; i < manager.recipes.size(); ++i) {
    const Recipe& recipe = manager.recipes[i];
    if (!manager.GetItem(recipe.resultID))
      report.Error(file, At("recipes", i) + "/resultID", "no item has ID " + std::to_string(recipe.resultID));
    // Every ingredient is checked, even when the recipe's result is already known to be missing,
    // so one run reports them all.
    for (std::size_t j = 0; j < recipe.ingredients.size(); ++j)
      if (!manager.GetItem(recipe.ingredients[j].itemID))
        report.Error(file, At("recipes", i) + "/ingredients/" + std::to_string(j) + "/itemID",
                     "no item has ID " + std::to_string(recipe.ingredients[j].itemID));
  }
}

void InventoryDataCheck::CheckContainer(Platform::DataReport& report, const std::string& file,
                                        const std::string& where, const Container& container,
                                        const InventoryManager& manager) {
  // A maxSlots of 0 or less sets no limit. Empty slots count towards the size here, although they
  // are skipped below.
  if (container.maxSlots > 0 && container.items.size() > static_cast<std::size_t>(container.maxSlots))
    report.Error(file, "",
                 where + " holds " + std::to_string(container.items.size()) + " slots but maxSlots is " +
                     std::to_string(container.maxSlots) + ": the rest are cut off");
  for (std::size_t i = 0; i < container.items.size(); ++i) {
    const ContainerItem& slot = container.items[i];
    if (slot.IsEmpty()) continue;
    const InvItem* item = manager.GetItem(slot.linkedID);
    if (!item) {
      report.Error(
          file, "",
          where + " items/" + std::to_string(i) + ": no item has ID " + std::to_string(slot.linkedID));
      // Without a definition there is no category to compare, so the next check would read through
      // a null pointer.
      continue;
    }
    // With limitToCategory set and no categories listed, every item is outside.
    if (container.limitToCategory && std::find(container.categoryIDs.begin(), container.categoryIDs.end(),
                                               item->binID) == container.categoryIDs.end())
      report.Error(file, "",
                   where + " items/" + std::to_string(i) + ": '" + item->label +
                       "' is outside the container's categories and is taken out");
  }
}

}  // namespace PX
