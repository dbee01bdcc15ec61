#pragma once
// The inventory manager record: the item definitions, their categories and properties, the recipes and the
// global "unhandled" lists. Loaded with the other managers and not changed during play; the run carries
// copies (RuntimeInventory). Lookups by ID or name take the first match.

#include <string>
#include <unordered_map>
#include <vector>

#include "px/core/Framework.h"
#include "px/inventory/InvBin.h"
#include "px/inventory/InvItem.h"
#include "px/inventory/InvVar.h"
#include "px/inventory/Recipe.h"

namespace PX {

class ActionListAsset;

class InventoryManager : public Reflected {
  PX_TYPE(InventoryManager, Reflected)

  std::vector<InvItem> items;
  std::vector<InvBin> bins;
  std::vector<InvVar> invVars;  // the property definitions
  AssetRef<ActionListAsset> unhandledCombine;
  AssetRef<ActionListAsset> unhandledHotspot;
  // The unhandled-hotspot list is run with the hotspot as its first parameter.
  bool passUnhandledHotspotAsParameter = false;
  AssetRef<ActionListAsset> unhandledGive;
  std::vector<Recipe> recipes;

  const InvItem* GetItem(int id) const;
  // Exact match on label.
  const InvItem* GetItem(const std::string& name) const;
  // Null for a negative ID or no properties.
  const InvVar* GetProperty(int id) const;
  const Recipe* GetRecipe(int id) const;
  const InvBin* GetCategory(int id) const;
  // The label of the item with that ID; empty text when none.
  std::string GetLabel(int id) const;
  bool CanCarryMultiple(int id) const;
  std::vector<const InvItem*> GetItemsInCategory(int categoryID) const;
  // The ID a new definition, category or recipe gets.
  int NewItemID() const;
  int NewCategoryID() const;
  int NewRecipeID() const;

  // Publishes the items' labels, so that data read after the manager may name items by label.
  void FieldsRead(std::vector<Platform::ReadProblem>& problems) override;

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    itemIndex_.clear();
    PX_FIELDS(v, items, bins, invVars, unhandledCombine, unhandledHotspot, passUnhandledHotspotAsParameter,
              unhandledGive, recipes);
  }

 private:
  // Where the first definition of each ID sits, so that adding an item does not scan every definition.
  // Rebuilt whenever the list has changed size or moved; an entry is trusted only when the item there
  // still has that ID.
  mutable std::unordered_map<int, std::size_t> itemIndex_;
  mutable const InvItem* indexedData_ = nullptr;
  mutable std::size_t indexedSize_ = 0;
};

}  // namespace PX
