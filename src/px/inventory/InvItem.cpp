/*
 * Creates inventory items, makes the copies that are carried, and answers questions about an
 * item's labels, properties and interactions. The methods that act on an item hold no logic of
 * their own for it: they pass the item to the runtime inventory, and do nothing when there is
 * none. The index queries treat the item's own interactions and its inventory combinations as one
 * list that wraps round at both ends.
 */
#include "px/inventory/InvItem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/base/NumberText.h"
#include "px/core/KickStarter.h"
#include "px/core/LowestFreeID.h"
#include "px/inventory/InventoryManager.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/scripting/AdvGame.h"

namespace PX {

InvItem::InvItem(std::span<const int> existingIDs) : id(LowestFreeID(existingIDs)) {
  label = "Inventory item " + Platform::FormatInt(std::int64_t{id} + 1);
}

// Copies the whole definition, then resets what belongs to one carried item, so later changes to
// the copy leave the definition's own values alone. Without a manager, the category and pop-up
// values stay as copied.
std::shared_ptr<InvItem> InvItem::MakeCarriedCopy(const InvItem& definition,
                                                  const InventoryManager* manager) {
  auto copy = std::make_shared<InvItem>(definition);
  copy->recipeSlot = -1;
  copy->lastInteractionIndex = 0;
  // The cursor icon is a value, so the copy's is its own.
  bool cursorTextured = definition.cursorIcon.texture.IsSet() || !definition.cursorIcon.texture.path.empty();
  // A texture counts when it is set or when it merely has a path, so one that is named but not set
  // still makes the item animatable.
  copy->canBeAnimated = cursorTextured || definition.activeTex.IsSet() || !definition.activeTex.path.empty();
  if (manager) {
    // An item with no category (-1) falls into the first one, if there is any.
    if (copy->binID == -1 && !manager->bins.empty()) copy->binID = manager->bins.front().id;
    // Variables are matched with the manager's by position, not by ID, so the loop stops at the
    // shorter of the two lists.
    std::size_t shared = std::min(copy->vars.size(), manager->invVars.size());
    for (std::size_t i = 0; i < shared; ++i)
      if (copy->vars[i].type == VariableType::PopUp)
        copy->vars[i].popUpsLineID = manager->invVars[i].popUpsLineID;
  }
  return copy;
}

// --- Conveniences ---

void InvItem::RunUseInteraction(int iconID) {
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (!inventory) return;
  // A negative icon means no particular icon and takes the general use route.
  if (iconID < 0)
    inventory->Use(this);
  else
    inventory->RunInteraction(this, iconID);
}

void InvItem::RunDefaultInteraction() {
  int icon = GetFirstStandardIcon();
  // The icon is -1 when the item has no interactions, and passing that on would ask for an
  // interaction that does not exist.
  if (icon < 0) return;
  if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->RunInteraction(this, icon);
}

void InvItem::RunExamineInteraction() {
  if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->Look(this);
}

void InvItem::CombineWithSelf() {
  if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->Combine(this, this, true);
}

void InvItem::CombineWithItem(int otherItemID) {
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (!inventory) return;
  // The other item is looked up by ID in the runtime inventory, and the result is passed on as it
  // is.
  inventory->Combine(this, inventory->GetItem(otherItemID), false);
}

void InvItem::CombineWithItem(InvItem* other) {
  if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->Combine(this, other, false);
}

void InvItem::Select() {
  if (RuntimeInventory* inventory = KickStarter::runtimeInventory())
    inventory->SelectItem(this, SelectItemMode::Use);
}

// --- Queries ---

std::string InvItem::GetLabel(int languageNumber) const {
  // Other languages take the translation of the label by lineID once translations are loaded; until then
  // the designers' own text stands.
  const std::string& shown = (languageNumber == 0 && !altLabel.empty()) ? altLabel : label;
  return AdvGame::ConvertTokens(shown, languageNumber);
}

std::string InvItem::GetFullLabel(int languageNumber) const {
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  // Without a runtime inventory, the plain label stands in for the full one.
  if (!inventory) return GetLabel(languageNumber);
  return inventory->GetFullLabel(*this, languageNumber);
}

std::optional<InvVar> InvItem::GetProperty(int propertyID, bool multiplyByItemCount) const {
  if (propertyID < 0) return std::nullopt;
  for (const InvVar& property : vars) {
    if (property.id != propertyID) continue;
    // Works on a copy, so multiplying never alters the stored property.
    InvVar result = property;
    if (multiplyByItemCount && count > 1) {
      if (property.type == VariableType::Integer) {
        // The product is formed in 64 bits and clamped: a value of 4 with a count of 3 gives 12,
        // while one too large for an int stops at the limit. Types other than integer and float
        // are returned unmultiplied.
        std::int64_t product = std::int64_t{property.val} * count;
        result.val = static_cast<int>(std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(),
                                                               std::numeric_limits<int>::max()));
      } else if (property.type == VariableType::Float) {
        result.floatVal = property.floatVal * static_cast<float>(count);
      }
    }
    return result;
  }
  return std::nullopt;
}

bool InvItem::CanSelectSingle(int countOverride) const {
  // A negative override means the item's own count is used; 0 is a real override and makes the
  // result false.
  int held = countOverride >= 0 ? countOverride : count;
  return canCarryMultiple && !useSeparateSlots && selectSingle && held > 1;
}

bool InvItem::DoesHaveInventoryInteraction(const InvItem& other) const {
  return std::find(combineID.begin(), combineID.end(), other.id) != combineID.end();
}

int InvItem::GetFirstStandardIcon() const {
  return interactions.empty() ? -1 : interactions.front().iconID;
}

int InvItem::GetNumInteractions(int numInvInteractions) const {
  // A negative number of inventory interactions counts as 0, so it cannot hide the item's own.
  return static_cast<int>(interactions.size()) + std::max(numInvInteractions, 0);
}

int InvItem::GetNextInteraction(int i, int numInvInteractions) const {
  int total = GetNumInteractions(numInvInteractions);
  if (total <= 0) return 0;
  // With three interactions, 1 leads to 2 and 2 wraps to 0; a negative or too large index also
  // restarts at 0.
  return (i + 1 >= total || i < 0) ? 0 : i + 1;
}

int InvItem::GetPreviousInteraction(int i, int numInvInteractions) const {
  int total = GetNumInteractions(numInvInteractions);
  if (total <= 0) return 0;
  // With three interactions, 0 wraps back to 2, and an index beyond the total is brought to 2 as
  // well.
  return (i <= 0 || i > total) ? total - 1 : i - 1;
}

}  // namespace PX
