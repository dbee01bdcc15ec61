#pragma once
// Chooses the hotspot under the cursor (or near the player) and turns the player's clicks into
// interactions: it picks the hotspot's button for the click, walks or turns the player as the button asks
// and then runs the button's script. The walk-then-interact sequence (UseObject) is one routine that
// waits across frames; a new interaction or StopInteraction cancels it at any wait. It also keeps the
// hotspot label that menus and the game's caption show.

#include <cstdint>
#include <string>

#include "platform/physics2d/LayerMask.h"
#include "platform/time/Task.h"
#include "px/core/Framework.h"
#include "px/interaction/Button.h"

namespace PX {

class Hotspot;
class InvItem;
class Marker;
class Menu;
class Player;

// What the player asked of a hotspot.
enum class InteractionType { Use = 0, Examine = 1, Inventory = 2 };
PX_ENUM_NAMES(InteractionType, Use, Examine, Inventory)

class PlayerInteraction : public Component {
  PX_TYPE(PlayerInteraction, Component)

  bool inPreInteractionCutscene = false;
  std::string interactionLabel;
  Ref<Hotspot> hotspotMovingTo;
  Ref<Hotspot> hotspot;      // the selected hotspot
  Ref<Hotspot> lastHotspot;  // the hotspot of the last clicked interaction
  // The button being carried out; it lives in `hotspot`'s lists, so it is read only while that lives.
  const Button* button = nullptr;
  int interactionIndex = 0;
  Ref<Hotspot> manualHotspot;
  std::string movingToHotspotLabel;
  // The frame in which a finished interaction suppresses further clicks (-1: none). A frame number rather
  // than a flag, so the refresh that the interaction runs at once cannot clear it within the same frame.
  std::int64_t preventInteractionsFrame = -1;
  int lastClickedCursorID = 0;
  Platform::LayerMask hotspotLayerMask = Platform::LayerMask::None();

  // --- Frame-loop calls ---
  virtual void UpdateInteractionLabel();
  virtual void UpdateInteraction();
  virtual void UpdateInventory() {}

  // The hotspot the player points at this frame, validated; none when there is none.
  Hotspot* CheckForHotspots();

  // --- Running interactions ---
  virtual void UseHotspot(Hotspot* target, int cursorID);
  virtual void ExamineHotspot(Hotspot* target);
  // With the CustomScript method and requireCarry, an item the player does not carry is refused.
  virtual void UseInventoryOnHotspot(Hotspot* target, int itemID, bool requireCarry = false);
  void ClickButton(InteractionType type, int selectedCursorID, int selectedItemID,
                   Hotspot* clickedHotspot = nullptr);
  // Walks to the marker without interacting.
  void ClickHotspotToWalk(Marker* marker);
  void StopInteraction();
  void StopMovingToHotspot();
  virtual void DeselectHotspot(bool isInstant);
  void SetActiveHotspot(Hotspot* target);
  // The list run when a cursor icon or an item has nothing of its own on a hotspot: with optionValue and a
  // hotspot, the hotspot's object is the list's parameter.
  void RunUnhandledHotspotInteraction(const class ActionListAsset* list, Hotspot* target, bool optionValue);

  // --- Queries ---
  Hotspot* GetActiveHotspot() const;
  Hotspot* GetLastOrActiveHotspot() const;
  virtual Hotspot* GetHotspotMovingTo() const;
  const std::string& MovingToHotspotLabel() const { return movingToHotspotLabel; }
  const std::string& InteractionLabel() const { return interactionLabel; }
  virtual bool InPreInteractionCutscene() const { return inPreInteractionCutscene; }
  Platform::LayerMask HotspotLayerMask() const { return hotspotLayerMask; }
  // True while clicks are suppressed for this frame by an interaction that just started.
  bool InteractionsPreventedThisFrame() const;
  bool IsRunningUseObject() const;

  // --- Cycling the selected hotspot's interactions ---
  void SetNextInteraction() { OffsetInteraction(true); }
  void SetPreviousInteraction() { OffsetInteraction(false); }
  void ResetInteractionIndex();
  int GetInteractionIndex() const { return interactionIndex; }
  void SetInteractionIndex(int index) { interactionIndex = index; }
  // The interaction index the player has reached on the selected hotspot (an index into its use buttons,
  // then its inventory interactions).
  virtual int GetActiveUseButtonIndex() const { return interactionIndex; }
  // The icon of the use button at the index; -1 when the index is not on a use button.
  int GetActiveUseButtonIconID() const;
  // The item of the inventory interaction at the index; -1 when the index is not on one.
  int GetActiveInvButtonID() const;
  // An interaction-menu element was chosen.
  void ClickInteractionIcon(Menu* menu, int iconID);

  // True when the engine's user interface under the pointer should swallow the click.
  virtual bool UIBlocksClick() const;

  void Destroyed() override;

 private:
  void HandleInteractionMenu();
  void ContextSensitiveClick();
  void ChooseHotspotThenInteractionClick();
  void ContextSensitiveClick_Process(bool doubleTap, Hotspot* newHotspot);
  void HandleInteraction();
  void HandleChooseInteractionThenHotspot();
  void HandleChooseHotspotThenInteraction();
  void RestoreHotspotInteraction();
  void UpdateHeadTurning();
  void ClearHotspotHeadTurn();
  void OffsetInteraction(bool forward);
  bool CheckHotspotValid(Hotspot* candidate) const;
  Hotspot* HotspotUnderCursor();
  // The button for the click; `handled` when the click was dealt with already (an unhandled icon's list
  // run, a disabled button dropped).
  const Button* ChooseButton(Hotspot& target, InteractionType type, int cursorID, int itemID, bool& handled);
  void SelectHotspot(Hotspot& next);
  void DeselectSelected();
  void StartUseObject(int selectedItemID);
  Platform::Task UseObject(int selectedItemID);
  // Step 10: the button's script, or the unhandled handling when there is no button.
  void RunInteraction(Hotspot& target, const Button* chosen, int selectedItemID);
  void RunInScene(Hotspot& target, const Button& chosen, int selectedItemID);
  void RunAsset(Hotspot& target, const Button& chosen, int selectedItemID);
  void RunUnhandledUse(Hotspot& target, const Button& chosen);
  void RunWithoutButton(Hotspot& target, int selectedItemID);
  void FinishUseObject(Hotspot* target);
  void TurnPlayerTowards(Player& player, Vector3 point, bool isInstant);
  std::int64_t FrameNumber() const;

  Platform::RoutineId useObject_ = Platform::kNoRoutine;
  // The hotspot the player's head was last turned to.
  Ref<Hotspot> headTurnHotspot_;
  bool warned3D_ = false;
  bool warnedVicinity_ = false;
};

}  // namespace PX
