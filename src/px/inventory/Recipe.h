#pragma once
// A crafting recipe: the ingredients that, placed in a crafting grid, make one unit of resultID.

#include <span>
#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/core/RecordKinds.h"
#include "px/inventory/Ingredient.h"
#include "px/inventory/OnCreateRecipe.h"

namespace PX {

class ActionListAsset;

struct Recipe {
  std::string label;
  int id = 0;
  std::vector<Ingredient> ingredients;
  int resultID = 0;
  bool useSpecificSlots = false;  // each ingredient must sit in its slotNumber
  OnCreateRecipe onCreateRecipe = OnCreateRecipe::JustMoveToInventory;
  AssetRef<ActionListAsset> invActionList;       // with RunActionList
  AssetRef<ActionListAsset> actionListOnCreate;  // run whenever it is crafted

  Recipe() = default;
  // A new recipe among existing ones: the lowest free ID, labelled "Recipe " + (ID + 1).
  explicit Recipe(std::span<const int> existingIDs);

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, label, id, ingredients);
    v.RecordID("resultID", resultID, RecordKinds::kInventoryItem);
    PX_FIELDS(v, useSpecificSlots, onCreateRecipe, invActionList, actionListOnCreate);
  }
};

}  // namespace PX
