#pragma once
// "Inventory: Crafting": makes what the ingredients in the crafting grid make (the first matching recipe;
// its result is selected when the recipe says SelectItem), or gives the ingredients back.

#include "platform/world/EnumInfo.h"
#include "px/scripting/Action.h"

namespace PX {

enum class ActionCraftingMethod { CreateRecipe = 0, ClearRecipe = 1 };
PX_ENUM_NAMES(ActionCraftingMethod, CreateRecipe, ClearRecipe)

class ActionInventoryCrafting : public Action {
  PX_ACTION(ActionInventoryCrafting, Action)

  ActionCraftingMethod craftingMethod = ActionCraftingMethod::CreateRecipe;

  ActionInventoryCrafting() { DescribeKind("ActionInventoryCrafting"); }

  float Run() override;
  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, craftingMethod);
  }
};

}  // namespace PX
