#pragma once
// The items the current player carries, and everything done with them: adding, removing and replacing
// (with counts and stacking), the order of slots, selecting an item to use or give, using, examining and
// combining items (with the "unhandled" fallbacks), the hover label, property totals, the highlight pulse,
// crafting and what the save needs. One run-wide component on the persistent engine object.
//
// Carried records are owned by their list and never move; everything kept across frames (the selected,
// last-selected, hover, highlight and last-clicked items) is an InvItemHandle, empty once its record has
// left the list. Events are raised after an add and before a remove, never for no item; after any change
// the menus refresh their inventory boxes.
//
// Other players' inventories live in the save system's player records as text ("id:count|id:count", see
// InventoryText), read and written through the list-level Add and Remove.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Rect.h"
#include "px/core/Framework.h"
#include "px/interaction/MouseState.h"
#include "px/inventory/Container.h"
#include "px/inventory/HighlightState.h"
#include "px/inventory/InvItem.h"
#include "px/inventory/InventoryBox.h"
#include "px/inventory/SelectItemMode.h"

namespace PX {

class ActionListAsset;
class InventoryManager;
class SettingsManager;
struct MainData;
struct Recipe;

class RuntimeInventory : public Component {
  PX_TYPE(RuntimeInventory, Component)

  InvItemList localItems;
  InvItemList craftingItems;
  AssetRef<ActionListAsset> unhandledCombine;
  AssetRef<ActionListAsset> unhandledHotspot;
  AssetRef<ActionListAsset> unhandledGive;

  InvItemHandle selectedItem;
  InvItemHandle lastSelectedItem;
  InvItemHandle hoverItem;
  InvItemHandle highlightItem;
  InvItemHandle lastClickedItem;
  // Set while the item in hand was taken from a container slot (the slot by its ID).
  Ref<Container> selectedContainerItemContainer;
  int selectedContainerItemID = -1;

  bool showHoverLabel = true;
  std::vector<int> matchingInvInteractions;
  std::vector<SelectItemMode> matchingItemModes;
  std::vector<InvItemHandle> matchingItems;
  SelectItemMode selectItemMode = SelectItemMode::Use;
  HighlightState highlightState = HighlightState::None;
  float pulse = 0.f;
  int pulseDirection = 0;
  std::string prefix1;
  std::string prefix2;

  // --- Start-up ---
  // Engine start and restart: nothing selected or hovered, the lists filled afresh from the definitions,
  // the unhandled lists copied from the inventory manager.
  virtual void OnStart();
  // After a scene change (not in the loading scene, only with scene settings).
  void AfterLoad();

  // --- Adding (an amount below 1 does nothing) ---
  // To the current player, or to the player with that ID (0 and up) when it is another one.
  void Add(int id, int amount = 1, bool selectAfter = false, int playerID = -1, bool addToFront = false);
  void Add(const std::string& name, int amount = 1, bool selectAfter = false, int playerID = -1,
           bool addToFront = false);
  // Onto any list by the placement rules; raises nothing. Returns the list.
  InvItemList& Add(int id, int amount, InvItemList& list, bool selectAfter, bool addToFront);
  // Onto a list being built from saved text, entry after entry, just as the list-level Add at the end would
  // place it. `isNewID` says the list holds no record of that ID yet; a list built only this way has no empty
  // slots, so such a record goes to the end without a search of the list. Raises nothing.
  void AddWhileReading(int id, int amount, InvItemList& list, bool isNewID);

  // --- Removing ---
  void Remove(int id);
  void Remove(int id, int amount);
  // The very record: a negative amount takes the whole slot, 0 nothing.
  void Remove(InvItem* item, int amount = -1);
  void Remove(const std::string& name, int amount);
  void RemoveFromOtherPlayer(int id, int playerID);
  void RemoveFromOtherPlayer(int id, int amount, int playerID);
  void RemoveAll();
  virtual void RemoveAllItems() { RemoveAll(); }
  void RemoveAllInCategory(int categoryID);
  // Puts addID into removeID's slot; when removeID is not carried, adds addID; nothing when addID is
  // carried already or has no definition.
  void Replace(int addID, int removeID, int addAmount = 1);

  // --- Selecting ---
  void SelectItemByID(int id, SelectItemMode mode = SelectItemMode::Use, bool ignoreInventory = false);
  void SelectItem(InvItem* item, SelectItemMode mode = SelectItemMode::Use);
  // The item of a container slot, in hand while it is still in the container.
  void SelectItem(Container* container, ContainerItem* containerItem);
  virtual void SetNull();
  void ReselectLastItem();
  void SetSelectItemMode(SelectItemMode mode);
  bool IsGivingItem() const { return selectItemMode == SelectItemMode::Give; }
  SelectItemMode SelectedItemMode() const { return selectItemMode; }
  void UpdateSelectItemModeForMenu(const InventoryBox& box, int slot);
  bool CanSelectItems(bool showError = false) const;
  bool CanGiveItems() const;
  InvItem* SelectedItem() const { return selectedItem.Get(); }
  ContainerItem* SelectedContainerItem() const;

  // --- Using ---
  void Use(InvItem* item);
  void Look(InvItem* item);
  void RunInteraction(InvItem* item, int iconID);
  // On the hover item when none is given.
  void RunInteraction(int iconID, InvItem* clickedItem = nullptr);
  void Combine(InvItem* item1, InvItem* item2, bool allowSelfCombining = false);
  void Combine(InvItem* item1, int item2ID);
  void ShowInteractions(InvItem* item);
  void ClickInvItemToInteract();
  void ProcessInventoryBoxClick(InventoryBox& box, int slot, MouseState mouseState);

  // --- Queries (by-name lookups skip empty slots) ---
  InvItem* GetItem(int id) const;
  InvItem* GetItem(const std::string& name) const;
  std::vector<InvItem*> GetItems(int id) const;
  std::vector<InvItem*> GetItems(const std::string& name) const;
  int GetCount(int id) const;
  int GetCount(int id, int playerID) const;
  bool IsCarryingItem(int id) const { return GetCount(id) > 0; }
  // The very record is in the carried list.
  bool IsItemCarried(const InvItem* item) const;
  int GetNumberOfItemsCarried(bool includeMultipleInSameSlot = false) const;
  int GetNumberOfItemsCarried(int playerID, bool includeMultipleInSameSlot) const;
  int GetNumberOfItemsCarriedInCategory(int categoryID, bool includeMultipleInSameSlot = false) const;
  int GetNumberOfItemsCarriedInCategory(int playerID, int categoryID, bool includeMultipleInSameSlot) const;
  std::vector<InvItem*> GetItemsInCategory(int categoryID) const;
  std::string GetLabel(const InvItem& item, int languageNumber = 0) const {
    return item.GetLabel(languageNumber);
  }
  std::string GetFullLabel(const InvItem& item, int languageNumber = 0) const;
  // The label the item puts before a hotspot's name, with the item's own label: "Use Glass on"; empty for
  // no item.
  std::string GetHotspotPrefixLabel(const InvItem* item, int languageNumber, bool canGive) const;
  int GetItemID(const InvItem* item) const { return item ? item->id : -1; }
  // "Use Glass on" (the target's name follows): the prefixes around the item name, in logical order.
  std::string GetHotspotPrefixLabel(const InvItem& item, const std::string& itemName, int languageNumber = 0,
                                    bool canGive = false);
  // The joined label of two prefixes around a name (either prefix may be empty; a first prefix of " "
  // puts the name first).
  static std::string JoinPrefixLabel(const std::string& first, const std::string& itemName,
                                     const std::string& second);

  // --- Properties (summed in 64 bits, clamped) ---
  int GetTotalIntProperty(int propertyID) const;
  float GetTotalFloatProperty(int propertyID) const;
  static int GetTotalIntProperty(std::span<const InvItem* const> items, int propertyID);
  static float GetTotalFloatProperty(std::span<const InvItem* const> items, int propertyID);
  std::optional<InvVar> GetPropertyTotals(int propertyID) const;
  std::optional<InvVar> GetPropertyTotals(int propertyID, int itemID) const;

  // --- Order ---
  void MoveItemToIndex(InvItem* item, int index);

  // --- Highlight ---
  void HighlightItem(int id, HighlightType type);
  void HighlightItemOnInstant(int id);
  void HighlightItemOffInstant();
  // One draw of the highlighted item: advances the pulse by the frame time and gives the opacity of its
  // active graphic.
  float AdvanceHighlight(float deltaTime);

  // --- Hover ---
  void SetHoverItem(InvItem* item, const InventoryBox& box);
  void SetHoverItem(InvItem* item, bool craftingIconOnly);
  void MatchInteractions();

  // --- Crafting ---
  void TransferLocalToCrafting(InvItem* item, int slot);
  void TransferCraftingToLocal(int recipeSlot, bool selectAfter, bool forceAll = false);
  virtual void RemoveRecipes();
  const Recipe* CalculateRecipe() const;
  void PerformCrafting(const Recipe& recipe, bool selectAfter);

  // --- Save support ---
  void SaveMainData(MainData& mainData) const;
  // After loading: the saved selection again.
  void LoadMainData(const MainData& mainData);
  virtual bool CanTransferContainerItemsToInventory(const ContainerItem& containerItem) const {
    return !containerItem.IsEmpty();
  }

  void VisitFields(FieldVisitor& v) override { Super::VisitFields(v); }

 protected:
  static const SettingsManager& Settings();

 private:
  struct AddResult {
    InvItem* record = nullptr;
    int added = 0;
  };
  AddResult AddToList(int id, int amount, InvItemList& list, bool selectAfter, bool addToFront);
  // A record of an ID the list does not hold, made from its definition and placed (into the first empty slot
  // when `fillEmptySlot`); none for an undefined ID, after its warning.
  AddResult PlaceNewRecord(int id, int amount, InvItemList& list, bool addToFront, bool fillEmptySlot);
  // Removes up to amount of id from the list (all of it without setAmount); returns whether anything was
  // carried. Raises events only for the carried list.
  bool RemoveFromList(int id, int amount, bool setAmount, InvItemList& list);
  void GetItemsOnStart();
  // Empties a slot of the carried list, deselecting its record first when it is the selected one.
  void EmptyLocalSlot(std::size_t index);
  void CompactIfNotReordering(InvItemList& list) const;
  static void DropTrailingEmpties(InvItemList& list);
  std::size_t IndexOf(const InvItem* item) const;
  void SelectRecord(InvItem* item, SelectItemMode mode);
  void RunList(const AssetRef<ActionListAsset>& list) const;
  void CallUse(InvItem* item, int iconID, InvItem* combineItem) const;
  void RaiseChange(InvItem* item, int type, int amount) const;
  void RefreshBoxes() const;
  bool IsCurrentPlayer(int playerID) const;
  // Another player's stored list; empty when that player has none.
  InvItemList OtherPlayerList(int playerID) const;
  void StoreOtherPlayerList(int playerID, const InvItemList& list);
  const InvItem* Definition(int id) const;
  std::shared_ptr<InvItem> SharedOf(const InvItem* item) const;
  // Empties the hand without a Deselect event (after a defined or unhandled combination).
  void ClearSelectionQuietly();
  int LookIconID() const;

  std::shared_ptr<InvItem> uncarriedSelection_;  // a definition's copy selected without carrying it
};

}  // namespace PX
