// pxtool check on a small broken inventory: each problem named with its file and place.

#include "px/inventory/InventoryDataCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataCheck.h"
#include "platform/data/GameData.h"
#include "platform/world/TypeRegistry.h"
#include "px/FrameworkDataCheck.h"
#include "support/TempDir.h"

namespace PX {
namespace {

// Writes a small project to a temporary folder, runs the framework's checks over it and looks for
// the expected messages in the joined report. One run covers all the mistakes, so a mistake in one
// record must not stop the others from being checked.
TEST(InventoryDataCheck, NamesEachProblemOfABrokenInventory) {
  PX::Test::TempDir dir;
  dir.Write("References.json",
            R"({"inventoryManager": "managers/Inventory", "settingsManager": "managers/Settings"})");
  // The only player has ID 0, which is why a carryOnStartID of 2 is reported.
  dir.Write("managers/Settings.json", R"({"players": [{"ID": 0, "playerObject": "Detective"}]})");
  // The mistakes are spread over the items on purpose. Glass names two combine partners but one
  // list, and its second partner, 9, does not exist. Letter points to a missing category, player,
  // property and action list. The third item repeats both an ID and a label.
  dir.Write("managers/Inventory.json", R"({
    "bins": [{"id": 0, "label": "Clues"}],
    "invVars": [{"id": 0, "label": "Weight", "type": "Integer"}],
    "items": [
      {"id": 0, "label": "Glass", "binID": 0, "combineID": [1, 9], "combineActionList": ["actionlists/Combine"],
       "tex": "art/missing.png"},
      {"id": 1, "label": "Letter", "binID": 4, "vars": [{"id": 0, "type": "Float"}, {"id": 3}],
       "carryOnStartNotDefault": true, "carryOnStartID": 2, "useActionList": "actionlists/Gone"},
      {"id": 1, "label": "Glass"}
    ],
    "recipes": [{"id": 0, "resultID": 8, "ingredients": [{"itemID": 7}]}]
  })");
  dir.Write("actionlists/Combine.json", R"({"actions": []})");
  dir.Write("scenes/build.json", R"({"scenes": ["Study"]})");
  // Three items stand against a maxSlots of 2. Item 6 is not defined, and Glass has category 0
  // while the container takes only 5.
  dir.Write("scenes/Study.json", R"({"objects": [
      {"name": "Drawer", "components": [{"type": "Container", "maxSlots": 2, "limitToCategory": true,
       "categoryIDs": [5], "items": [{"linkedID": 0, "count": 1}, {"linkedID": 6, "count": 1},
                                     {"linkedID": 1, "count": 1, "id": 2}]}]}]})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  Platform::TypeRegistry& types = Platform::Runtime::Current().Types();
  // The scene names its components by type, so the game types are registered before the check
  // runs.
  RegisterAllGameTypes(types);
  Platform::DataCheck check(data, types);
  AddFrameworkDataChecks(check);
  check.Run();

  std::string all;
  for (const auto& p : data.Report().Problems()) all += p.Text() + "\n";
  // These are searched for as parts of the whole text. Their order does not matter, further
  // problems do not fail the test, and for missing assets the path is enough.
  const char* expected[] = {
      "managers/Inventory.json: /items/2/id: item ID 1 is already used by items/1",
      "managers/Inventory.json: /items/0/combineActionList: combineID has 2 entries but combineActionList 1",
      "managers/Inventory.json: /items/0/combineID/1: no item has ID 9",
      "managers/Inventory.json: /items/1/binID: no category has ID 4",
      "managers/Inventory.json: /items/1/carryOnStartID: no player has ID 2",
      "managers/Inventory.json: /items/1/vars/0/type: property 0 is not of this type in invVars",
      "managers/Inventory.json: /items/1/vars/1/id: no property (invVars) has ID 3",
      "managers/Inventory.json: /items/2/label: the label 'Glass' is also items/0's",
      "managers/Inventory.json: /recipes/0/resultID: no item has ID 8",
      "managers/Inventory.json: /recipes/0/ingredients/0/itemID: no item has ID 7",
      "art/missing.png",
      "actionlists/Gone",
      "scenes/Study.json: the Container of 'Drawer' holds 3 slots but maxSlots is 2",
      "scenes/Study.json: the Container of 'Drawer' items/1: no item has ID 6",
      "scenes/Study.json: the Container of 'Drawer' items/0: 'Glass' is outside the container's categories",
  };
  for (const char* e : expected)
    EXPECT_NE(all.find(e), std::string::npos) << "missing: " << e << "\nin:\n" << all;
  EXPECT_GT(data.Report().ErrorCount(), 0);
}

}  // namespace
}  // namespace PX
