#pragma once
// An inventory item. The inventory manager holds one definition per item; the carried list holds copies,
// one per slot, made when the item is added (MakeCarriedCopy). A carried record never moves while it is in
// the list: the inventory and everyone else keep it through an InvItemHandle, which reads empty once the
// record has left the list.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/core/RecordKinds.h"
#include "px/interaction/CursorIcon.h"
#include "px/interaction/HotspotPrefix.h"
#include "px/inventory/InvInteraction.h"
#include "px/inventory/InvVar.h"

namespace PX {

class ActionListAsset;
class InventoryManager;

namespace Platform {
struct Texture;
}

class InvItem {
 public:
  std::string label;
  int id = 0;
  std::string altLabel;  // shown instead of label in the game's first language when set
  bool carryOnStart = false;
  bool carryOnStartNotDefault = false;  // with several players: starts with carryOnStartID instead
  int carryOnStartID = 0;
  std::vector<InvVar> vars;
  bool canCarryMultiple = false;
  // A definition: how many are held at start. A carried copy: how many this slot holds.
  int count = 0;
  bool useSeparateSlots = false;
  bool selectSingle = false;
  AssetRef<Platform::Texture> tex;
  AssetRef<Platform::Texture> activeTex;
  AssetRef<Platform::Texture> selectedTex;
  CursorIcon cursorIcon;  // the cursor while the item is in hand
  int lineID = -1;
  int useIconID = 0;
  int binID = -1;
  int recipeSlot = -1;  // 0 or more while the item sits in a crafting grid
  int lastInteractionIndex = 0;
  bool overrideUseSyntax = false;  // the hover label uses the two prefixes below
  HotspotPrefix hotspotPrefix1{"Use"};
  HotspotPrefix hotspotPrefix2{"on"};
  AssetRef<ActionListAsset> useActionList;
  AssetRef<ActionListAsset> lookActionList;
  std::vector<InvInteraction> interactions;
  std::vector<AssetRef<ActionListAsset>> combineActionList;  // parallel to combineID
  std::vector<int> combineID;
  AssetRef<ActionListAsset> unhandledActionList;
  AssetRef<ActionListAsset> unhandledCombineActionList;
  bool canBeAnimated = false;  // set on copy

  InvItem() = default;
  // A new definition among existing ones: the lowest free ID, labelled "Inventory item " + (ID + 1).
  explicit InvItem(std::span<const int> existingIDs);

  // The copy that goes into a carried list: recipeSlot -1, the first category when the definition has
  // none, and each pop-up property's line ID refreshed from the manager's property definitions.
  static std::shared_ptr<InvItem> MakeCarriedCopy(const InvItem& definition, const InventoryManager* manager);

  // --- Conveniences over the run's inventory ---
  // A negative icon ID uses the item, any other runs that icon's interaction.
  void RunUseInteraction(int iconID = -1);
  // The first interaction with an icon; nothing without one.
  void RunDefaultInteraction();
  void RunExamineInteraction();
  void CombineWithSelf();
  void CombineWithItem(int otherItemID);
  void CombineWithItem(InvItem* other);
  void Select();

  // The name shown in that language (0: the designers' own), its tokens replaced.
  std::string GetLabel(int languageNumber = 0) const;
  // The name with the interaction prefix player interaction supplies; empty while the label is hidden.
  std::string GetFullLabel(int languageNumber = 0) const;
  // The property with that ID; nothing for a negative ID or none. With multiplyByItemCount and more than
  // one held, an integer or float property holds value times count (clamped); the item keeps its own.
  std::optional<InvVar> GetProperty(int propertyID, bool multiplyByItemCount = false) const;
  // A stack that selects one unit at a time.
  bool CanSelectSingle(int countOverride = -1) const;
  bool IsInCrafting() const { return recipeSlot >= 0; }
  bool DoesHaveInventoryInteraction(const InvItem& other) const;
  // The icon ID of the first interaction (every interaction has an icon here); -1 when none.
  int GetFirstStandardIcon() const;
  // The number of interactions a cycling cursor passes through: the icons plus the n combine matches.
  int GetNumInteractions(int numInvInteractions) const;
  int GetNextInteraction(int i, int numInvInteractions) const;
  int GetPreviousInteraction(int i, int numInvInteractions) const;

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, label, id, altLabel, carryOnStart, carryOnStartNotDefault, carryOnStartID, vars,
              canCarryMultiple, count, useSeparateSlots, selectSingle, tex, activeTex, selectedTex,
              cursorIcon);
    v.RecordID("lineID", lineID, RecordKinds::kSpeechLine);
    v.RecordID("useIconID", useIconID, RecordKinds::kCursorIcon);
    v.RecordID("binID", binID, RecordKinds::kInventoryCategory);
    PX_FIELDS(v, recipeSlot, lastInteractionIndex, overrideUseSyntax, hotspotPrefix1, hotspotPrefix2,
              useActionList, lookActionList, interactions, combineActionList);
    Platform::RecordIDList(v, "combineID", combineID, RecordKinds::kInventoryItem);
    PX_FIELDS(v, unhandledActionList, unhandledCombineActionList);
  }
};

// The carried slots: an empty pointer is an empty slot. The list owns its records.
using InvItemList = std::vector<std::shared_ptr<InvItem>>;

// A carried record held across frames: empty once the record has left its list (and been dropped).
class InvItemHandle {
 public:
  InvItemHandle() = default;
  InvItemHandle(const std::shared_ptr<InvItem>& item) : item_(item) {}  // NOLINT: a handle of the record
  InvItem* Get() const { return item_.lock().get(); }
  InvItem* operator->() const { return Get(); }
  explicit operator bool() const { return !item_.expired(); }
  bool Is(const InvItem* item) const { return item && Get() == item; }
  void Reset() { item_.reset(); }
  std::shared_ptr<InvItem> Lock() const { return item_.lock(); }

 private:
  std::weak_ptr<InvItem> item_;
};

}  // namespace PX
