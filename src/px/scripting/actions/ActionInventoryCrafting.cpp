/*
 * Either clears the recipe or crafts whatever the inventory works out from its current
 * ingredients.
 */
#include "px/scripting/actions/ActionInventoryCrafting.h"

#include "px/inventory/Recipe.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/scripting/actions/InventoryKindSupport.h"

namespace PX {

float ActionInventoryCrafting::Run() {
  RuntimeInventory* inventory = InventoryKindSupport::Inventory(*this);
  if (!inventory) return 0.f;
  if (craftingMethod == ActionCraftingMethod::ClearRecipe) {
    inventory->RemoveRecipes();
    return 0.f;
  }
  // With no matching recipe the pointer is null and nothing is crafted or logged.
  if (const Recipe* recipe = inventory->CalculateRecipe())
    inventory->PerformCrafting(*recipe, recipe->onCreateRecipe == OnCreateRecipe::SelectItem);
  return 0.f;
}

}  // namespace PX
