/*
 * Finds the hotspot the player is pointing at or standing near, keeps it selected, and turns
 * clicks into interactions that may first walk or turn the player. UpdateInteraction is the
 * frame's entry: it passes through HandleInteractionMenu to one of two click handlers, which
 * select a hotspot and may reach ClickButton. ClickButton picks a Button from the hotspot and
 * starts the UseObject coroutine, which moves the player, clears the selection and then runs the
 * scene list, asset list or script call. Selection, chosen button, routine id and the hotspot
 * being walked to are members shared by these steps, so a new click or StopInteraction can replace
 * or cancel a walk under way. The frame number stored when a routine ends blocks further clicks
 * for the rest of that frame.
 */
#include "px/interaction/PlayerInteraction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Scheduler.h"
#include "platform/world/World.h"
#include "px/camera/MainCamera.h"
#include "px/characters/HeadFacing.h"
#include "px/characters/Marker.h"
#include "px/characters/NavigationManager.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/DetectHotspots.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/Interaction.h"
#include "px/interaction/PlayerCursor.h"
#include "px/interaction/PlayerInput.h"
#include "px/inventory/InvItem.h"
#include "px/inventory/InventoryManager.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"
#include "px/persistence/ConstantID.h"
#include "px/persistence/Options.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/MethodCaller.h"
#include "px/scripting/Variables.h"

namespace PX {

namespace {

// Without setProximity, a WalkTo button walks only when the hotspot is farther than this, and then for
// kUnboundedWalkSeconds before the interaction runs.
constexpr float kDefaultWalkToDistance = 2.f;
constexpr double kUnboundedWalkSeconds = 0.6;

// A double click counts as a click here, so callers that need to tell the two apart must ask the
// input themselves. RightClick, HeldDown and LetGo do not count.
bool IsClick(MouseState state) {
  return state == MouseState::SingleClick || state == MouseState::DoubleClick;
}

// Distance in the x-y plane of a 2D scene; depth is left out so that sorting by z cannot keep a
// walk from arriving. From (0, 0, 5) to (3, 4, 0) it gives 5.
float FlatDistance(Vector3 a, Vector3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

Vector3 PositionOf(const Component& component) {
  return component.GetObject().GetTransform().Position();
}

// Null means either an empty hand or no inventory at all, and callers treat the two alike. A
// non-null result therefore also proves that runtimeInventory() exists.
InvItem* SelectedItem() {
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  return inventory ? inventory->SelectedItem() : nullptr;
}

void DeselectItem() {
  if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->SetNull();
}

bool IsOverMenu() {
  const PlayerMenus* menus = KickStarter::playerMenus();
  return menus && menus->IsMouseOverMenu();
}

void CloseInteractionMenus() {
  if (PlayerMenus* menus = KickStarter::playerMenus()) menus->CloseInteractionMenus();
}

// Used where an interaction ends without running a list, so that a cutscene state set for the walk
// does not stay on. The list manager decides when there is one; without it the state handler goes
// back to its last state that was not a pause.
void SetCorrectGameState() {
  if (ActionListManager* lists = KickStarter::actionListManager())
    lists->SetCorrectGameState();
  else if (StateHandler* handler = KickStarter::stateHandler())
    handler->RestoreLastNonPausedState();
}

// A button the designers gave as const through the hotspot's lookups; it lives in the hotspot's own lists,
// which are not const, and a walk-to proximity is written back into it.
Button* Writable(const Button* button) {
  // Casting const away is defined behaviour only because the Button objects themselves are not
  // const. Do not pass a Button that was declared const.
  return const_cast<Button*>(button);
}

// The engine camera of the main camera's object: found without a search by tag, so a frame allocates
// nothing for it.
Platform::Camera* SceneCamera() {
  MainCamera* main = KickStarter::mainCamera();
  return main ? main->GetObject().GetComponent<Platform::Camera>() : nullptr;
}

std::string HotspotName(const Hotspot& hotspot) {
  return hotspot.GetName(0);
}

}  // namespace

// --- Frame-loop calls -------------------------------------------------------------------------------------

std::int64_t PlayerInteraction::FrameNumber() const {
  // Without an engine the number is 0, so code that compares frames still gets a valid,
  // non-negative value.
  Platform::Engine* engine = Resources::ActiveEngine();
  return engine ? engine->GetClock().FrameCount() : 0;
}

bool PlayerInteraction::InteractionsPreventedThisFrame() const {
  // A negative stored frame means that nothing is blocked. The block lapses by itself: a routine
  // that ends in frame 120 stores 120, clicks in frame 120 are refused, and in frame 121 the
  // numbers differ, so no reset is needed.
  return preventInteractionsFrame >= 0 && preventInteractionsFrame == FrameNumber();
}

// The first source that applies wins: the selected hotspot, then the inventory item under the
// cursor, then the walk prefix, which shows during gameplay when the cursor settings ask for it.
// With none of them the label is emptied, so an old one does not linger.
void PlayerInteraction::UpdateInteractionLabel() {
  const int language = Options::GetLanguage();
  if (Hotspot* selected = hotspot.Get()) {
    interactionLabel = selected->GetFullLabel(language);
    return;
  }
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (InvItem* hover = inventory ? inventory->hoverItem.Get() : nullptr) {
    interactionLabel = hover->GetLabel(language);
    return;
  }
  const CursorManager* cursor = KickStarter::cursorManager();
  const StateHandler* handler = KickStarter::stateHandler();
  if (cursor && cursor->addWalkPrefix && handler && handler->IsInGameplay())
    interactionLabel = cursor->walkPrefix.GetLabel(language);
  else
    interactionLabel.clear();
}

// Runs a series of gates, each of which ends the frame's work early, before any hotspot is looked
// for. Their order matters: the paused interaction menu is served before gameplay is required, and
// putting an item away comes before the click can reach a hotspot. UseObject also calls this when
// it ends, so it can run more than once in a frame.
void PlayerInteraction::UpdateInteraction() {
  const SettingsManager* settings = KickStarter::settingsManager();
  StateHandler* handler = KickStarter::stateHandler();
  PlayerInput* input = KickStarter::playerInput();
  if (!settings || !handler || !input) return;
  // HotspotUnderCursor queries physics with this mask, so it is rebuilt here from the settings
  // before any search; a changed hotspot layer takes effect on the next call.
  hotspotLayerMask = GetWorld().Physics().Mask({settings->hotspotLayer});
  // The detector is updated ahead of the gameplay check, so its view of the surroundings is kept
  // up to date while the game is paused or in a cutscene too.
  if (settings->hotspotDetection == HotspotDetection::PlayerVicinity)
    if (Player* player = KickStarter::player())
      if (DetectHotspots* detector = player->HotspotDetector()) detector->_Update();

  if (!handler->IsInGameplay()) {
    const PlayerMenus* menus = KickStarter::playerMenus();
    // An interaction menu may itself pause the game. In that case the menu logic must go on
    // running, or moving the cursor off the menu could no longer change the selection.
    if (handler->IsPaused() &&
        settings->interactionMethod == PX_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->selectInteractions != SelectInteractions::CyclingCursorAndClickingHotspot && menus &&
        menus->IsInteractionMenuOn() && menus->ArePauseMenusOn())
      HandleInteractionMenu();
    return;
  }
  // While an object is being dragged the selection is left exactly as it was; the cursor passing
  // over other hotspots has no effect.
  if (input->GetDragState() == DragState::Moveable) return;

  if (input->GetMouseState() == MouseState::RightClick && SelectedItem() &&
      settings->interactionMethod != PX_InteractionMethod::CustomScript && !IsOverMenu()) {
    // A right click puts the item in hand away; the click is spent on that.
    DeselectItem();
    // The click is reset so that code reading the mouse later in the frame does not take the same
    // right click as a request to examine something.
    input->ResetMouseClick();
    return;
  }
  if (input->IsCursorLocked() && settings->onlyInteractWhenCursorUnlocked &&
      settings->movementMethod == MovementMethod::FirstPerson)
    return;
  if (UIBlocksClick()) return;
  if (settings->inputMethod == InputMethod::TouchScreen && input->InputTouchCount() == 0 &&
      settings->hotspotDetection == HotspotDetection::PlayerVicinity) {
    // No finger down: nothing points anywhere, and the player's surroundings light up instead.
    if (Player* player = KickStarter::player())
      if (DetectHotspots* detector = player->HotspotDetector()) detector->HighlightAll();
    return;
  }
  // The selection is settled first, so that the head turn below follows the hotspot chosen in this
  // frame and not the last one.
  HandleInteractionMenu();
  UpdateHeadTurning();
}

// The player looks at the selected hotspot's icon while it is selected, when the settings and the hotspot
// ask for it. The head is told only when what it should look at changes.
void PlayerInteraction::UpdateHeadTurning() {
  // Settings are used here without a null test, so this must be reached through UpdateInteraction,
  // which has already checked them. The same holds for the click handlers below.
  const SettingsManager& settings = *KickStarter::settingsManager();
  Hotspot* selected = hotspot.Get();
  bool face = settings.playerFacesHotspots && selected && selected->playerTurnsHead;
  if (face && settings.interactionMethod == PX_InteractionMethod::ChooseHotspotThenInteraction &&
      settings.onlyFaceHotspotOnSelect) {
    // With onlyFaceHotspotOnSelect the head looks only while the hotspot is merely selected: an
    // open interaction menu or a running UseObject routine turns it off.
    const PlayerMenus* menus = KickStarter::playerMenus();
    face = !IsRunningUseObject() && !(menus && menus->IsInteractionMenuOn());
  }
  Hotspot* wanted = face ? selected : nullptr;
  if (wanted == headTurnHotspot_.Get()) return;
  if (!wanted) {
    ClearHotspotHeadTurn();
    return;
  }
  headTurnHotspot_ = wanted;
  // The target is the hotspot's object plus an offset to its icon, not a world position. For an
  // object at (4, 1, 0) with its icon at (4, 2.5, 0) the offset is (0, 1.5, 0).
  if (Player* player = KickStarter::player())
    player->SetHeadTurnTarget(&wanted->GetObject(), wanted->GetIconPosition() - PositionOf(*wanted), false,
                              HeadFacing::Hotspot);
}

void PlayerInteraction::ClearHotspotHeadTurn() {
  // The remembered hotspot is dropped along with the head target. If it were kept,
  // UpdateHeadTurning would find nothing changed and would not turn the head again while the same
  // hotspot stays selected.
  headTurnHotspot_.Reset();
  if (Player* player = KickStarter::player()) player->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
}

bool PlayerInteraction::UIBlocksClick() const {
  // The engine's retained user interface takes no pointer yet, so nothing under the pointer swallows it.
  return false;
}

// Decides between the scene and the menus. With the cursor in view and off the menus, the
// interaction method chooses which click handler runs; otherwise the selection is dropped, with
// one exception below. Under CustomScript it does nothing, so selection is left to scripts.
void PlayerInteraction::HandleInteractionMenu() {
  const SettingsManager& settings = *KickStarter::settingsManager();
  if (settings.interactionMethod == PX_InteractionMethod::CustomScript) return;
  const PlayerInput* input = KickStarter::playerInput();
  const bool cursorInView = input && input->IsMouseOnScreen();
  if (!IsOverMenu() && KickStarter::mainCamera() && cursorInView) {
    if (settings.interactionMethod == PX_InteractionMethod::ChooseHotspotThenInteraction &&
        settings.selectInteractions != SelectInteractions::CyclingCursorAndClickingHotspot)
      ChooseHotspotThenInteractionClick();
    else
      ContextSensitiveClick();
    return;
  }
  const PlayerMenus* menus = KickStarter::playerMenus();
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  // Pointing at an item inside an interaction menu keeps the hotspot selected, because that item
  // may be about to be used on it. Any other menu, or a cursor outside the view, ends the
  // selection.
  const bool hoveringItemInMenu =
      menus && menus->IsMouseOverInteractionMenu() && inventory && inventory->hoverItem.Get();
  if (!hoveringItemInMenu) DeselectHotspot(false);
}

namespace {

// Double tapping is off while an item is being dragged by hand, since letting go of the item must
// act at once and not wait for a second tap.
bool CanDoDoubleTap(const SettingsManager& settings) {
  if (settings.inputMethod != InputMethod::TouchScreen || !settings.doubleTapHotspots) return false;
  return !(settings.inventoryDragDrop && SelectedItem());
}

// Letting go of the pointer means dropping only under drag-and-drop with an item in hand;
// otherwise LetGo is not treated as a click.
bool IsDroppingItem(const SettingsManager& settings, const PlayerInput& input) {
  return settings.inventoryDragDrop && SelectedItem() && input.GetMouseState() == MouseState::LetGo;
}

}  // namespace

// Handles a frame in which the cursor is over the scene, for the methods that act on a click
// directly. The selection is brought up to date first and the click applied afterwards, so one
// click can both select a hotspot and use it, except in double-tap mode.
void PlayerInteraction::ContextSensitiveClick() {
  const SettingsManager& settings = *KickStarter::settingsManager();
  PlayerInput& input = *KickStarter::playerInput();
  const MouseState state = input.GetMouseState();
  // The DefaultInteraction key uses the selected hotspot without a mouse click. The frame ends
  // here even when the hotspot has no use interaction, so the key press is not combined with a
  // click.
  if (Hotspot* selected = hotspot.Get();
      selected && settings.interactionMethod == PX_InteractionMethod::ChooseInteractionThenHotspot &&
      settings.allowDefaultinteractions && !SelectedItem() &&
      input.InputGetButtonDown("DefaultInteraction")) {
    if (selected->provideUseInteraction) ClickButton(InteractionType::Use, -1, -1);
    return;
  }
  if (CanDoDoubleTap(settings)) {
    // In double-tap mode the selection changes only on a click. The first tap on a hotspot selects
    // it; a second tap finds it already selected and ContextSensitiveClick_Process runs the
    // interaction.
    if (IsClick(state))
      ContextSensitiveClick_Process(true, CheckForHotspots());
    else if (state == MouseState::RightClick)
      HandleInteraction();
    return;
  }
  ContextSensitiveClick_Process(false, CheckForHotspots());
  const bool clicked = IsClick(state) || state == MouseState::RightClick || IsDroppingItem(settings, input);
  // The hotspot is read again here because the call above may have selected, replaced or dropped
  // it.
  if (IsOverMenu() || !hotspot.Get() || !clicked) return;
  // With a cycling cursor the icon currently shown decides the interaction. An item in hand leaves
  // this path unless inventory items are part of the cycle; it then goes through HandleInteraction
  // as an ordinary item use.
  const bool cyclingCursor =
      settings.interactionMethod == PX_InteractionMethod::ChooseHotspotThenInteraction &&
      settings.selectInteractions == SelectInteractions::CyclingCursorAndClickingHotspot &&
      (!SelectedItem() || settings.cycleInventoryCursors);
  if (!cyclingCursor) {
    HandleInteraction();
    return;
  }
  if (state == MouseState::RightClick) return;
  // The interaction index covers use buttons first and matching items after them. An item ID of 0
  // or more means that the index stands on an item; otherwise the use button's icon is taken, and
  // -1 from both lets ChooseButton fall back to the first use button.
  const int itemID = GetActiveInvButtonID();
  if (itemID >= 0)
    ClickButton(InteractionType::Inventory, -1, itemID);
  else
    ClickButton(InteractionType::Use, GetActiveUseButtonIconID(), -1);
}

// Handles the method in which the click opens a menu of interactions, or runs the single one there
// is. Menus follow changes of selection, so the hotspot is compared before and after the search.
void PlayerInteraction::ChooseHotspotThenInteractionClick() {
  const SettingsManager& settings = *KickStarter::settingsManager();
  const PlayerInput& input = *KickStarter::playerInput();
  Hotspot* before = hotspot.Get();
  const bool doubleTap = CanDoDoubleTap(settings);
  // With double tap on, moving a finger does not change the selection; only a click does.
  // Otherwise the search runs in every call.
  if (!doubleTap || IsClick(input.GetMouseState())) ContextSensitiveClick_Process(false, CheckForHotspots());
  Hotspot* now = hotspot.Get();
  // Menus are opened or closed only when the selection has changed, not in each frame the cursor
  // rests on a hotspot. Going straight from one hotspot to another opens the menu for the new one
  // under CursorOverHotspot.
  if (now != before) {
    if (now && settings.seeInteractions == SeeInteractions::CursorOverHotspot) {
      if (PlayerMenus* menus = KickStarter::playerMenus()) menus->SetInteractionMenus(true, now, nullptr);
    } else if (!now && settings.cancelInteractions == CancelInteractions::CursorLeavesMenuOrHotspot) {
      CloseInteractionMenus();
    }
  }
  if (now && !IsOverMenu() && IsClick(input.GetMouseState())) HandleInteraction();
}

// Compares the hotspot just found with the selected one. Nothing found drops the selection, a
// different one replaces it, and the same one again counts as the second tap. With doubleTap, a
// tap on an unselected hotspot H selects it and the next tap on H reaches HandleInteraction.
void PlayerInteraction::ContextSensitiveClick_Process(bool doubleTap, Hotspot* newHotspot) {
  const PlayerInput& input = *KickStarter::playerInput();
  Hotspot* current = hotspot.Get();
  if (current && !newHotspot) {
    DeselectHotspot(false);
    return;
  }
  if (!newHotspot) return;
  // While the player is being dragged about, hotspots that pass under the cursor are not selected,
  // and one already selected is let go.
  if (input.GetMouseState() == MouseState::HeldDown && input.GetDragState() == DragState::Player) {
    DeselectHotspot(false);
    return;
  }
  if (newHotspot != current) {
    SelectHotspot(*newHotspot);
    return;
  }
  if (doubleTap) HandleInteraction();
}

// Makes a hotspot the selected one, ending the previous selection first so that two are not
// highlighted together. The matching items must be refreshed before RestoreHotspotInteraction,
// which searches that list to find the index of the item in hand.
void PlayerInteraction::SelectHotspot(Hotspot& next) {
  DeselectHotspot(false);
  hotspot = &next;
  next.Select();
  const SettingsManager& settings = *KickStarter::settingsManager();
  if (settings.cycleInventoryCursors &&
      settings.selectInteractions == SelectInteractions::CyclingCursorAndClickingHotspot)
    if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->MatchInteractions();
  RestoreHotspotInteraction();
}

// Applies the current click to the selected hotspot according to the interaction method. The rest
// of this method is the context-sensitive case; the two methods it hands over to rely on the test
// here that a hotspot is selected.
void PlayerInteraction::HandleInteraction() {
  if (!hotspot.Get()) return;
  switch (KickStarter::settingsManager()->interactionMethod) {
    case PX_InteractionMethod::ContextSensitive:
      break;
    case PX_InteractionMethod::ChooseInteractionThenHotspot:
      HandleChooseInteractionThenHotspot();
      return;
    case PX_InteractionMethod::ChooseHotspotThenInteraction:
      HandleChooseHotspotThenInteraction();
      return;
    case PX_InteractionMethod::CustomScript:
      return;
  }
  Hotspot& selected = *hotspot.Get();
  const PlayerInput& input = *KickStarter::playerInput();
  const SettingsManager& settings = *KickStarter::settingsManager();
  const CursorManager* cursor = KickStarter::cursorManager();
  // In this mode a right click switches the cursor between use and look, so it must not examine as
  // well; the left click then does whichever the cursor shows.
  const bool cyclesModes =
      cursor && cursor->lookUseCursorAction == LookUseCursorAction::RightClickCyclesModes;
  const MouseState state = input.GetMouseState();
  InvItem* item = SelectedItem();
  if (IsClick(state)) {
    if (item) {
      // The item is put away after ClickButton, not before, because ChooseButton still asks the
      // inventory whether the item is being given or used. The ID is passed by value, so the
      // routine can go on using it once the hand is empty.
      ClickButton(InteractionType::Inventory, -1, item->id);
      DeselectItem();
    } else if (cyclesModes) {
      const PlayerCursor* playerCursor = KickStarter::playerCursor();
      // Examining needs both the look cursor and something to look at. With the look cursor over a
      // hotspot that can only be used, the click falls through to its use interaction.
      const bool examineMode = playerCursor && playerCursor->GetSelectedCursorID() == cursor->lookCursor_ID;
      if (examineMode && selected.HasContextLook())
        ClickButton(InteractionType::Examine, -1, -1);
      else if (selected.HasContextUse())
        ClickButton(InteractionType::Use, -1, -1);
    } else if (selected.HasContextUse()) {
      // Without an item or cursor modes a left click prefers use, then look where leftClickExamine
      // allows it, and last a plain walk to the hotspot's marker. Only the first that applies
      // happens.
      ClickButton(InteractionType::Use, -1, -1);
    } else if (selected.HasContextLook() && cursor && cursor->leftClickExamine) {
      ClickButton(InteractionType::Examine, -1, -1);
    } else if (Marker* marker = selected.walkToMarker.Get()) {
      ClickHotspotToWalk(marker);
    }
  } else if (state == MouseState::RightClick) {
    if (!item && selected.HasContextLook() && !cyclesModes) ClickButton(InteractionType::Examine, -1, -1);
  } else if (item && IsDroppingItem(settings, input)) {
    // A dropped item is not put away here; when a button is found for it, RunInteraction does so
    // because drag-and-drop is on.
    ClickButton(InteractionType::Inventory, -1, item->id);
  }
}

// The interaction was chosen beforehand, as an item in hand or a cursor icon, and the click names
// the hotspot. An item goes first, then a hotspot with a single interaction, which ignores the
// cursor icon. With no icon chosen the click can still walk the player to the marker if the walk
// cursor is allowed.
void PlayerInteraction::HandleChooseInteractionThenHotspot() {
  Hotspot& selected = *hotspot.Get();
  if (!IsClick(KickStarter::playerInput()->GetMouseState())) return;
  if (InvItem* item = SelectedItem()) {
    ClickButton(InteractionType::Inventory, -1, item->id);
    DeselectItem();
    return;
  }
  if (selected.IsSingleInteraction()) {
    ClickButton(InteractionType::Use, -1, -1);
    return;
  }
  const PlayerCursor* playerCursor = KickStarter::playerCursor();
  const int iconID = playerCursor ? playerCursor->GetSelectedCursorID() : -1;
  if (iconID >= 0) {
    ClickButton(InteractionType::Use, iconID, -1);
    return;
  }
  const CursorManager* cursor = KickStarter::cursorManager();
  if (cursor && cursor->allowWalkCursor)
    if (Marker* marker = selected.walkToMarker.Get()) ClickHotspotToWalk(marker);
}

// Runs at once what needs no choice: an item in hand, or the only interaction. Otherwise it opens
// the interaction menu, and the choice comes back later through ClickInteractionIcon.
void PlayerInteraction::HandleChooseHotspotThenInteraction() {
  Hotspot& selected = *hotspot.Get();
  if (!IsClick(KickStarter::playerInput()->GetMouseState())) return;
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  // A non-null item proves that the inventory exists, so the pointer needs no test of its own.
  if (InvItem* item = SelectedItem(); item && inventory->CanSelectItems()) {
    ClickButton(InteractionType::Inventory, -1, item->id);
    DeselectItem();
    return;
  }
  if (selected.IsSingleInteraction()) {
    ClickButton(InteractionType::Use, -1, -1);
    return;
  }
  // A click opens the menu in the CursorOverHotspot mode too, which brings it back if it was
  // closed while the cursor stayed on the same hotspot.
  const SeeInteractions see = KickStarter::settingsManager()->seeInteractions;
  if (see == SeeInteractions::ClickOnHotspot || see == SeeInteractions::CursorOverHotspot)
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->SetInteractionMenus(true, &selected, nullptr);
}

// --- Finding the hotspot ----------------------------------------------------------------------------------

Hotspot* PlayerInteraction::CheckForHotspots() {
  const SettingsManager* settings = KickStarter::settingsManager();
  const PlayerInput* input = KickStarter::playerInput();
  if (!settings || !input || !input->IsMouseOnScreen()) return nullptr;
  // Under drag-and-drop a mouse position of exactly (0, 0) is taken as no position, so nothing is
  // found there.
  if (settings->inventoryDragDrop && input->GetMousePosition() == Vector2{}) return nullptr;
  if (input->GetDragState() == DragState::_Camera) return nullptr;
  // A hotspot set by script is returned as it is, without the boundary and item checks made at the
  // end of this method.
  if (settings->hotspotDetection == HotspotDetection::CustomScript) return manualHotspot.Get();

  Hotspot* candidate = nullptr;
  if (settings->hotspotDetection == HotspotDetection::PlayerVicinity) {
    Player* player = KickStarter::player();
    DetectHotspots* detector = player ? player->HotspotDetector() : nullptr;
    if (!detector) {
      // This search can run in each frame, so the warning is logged once and then suppressed by
      // the flag.
      if (!warnedVicinity_)
        PXDebug::LogWarning(
            "Both a Player and a Hotspot Detector on that Player are required for Hotspots to be detected by "
            "'Player Vicinity'");
      warnedVicinity_ = true;
      return nullptr;
    }
    const bool direct = settings->movementMethod == MovementMethod::Direct ||
                        settings->movementMethod == MovementMethod::FirstPerson;
    // When the player is steered directly, the detector picks one of the hotspots nearby and the
    // cursor plays no part. In the other case the cursor picks, but a hit outside the detector's
    // trigger is thrown away: being pointed at is not enough, it must also be near the player.
    if (direct && settings->hotspotsInVicinity != HotspotsInVicinity::ShowAll) {
      candidate = detector->GetSelected();
    } else {
      detector->HighlightAll();
      candidate = HotspotUnderCursor();
      if (candidate && !detector->IsHotspotInTrigger(candidate)) candidate = nullptr;
    }
  } else {
    candidate = HotspotUnderCursor();
  }
  // Hotspots found by the detector and by the cursor go through the same last check, so neither
  // way can select one whose boundary the player is outside.
  return CheckHotspotValid(candidate) ? candidate : nullptr;
}

Hotspot* PlayerInteraction::HotspotUnderCursor() {
  const SettingsManager& settings = *KickStarter::settingsManager();
  if (settings.cameraPerspective != CameraPerspective::TwoD) {
    if (!warned3D_)
      PXDebug::LogWarning(
          "Hotspots are found by 2D physics only: this scene's camera perspective is not 2D, so the cursor "
          "finds no Hotspot.");
    warned3D_ = true;
    return nullptr;
  }
  Platform::Camera* camera = SceneCamera();
  Platform::Engine* engine = Resources::ActiveEngine();
  const PlayerInput* input = KickStarter::playerInput();
  if (!camera || !engine || !input) return nullptr;
  // The mouse position is in screen pixels and the physics query needs world units, so it is
  // converted with the scene camera and the current screen size.
  const Vector2 point = camera->ScreenToWorldPoint(input->GetMousePosition(), engine->ScreenSize());
  // Overlapping colliders: the first the physics reports (the earlier made) wins.
  const std::vector<Platform::Collider2D*>& hits = GetWorld().Physics().OverlapPoint(point, hotspotLayerMask);
  // Colliders on the layer whose object has no Hotspot are passed over and do not hide one further
  // along the list.
  for (Platform::Collider2D* collider : hits)
    if (Hotspot* found = collider->GetObject().GetComponent<Hotspot>()) return found;
  return nullptr;
}

// A hotspot counts only while the player is within its boundary. With
// autoDisableUnhandledHotspots, an item in hand also rules out hotspots that have no interaction
// for that item. Null is accepted and is not valid.
bool PlayerInteraction::CheckHotspotValid(Hotspot* candidate) const {
  if (!candidate || !candidate->PlayerIsWithinBoundary()) return false;
  const SettingsManager& settings = *KickStarter::settingsManager();
  InvItem* item = SelectedItem();
  return !(settings.autoDisableUnhandledHotspots && item && !candidate->HasInventoryInteraction(item));
}

// --- Selection --------------------------------------------------------------------------------------------

void PlayerInteraction::DeselectHotspot(bool isInstant) {
  // The member is cleared before the hotspot is told, so anything that asks for the active hotspot
  // during Deselect finds none. Calling this with nothing selected does nothing.
  Hotspot* selected = hotspot.Get();
  hotspot.Reset();
  if (!selected) return;
  if (isInstant)
    selected->DeselectInstant();
  else
    selected->Deselect();
}

// Writes both references: hotspot makes the choice take effect now, and manualHotspot is what
// CheckForHotspots returns in later frames under CustomScript. With another detection method the
// warning is logged, yet the values are still set. Null clears both.
void PlayerInteraction::SetActiveHotspot(Hotspot* target) {
  const SettingsManager* settings = KickStarter::settingsManager();
  if (settings && settings->hotspotDetection != HotspotDetection::CustomScript)
    PXDebug::LogWarning(
        "The 'Hotspot detection method' setting must be set to 'Custom Script' in order for Hotspots to be "
        "set "
        "active manually.");
  manualHotspot = target;
  hotspot = target;
}

Hotspot* PlayerInteraction::GetActiveHotspot() const {
  return hotspot.Get();
}

// The hotspot last clicked comes first, even when another is selected now. The current selection
// is the answer only until ClickButton has recorded one, or when the recorded one no longer
// resolves.
Hotspot* PlayerInteraction::GetLastOrActiveHotspot() const {
  if (Hotspot* last = lastHotspot.Get()) return last;
  return hotspot.Get();
}

Hotspot* PlayerInteraction::GetHotspotMovingTo() const {
  return hotspotMovingTo.Get();
}

// Sets which interaction a newly selected hotspot starts on: the first, the one it was left on, or
// the item in hand. An item in hand leaves the index untouched unless inventory items take part in
// cycling.
void PlayerInteraction::RestoreHotspotInteraction() {
  Hotspot* selected = hotspot.Get();
  const SettingsManager& settings = *KickStarter::settingsManager();
  InvItem* item = SelectedItem();
  if (!selected || (item && !settings.cycleInventoryCursors)) return;
  if (settings.whenReselectHotspot == WhenReselectHotspot::ResetIcon) {
    interactionIndex = 0;
    selected->lastInteractionIndex = 0;
    return;
  }
  interactionIndex = selected->lastInteractionIndex;
  if (!item || !selected->HasInventoryInteraction(item)) return;
  // Index -1 stands for no choice and stays if the item is not in the matching list.
  interactionIndex = -1;
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (!settings.cycleInventoryCursors || !inventory) return;
  for (std::size_t k = 0; k < inventory->matchingItems.size(); ++k)
    if (inventory->matchingItems[k].Get() == item) {
      // Items are numbered after the use buttons. With 3 use buttons and the item second in
      // matchingItems (k = 1), the index is 4.
      interactionIndex = static_cast<int>(selected->useButtons.size() + k);
      return;
    }
}

// Goes back to the starting interaction: the hotspot's first enabled one, 0 for an item under the
// cursor, and -1 when there is neither.
void PlayerInteraction::ResetInteractionIndex() {
  interactionIndex = -1;
  if (Hotspot* selected = hotspot.Get()) {
    interactionIndex = selected->FindFirstEnabledInteraction();
    return;
  }
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (inventory && inventory->hoverItem.Get()) interactionIndex = 0;
}

// Moves the cycling cursor one step through the use buttons and the matching items. The result is
// also stored in the hotspot, so RestoreHotspotInteraction can return to it when the hotspot is
// selected again.
void PlayerInteraction::OffsetInteraction(bool forward) {
  Hotspot* selected = hotspot.Get();
  if (!selected) return;
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  const int numInv = inventory ? static_cast<int>(inventory->matchingInvInteractions.size()) : 0;
  interactionIndex = forward ? selected->GetNextInteraction(interactionIndex, numInv)
                             : selected->GetPreviousInteraction(interactionIndex, numInv);
  selected->lastInteractionIndex = interactionIndex;
}

// The range check matters because the index may be -1 or may point past the use buttons at an
// inventory item; both give -1, meaning no icon.
int PlayerInteraction::GetActiveUseButtonIconID() const {
  const Hotspot* selected = hotspot.Get();
  if (!selected || interactionIndex < 0 || interactionIndex >= static_cast<int>(selected->useButtons.size()))
    return -1;
  return selected->useButtons[static_cast<std::size_t>(interactionIndex)].iconID;
}

int PlayerInteraction::GetActiveInvButtonID() const {
  const Hotspot* selected = hotspot.Get();
  const RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (!selected || !inventory) return -1;
  // Two lookups lead to the item. With 3 use buttons, matchingInvInteractions {2, 0} and index 4,
  // k is 1, the entry there is 0, and the result is the invID of invButtons[0]. Both steps are
  // range-checked, since the lists belong to different objects and may not agree.
  const int k = interactionIndex - static_cast<int>(selected->useButtons.size());
  if (k < 0 || k >= static_cast<int>(inventory->matchingInvInteractions.size())) return -1;
  const int button = inventory->matchingInvInteractions[static_cast<std::size_t>(k)];
  if (button < 0 || button >= static_cast<int>(selected->invButtons.size())) return -1;
  return selected->invButtons[static_cast<std::size_t>(button)].invID;
}

void PlayerInteraction::ClickInteractionIcon(Menu* /*menu*/, int iconID) {
  const SettingsManager* settings = KickStarter::settingsManager();
  if (!settings || settings->interactionMethod == PX_InteractionMethod::ContextSensitive) {
    PXDebug::LogWarning("This element is not compatible with the Context-Sensitive interaction method.");
    return;
  }
  // Negative IDs are dropped here because ChooseButton reads -1 as a request for the first use
  // button, which is not what an icon without an ID means.
  if (iconID >= 0) ClickButton(InteractionType::Use, iconID, -1);
}

// --- Choosing the button ----------------------------------------------------------------------------------

void PlayerInteraction::UseHotspot(Hotspot* target, int cursorID) {
  // Script entry to the same path as a player's click: the target becomes the selected hotspot,
  // and a cursorID of -1 runs its first enabled use button as GetFirstUseButton reports it.
  ClickButton(InteractionType::Use, cursorID, -1, target);
}

void PlayerInteraction::ExamineHotspot(Hotspot* target) {
  ClickButton(InteractionType::Examine, -1, -1, target);
}

// The carry check applies only when the caller asks for it and the interaction method is
// CustomScript. Under the other methods the item is used without asking whether the player has it.
void PlayerInteraction::UseInventoryOnHotspot(Hotspot* target, int itemID, bool requireCarry) {
  const SettingsManager* settings = KickStarter::settingsManager();
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (requireCarry && settings && settings->interactionMethod == PX_InteractionMethod::CustomScript &&
      !(inventory && inventory->IsCarryingItem(itemID))) {
    PXDebug::Log("Cannot use item with ID " + std::to_string(itemID) + " as the player is not carrying it.");
    return;
  }
  ClickButton(InteractionType::Inventory, -1, itemID, target);
}

// Single entry for starting an interaction, from clicks, menus and scripts. It cancels a routine
// still running, settles the target, spends the click, chooses the button and starts UseObject. A
// null clickedHotspot means the hotspot selected now. An ID of -1 means no particular icon, or no
// item.
void PlayerInteraction::ClickButton(InteractionType type, int selectedCursorID, int selectedItemID,
                                    Hotspot* clickedHotspot) {
  if (InteractionsPreventedThisFrame()) return;
  inPreInteractionCutscene = false;
  // The old routine must be stopped before a new one starts, or two would move the player and
  // write the same members. hotspotMovingTo is left set on purpose: UseObject compares it with the
  // new target to recognise a double click on the hotspot already being walked to.
  if (useObject_ != Platform::kNoRoutine) {
    if (Platform::Engine* engine = Resources::ActiveEngine()) engine->GetScheduler().Stop(useObject_);
    useObject_ = Platform::kNoRoutine;
  }
  // Kept in a member because it may be needed after the walk, when RunUnhandledUse looks up the
  // unhandled list for this icon.
  lastClickedCursorID = selectedCursorID;
  if (clickedHotspot) hotspot = clickedHotspot;
  Hotspot* target = hotspot.Get();
  if (!target) {
    PXDebug::LogWarning("Cannot process Hotspot interaction, because no Hotspot was set!");
    return;
  }
  lastHotspot = target;
  // Ends the path of an earlier walk, so the player is not carried on towards the old goal while
  // the new routine decides what to do.
  if (Player* player = KickStarter::player()) player->EndPath();

  const SettingsManager& settings = *KickStarter::settingsManager();
  // The cursor moves on or starts over once an interaction has been clicked. The clicked icon was
  // already passed in as a parameter, so changing the index here does not alter what is about to
  // run.
  if (settings.interactionMethod == PX_InteractionMethod::ChooseHotspotThenInteraction &&
      settings.selectInteractions == SelectInteractions::CyclingCursorAndClickingHotspot) {
    if (settings.autoCycleWhenInteract)
      SetNextInteraction();
    else
      ResetInteractionIndex();
  } else if (settings.interactionMethod == PX_InteractionMethod::ChooseInteractionThenHotspot &&
             settings.autoCycleWhenInteract) {
    if (PlayerCursor* cursor = KickStarter::playerCursor()) cursor->ResetSelectedCursor();
  }
  if (PlayerInput* input = KickStarter::playerInput()) {
    input->ResetMouseClick();
    input->ResetClick();
  }
  // Cleared before choosing, so a click that ChooseButton handles completely does not leave the
  // previous button behind.
  button = nullptr;

  bool handled = false;
  // Null with handled false is a normal result: the event is raised without a button, the routine
  // still runs, and RunWithoutButton decides what happens at its end. With handled true the click
  // is finished here.
  const Button* chosen = ChooseButton(*target, type, selectedCursorID, selectedItemID, handled);
  if (handled) return;
  button = chosen;
  if (EventManager* events = KickStarter::eventManager())
    events->Call_OnInteractHotspot(target, Writable(chosen));
  StartUseObject(selectedItemID);
}

// Finds the button that answers a click. A null result leaves the routine to deal with the missing
// interaction, whereas setting handled tells ClickButton to stop because this method has already
// done what there was to do.
const Button* PlayerInteraction::ChooseButton(Hotspot& target, InteractionType type, int cursorID, int itemID,
                                              bool& handled) {
  const Button* chosen = nullptr;
  switch (type) {
    case InteractionType::Examine:
      if (target.provideLookInteraction) chosen = &target.lookButton;
      break;
    case InteractionType::Use: {
      // An ID of -1 asks for the first use button. Any other ID must match an icon exactly, and
      // disabled buttons are skipped, so a later enabled button with the same icon can still be
      // found.
      chosen = cursorID == -1 ? target.GetFirstUseButton() : nullptr;
      if (cursorID != -1)
        for (const Button& use : target.useButtons)
          if (use.iconID == cursorID && !use.isDisabled) {
            chosen = &use;
            break;
          }
      const CursorManager* cursor = KickStarter::cursorManager();
      if (chosen || !cursor || !cursor->AllowUnhandledIcons()) break;
      // The hotspot's own answer to icons it does not know goes ahead of the general one from the
      // cursor settings.
      if (target.provideUnhandledUseInteraction && !target.unhandledUseButton.isDisabled) {
        chosen = &target.unhandledUseButton;
        break;
      }
      // The icon has nothing here: the cursor's unhandled list runs, given the hotspot that was clicked
      // (whether the click came from a script, which names it, or from the player, who selected it).
      RunUnhandledHotspotInteraction(cursor->GetUnhandledInteraction(cursorID), &target,
                                     cursor->passUnhandledHotspotAsParameter);
      DeselectItem();
      ClearHotspotHeadTurn();
      handled = true;
      return nullptr;
    }
    case InteractionType::Inventory: {
      RuntimeInventory* inventory = KickStarter::runtimeInventory();
      if (itemID >= 0) {
        const bool canGive = inventory && inventory->CanGiveItems();
        // The mode matters only when the inventory allows giving: a button set to Give then does
        // not answer an item being used, and the reverse. When giving is not allowed, the first
        // enabled button with the item's ID is taken.
        const SelectItemMode mode =
            inventory && inventory->IsGivingItem() ? SelectItemMode::Give : SelectItemMode::Use;
        for (const Button& use : target.invButtons)
          if (use.invID == itemID && !use.isDisabled && (!canGive || use.selectItemMode == mode)) {
            chosen = &use;
            break;
          }
      }
      // Reached when no button names this item, or when itemID is negative. If the hotspot has no
      // such fallback, the result stays null.
      if (!chosen && target.provideUnhandledInvInteraction) chosen = &target.unhandledInvButton;
      break;
    }
  }
  // The fallback, look and first use buttons were taken without a test here, so a disabled one is
  // refused now. For look and use the click ends. For an item it carries on without a button, so
  // that RunWithoutButton can still run the inventory's unhandled list.
  if (chosen && chosen->isDisabled) {
    chosen = nullptr;
    if (type != InteractionType::Inventory) {
      ClearHotspotHeadTurn();
      handled = true;
      return nullptr;
    }
  }
  return chosen;
}

// Walks to the marker with no interaction at the end. An earlier interaction is stopped first,
// since its routine would otherwise go on waiting and run when this walk ended its path.
void PlayerInteraction::ClickHotspotToWalk(Marker* marker) {
  StopInteraction();
  if (PlayerInput* input = KickStarter::playerInput()) input->ResetClick();
  ClearHotspotHeadTurn();
  Player* player = KickStarter::player();
  if (!player || !marker) return;
  const Vector3 from = PositionOf(*player);
  const Vector3 to = PositionOf(*marker);
  // The straight line to the marker is used only when there is no navigation manager. If
  // navigation returns an empty path, the player stays put.
  std::vector<Vector3> path{to};
  if (NavigationManager* navigation = KickStarter::navigationManager())
    path = navigation->GetPointsArray(from, to, player);
  if (!path.empty()) player->MoveAlongPoints(path, false, true);
}

// Cancels a pending interaction before it runs, without ending the player's path;
// StopMovingToHotspot does both. The blocking flag must be read before it is cleared, as it tells
// whether the game state has to be restored.
void PlayerInteraction::StopInteraction() {
  const bool wasBlocking = inPreInteractionCutscene;
  button = nullptr;
  inPreInteractionCutscene = false;
  if (useObject_ != Platform::kNoRoutine) {
    if (Platform::Engine* engine = Resources::ActiveEngine()) engine->GetScheduler().Stop(useObject_);
    useObject_ = Platform::kNoRoutine;
  }
  hotspotMovingTo.Reset();
  // A blocking walk had made the game a cutscene; nothing else will end it now that the walk is gone.
  if (wasBlocking)
    if (StateHandler* handler = KickStarter::stateHandler()) handler->RestoreLastNonPausedState();
}

void PlayerInteraction::StopMovingToHotspot() {
  if (Player* player = KickStarter::player()) player->EndPath();
  ClearHotspotHeadTurn();
  // The event has to come before StopInteraction, which clears hotspotMovingTo and with it the
  // hotspot to report.
  if (Hotspot* target = hotspotMovingTo.Get())
    if (EventManager* events = KickStarter::eventManager()) events->Call_OnHotspotStopMovingTo(target);
  StopInteraction();
}

bool PlayerInteraction::IsRunningUseObject() const {
  Platform::Engine* engine = Resources::ActiveEngine();
  // The stored id alone is not proof, so the scheduler is asked as well whether that routine still
  // runs.
  return useObject_ != Platform::kNoRoutine && engine && engine->GetScheduler().IsRunning(useObject_);
}

// The routine uses this component's members after each wait, so it is stopped when the component
// goes away.
void PlayerInteraction::Destroyed() {
  if (useObject_ != Platform::kNoRoutine)
    if (Platform::Engine* engine = Resources::ActiveEngine()) engine->GetScheduler().Stop(useObject_);
  useObject_ = Platform::kNoRoutine;
}

// --- The walk-then-interact routine -----------------------------------------------------------------------

void PlayerInteraction::StartUseObject(int selectedItemID) {
  Platform::Engine* engine = Resources::ActiveEngine();
  if (!engine) return;
  Platform::Scheduler& scheduler = engine->GetScheduler();
  const Platform::RoutineId id = scheduler.Start(UseObject(selectedItemID), Ref<PlayerInteraction>(this));
  // A routine that ran to its end inside Start has already cleared the id.
  if (scheduler.IsRunning(id)) useObject_ = id;
}

void PlayerInteraction::TurnPlayerTowards(Player& player, Vector3 point, bool isInstant) {
  // 2D scenes turn in screen space: only the side matters, so the vertical screen difference is dropped.
  Vector3 look{point.x - PositionOf(player).x, 0.f, 0.f};
  Platform::Camera* camera = SceneCamera();
  Platform::Engine* engine = Resources::ActiveEngine();
  if (camera && engine) {
    const Platform::PixelSize screen = engine->ScreenSize();
    // With a camera the difference is in pixels; without one, the world x difference above is
    // kept. A player at screen x 400 and a point at 250 give -150. Only the sign and the test for
    // zero matter here.
    look.x = camera->WorldToScreenPoint(point, screen).x -
             camera->WorldToScreenPoint(PositionOf(player), screen).x;
  }
  // Straight above or below the player: no side to face, so the facing is left as it is.
  if (!(std::abs(look.x) > 0.f)) return;
  // A character that cannot turn faces at once (it warns of its turnSpeed itself).
  player.SetLookDirection(look, isInstant || player.turnSpeed == 0.f);
}

// Brings the player to the hotspot and then runs the chosen interaction. Each wait is followed by
// gone(), because during a wait the routine may be stopped or the hotspot or player removed.
// Without a player there is nothing to walk or turn, so the steps run straight through to the
// interaction.
Platform::Task PlayerInteraction::UseObject(int selectedItemID) {
  const Platform::RoutineContext self = co_await Platform::CurrentRoutine{};
  // Target and button are copied at the start because the members change while the routine waits:
  // DeselectHotspot clears hotspot, and a new click replaces both.
  const Ref<Hotspot> target = hotspot;
  const Button* const chosen = button;
  const Ref<Player> playerRef = KickStarter::player();
  StateHandler* handler = KickStarter::stateHandler();
  PlayerInput* input = KickStarter::playerInput();
  const SettingsManager& settings = *KickStarter::settingsManager();
  Hotspot* hs = target.Get();
  if (!hs || !handler) co_return;

  // After every wait: stopped, or the hotspot gone, ends the routine; a gone hotspot runs nothing.
  auto gone = [&]() {
    // A requested stop returns with no clean-up, since the code that asked for it has already
    // reset the shared members, and a new routine may own them by now.
    if (self.StopRequested()) return true;
    Hotspot* now = target.Get();
    // An object marked for destruction counts as gone, although its pointer can still be read. The
    // player is required too, which is correct because the waits checked here occur only when
    // there was a player at the start.
    if (now && !now->IsPendingDestroy() && !now->GetObject().IsPendingDestroy() && playerRef.Get())
      return false;
    PXDebug::LogWarning(
        "The Hotspot being walked to was removed (or the player was), so its interaction does not run.");
    if (Player* player = playerRef.Get()) player->EndPath();
    const bool wasBlocking = inPreInteractionCutscene;
    inPreInteractionCutscene = false;
    hotspotMovingTo.Reset();
    button = nullptr;
    useObject_ = Platform::kNoRoutine;
    if (wasBlocking) handler->RestoreLastNonPausedState();
    return true;
  };

  // 1. A double click on the hotspot already walked to.
  bool doRun = false;
  bool doSnap = false;
  // hotspotMovingTo still holds the target of the walk that this click interrupted. A first click
  // finds a different value or null, so it cannot run or snap even if the input reports a double
  // click.
  if (hs == hotspotMovingTo.Get() && input && input->LastClickWasDouble()) {
    if (EventManager* events = KickStarter::eventManager()) events->Call_OnDoubleClickHotspot(hs);
    doRun = hs->doubleClickingHotspot == DoubleClickingHotspot::MakesPlayerRun;
    doSnap = hs->doubleClickingHotspot == DoubleClickingHotspot::TriggersInteractionInstantly;
  }
  // Movement locks override the double click: AlwaysWalk forbids running, and AlwaysRun makes the
  // player run on a single click as well.
  if (input && input->runLock == PlayerMoveLock::AlwaysWalk) doRun = false;
  if (input && input->runLock == PlayerMoveLock::AlwaysRun) doRun = true;

  // No button is treated as DoNothing. Every other action therefore implies that chosen is not
  // null, and the code below reads it without testing again.
  const PlayerAction action = chosen ? chosen->playerAction : PlayerAction::DoNothing;
  const bool allLocked = input && input->AllDirectionsLocked();
  Player* player = playerRef.Get();

  // 2. The game state while the player gets there.
  if (player) {
    // Blocking actions put the game in a cutscene so that input cannot interrupt them, and record
    // this in inPreInteractionCutscene so that a cancelled walk can restore the state. Turning
    // blocks regardless of isBlocking; a walk with all directions locked does not block, because
    // no walking takes place.
    if (action == PlayerAction::DoNothing) {
      handler->SetGameState(GameState::Normal);
      hotspotMovingTo.Reset();
    } else if (action == PlayerAction::TurnToFace) {
      inPreInteractionCutscene = true;
      handler->SetGameState(GameState::Cutscene);
    } else if (allLocked || !chosen->isBlocking) {
      handler->SetGameState(GameState::Normal);
    } else {
      inPreInteractionCutscene = true;
      handler->SetGameState(GameState::Cutscene);
    }
    if ((action == PlayerAction::WalkTo || action == PlayerAction::WalkToMarker) && !allLocked) {
      // Recorded before walking starts, so that GetHotspotMovingTo and a second click can tell
      // where the player is heading. The label is copied now, because the selection it comes from
      // may change during the walk.
      hotspotMovingTo = hs;
      movingToHotspotLabel = chosen->GetFullLabel(hs, Options::GetLanguage());
    }
  }

  // 3. The selection ends now when nothing is walked, or the walk is a cutscene.
  if (!player || inPreInteractionCutscene || action == PlayerAction::DoNothing) DeselectHotspot(false);

  if (player && action == PlayerAction::DoNothing) {
    // 4. The player stops where it is.
    player->StartDecelerating();
  } else if (player) {
    // 5. The player turns towards the hotspot.
    const Vector3 facePoint = hs->centrePoint.Get() ? hs->centrePoint->Position() : PositionOf(*hs);
    TurnPlayerTowards(*player, facePoint, false);
    if (action == PlayerAction::TurnToFace) {
      // The player is looked up again on each pass, since the raw pointer taken earlier may have
      // become invalid during the wait.
      while (playerRef.Get() && playerRef->IsTurning()) {
        co_await Platform::NextFixedStep{};
        if (gone()) co_return;
      }
    } else if (action == PlayerAction::WalkTo) {
      // 6. Walking to the hotspot, near enough.
      Marker* marker = hs->walkToMarker.Get();
      // The marker, if there is one, is where the player should stand; the hotspot's own position
      // is the substitute.
      const Vector3 goal = marker ? PositionOf(*marker) : PositionOf(*hs);
      const float limit = chosen->setProximity ? chosen->proximity : kDefaultWalkToDistance;
      // A player already near enough does not walk at all. With the default limit of 2, a distance
      // of 1.5 goes straight on to the facing step and the interaction.
      if (!allLocked && FlatDistance(PositionOf(*player), goal) > limit) {
        std::vector<Vector3> path{goal};
        if (NavigationManager* navigation = KickStarter::navigationManager())
          path = navigation->GetPointsArray(PositionOf(*player), goal, player);
        player->MoveAlongPoints(path, doRun, true);
        // The wait measures the distance to the end of the path, not to the goal, because
        // navigation may end the path elsewhere. Measuring to an unreachable goal would keep the
        // distance test from being met.
        Vector3 targetPoint = path.empty() ? PositionOf(*player) : path.back();
        if (player->retroPathfinding) player->_Update();
        // The raised value is written into the hotspot's own button and stays there; chosen points
        // to the same button, so the loop below sees it. With a proximity of 0.5 and the player
        // 0.8 away, the walk starts because 0.8 is more than 0.5, but the wait ends at once
        // because 0.8 is less than 1.
        if (chosen->setProximity) {
          // Closer than 1 is never reached reliably by the arrival rule, so the proximity is at least 1.
          Writable(chosen)->proximity = std::max(1.f, chosen->proximity);
          targetPoint.z = PositionOf(*player).z;
          // The wait ends when the player is near enough or has no path left, whichever is first.
          // The second condition keeps the routine from waiting for ever when the path ends too
          // far away. A snapping double click does not wait.
          while (!doSnap && playerRef.Get() && playerRef->GetPath() &&
                 FlatDistance(PositionOf(*playerRef.Get()), targetPoint) > chosen->proximity) {
            co_await Platform::NextFixedStep{};
            if (gone()) co_return;
          }
        } else if (!doSnap) {
          // The interaction follows after this time whether or not the player has arrived; step 8
          // then ends whatever is left of the path.
          co_await Platform::GameSeconds{kUnboundedWalkSeconds};
          if (gone()) co_return;
        }
      }
      // 7. Facing the hotspot's icon after walking.
      if (chosen->faceAfter && playerRef.Get()) {
        // The path is ended first so that walking does not steer the facing while the player
        // turns. When snapping, the turn is made at once and not waited for.
        playerRef->EndPath();
        TurnPlayerTowards(*playerRef.Get(), hs->GetIconPosition(), doSnap);
        while (!doSnap && playerRef.Get() && playerRef->IsTurning()) {
          co_await Platform::FrameEnd{};
          if (gone()) co_return;
        }
      }
    } else if (Marker* marker = hs->walkToMarker.Get()) {
      // 6. Walking to the marker.
      const Vector3 goal = PositionOf(*marker);
      // Unlike WalkTo, the player must reach the marker itself, within the arrival threshold from
      // the settings. Closer than that, or with all directions locked, there is no walk.
      if (!allLocked && FlatDistance(PositionOf(*player), goal) > settings.GetDestinationThreshold(0.1f)) {
        std::vector<Vector3> path;
        if (NavigationManager* navigation = KickStarter::navigationManager())
          path = navigation->GetPointsArray(PositionOf(*player), goal, player);
        Vector3 targetPoint = goal;
        if (path.empty()) {
          PXDebug::LogWarning("Cannot calculate path to Hotspot " + HotspotName(*hs) +
                              "'s marker.  Moving without pathfinding!");
          // An empty path falls back to a direct move to the marker, so the interaction can still
          // take place.
          player->MoveToPoint(goal, doRun, false);
        } else {
          player->MoveAlongPoints(path, doRun, true);
          targetPoint = path.back();
        }
        // A snapping double click puts the player at the end of the path, where the walk would
        // have finished. The path is ended and the player halted before the teleport, so that no
        // movement carries on from the new place.
        if (doSnap) {
          player->EndPath();
          player->Halt(false);
          player->Teleport(targetPoint);
        }
        // There is no time limit here: the routine waits until the player has no path, which also
        // covers a path that something else has ended.
        while (!doSnap && playerRef.Get() && playerRef->GetPath()) {
          co_await Platform::NextFixedStep{};
          if (gone()) co_return;
        }
      }
      if (chosen->faceAfter && playerRef.Get() && target.Get() && hs->walkToMarker.Get()) {
        const Vector3 forward = hs->walkToMarker->GetObject().GetTransform().Forward();
        // The marker's direction lies in the x-y plane, but a look direction keeps its second axis
        // in z. A forward of (0, 1, 0) becomes (0, 0, 1).
        const Vector3 look{forward.x, 0.f, forward.y};
        playerRef->EndPath();
        // A marker whose forward points purely along z gives a zero vector, which is no direction,
        // so the player's facing is left alone.
        if (look.Length() > 0.f) {
          playerRef->SetLookDirection(look, doSnap || playerRef->turnSpeed == 0.f);
        }
        while (!doSnap && playerRef.Get() && playerRef->IsTurning()) {
          co_await Platform::FrameEnd{};
          if (gone()) co_return;
        }
      }
    }
    // 8. There.
    if (Player* arrived = playerRef.Get()) arrived->EndPath();
    // Cleared on arrival, so the next click on this hotspot counts as a new approach and not as a
    // double click on a walk in progress.
    hotspotMovingTo.Reset();
  }

  // 9. The selection and the pre-interaction cutscene end.
  useObject_ = Platform::kNoRoutine;
  // The id above is cleared before the interaction runs. If the interaction's list leads to
  // another ClickButton, that call must not find this routine's id and stop it halfway.
  FinishUseObject(target.Get());
  // 10. The interaction itself.
  RunInteraction(*hs, chosen, selectedItemID);
  // 11. Clicks later this frame are ignored; the selection is refreshed at once.
  button = nullptr;
  // If the interaction started a cutscene, the block is not needed and is not set. In gameplay the
  // frame number must be stored before UpdateInteraction: the refresh may select the same hotspot
  // again and see the same click, and ClickButton then refuses it.
  if (handler->IsInGameplay()) {
    preventInteractionsFrame = FrameNumber();
    UpdateInteraction();
  }
}

// Clears what belonged to the approach: selection, cutscene flag, interaction menus and head turn.
// The game state is not touched, as the interaction that follows, or SetCorrectGameState, sees to
// it.
void PlayerInteraction::FinishUseObject(Hotspot* /*target*/) {
  DeselectHotspot(false);
  inPreInteractionCutscene = false;
  CloseInteractionMenus();
  ClearHotspotHeadTurn();
}

// --- Running the interaction ------------------------------------------------------------------------------

void PlayerInteraction::RunInteraction(Hotspot& target, const Button* chosen, int selectedItemID) {
  if (!chosen) {
    RunWithoutButton(target, selectedItemID);
    return;
  }
  const SettingsManager& settings = *KickStarter::settingsManager();
  // The item is put away before anything runs, so a list that selects another item does not have
  // its choice undone. The interaction still knows which item was used, as its ID was passed
  // along.
  if (settings.inventoryDragDrop || settings.inventoryDisableDefined) DeselectItem();
  switch (target.interactionSource) {
    case InteractionSource::InScene:
      RunInScene(target, *chosen, selectedItemID);
      break;
    case InteractionSource::AssetFile:
      RunAsset(target, *chosen, selectedItemID);
      break;
    case InteractionSource::CustomScript:
      if (Object* receiver = chosen->customScriptObject.Get();
          receiver && !chosen->customScriptFunction.empty()) {
        Platform::MethodArg argument;
        // The method receives the item's ID only when an item was used; for look and use
        // interactions the argument stays empty.
        if (selectedItemID >= 0) argument = selectedItemID;
        const std::string error = MethodCaller::Call(*receiver, {}, chosen->customScriptFunction, argument);
        if (!error.empty()) PXDebug::LogWarning("Hotspot " + HotspotName(target) + ": " + error);
      }
      break;
  }
}

// Handles a hotspot with no button for this click. Without an item nothing will run, so the game
// state is put right here. With an item, its own unhandled list is tried first, then the
// inventory's general one, which differs for giving and using.
void PlayerInteraction::RunWithoutButton(Hotspot& target, int selectedItemID) {
  const SettingsManager& settings = *KickStarter::settingsManager();
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (selectedItemID < 0 || !inventory) {
    SetCorrectGameState();
    if (settings.inventoryDragDrop) DeselectItem();
    return;
  }
  const ActionListAsset* list = nullptr;
  if (const InvItem* item = inventory->GetItem(selectedItemID))
    list = ActionListAsset::Resolve(item->unhandledActionList);
  if (!list)
    list = inventory->IsGivingItem() ? inventory->unhandledGive.Get() : inventory->unhandledHotspot.Get();
  const InventoryManager* manager = KickStarter::inventoryManager();
  RunUnhandledHotspotInteraction(list, &target, manager && manager->passUnhandledHotspotAsParameter);
}

void PlayerInteraction::RunUnhandledUse(Hotspot& target, const Button& chosen) {
  const CursorManager* cursor = KickStarter::cursorManager();
  // The button is recognised by its address: only the hotspot's own unhandled button leads to the
  // cursor's list for the icon clicked earlier. For an ordinary button with no list there is
  // nothing to run, so the game state is restored.
  if (&chosen == &target.unhandledUseButton && cursor && cursor->AllowUnhandledIcons())
    RunUnhandledHotspotInteraction(cursor->GetUnhandledInteraction(lastClickedCursorID), &target,
                                   cursor->passUnhandledHotspotAsParameter);
  else
    SetCorrectGameState();
}

// Runs a general list for something the hotspot does not handle, passing the hotspot's object when
// optionValue asks for it and there is a target.
void PlayerInteraction::RunUnhandledHotspotInteraction(const ActionListAsset* list, Hotspot* target,
                                                       bool optionValue) {
  const SettingsManager* settings = KickStarter::settingsManager();
  // This comes before the test for a list, so the item is put away even when there is nothing to
  // run.
  if (settings && settings->inventoryDisableUnhandled) DeselectItem();
  if (!list) return;
  if (optionValue && target)
    AdvGame::RunActionListAssetWithObject(list, &target->GetObject());
  else
    AdvGame::RunActionListAsset(list);
}

namespace {

// Fills the list's parameters that the button names: the hotspot, and the item used on it. A parameter
// that is missing or of the wrong kind is reported, naming the hotspot and the list, and the list runs
// without it.
template <class FindParameter>
void FillParameters(FindParameter find, Hotspot& target, const Button& chosen, int selectedItemID,
                    const std::string& listName, bool byConstantID) {
  const std::string where = "Hotspot '" + HotspotName(target) + "', list '" + listName + "': ";
  // A negative ID means that the button names no parameter, which is normal and not reported.
  if (chosen.parameterID >= 0) {
    ActionParameter* parameter = find(chosen.parameterID);
    if (!parameter) {
      PXDebug::LogWarning(where + "no parameter with ID " + std::to_string(chosen.parameterID) +
                          " to receive the Hotspot; the list runs without it.");
    } else if (parameter->parameterType == ParameterType::SceneObject) {
      // For an asset list the object is passed with its Constant ID, since the asset is not part
      // of the scene; a missing ID brings a warning, and the object alone is set. A list in the
      // scene gets the object directly.
      Object& object = target.GetObject();
      const ConstantID* constant = object.GetComponent<ConstantID>();
      if (byConstantID && !constant)
        PXDebug::LogWarning("Cannot set the value of parameter " + std::to_string(chosen.parameterID) +
                            " ('" + parameter->label + "') as the Hotspot " + HotspotName(target) +
                            " has no Constant ID; the list may not find it.");
      if (byConstantID && constant)
        parameter->SetValue(&object, constant->constantID);
      else
        parameter->SetValue(&object);
    } else if (parameter->parameterType == ParameterType::ComponentVariable) {
      // The hotspot is passed as its Variables component, while the parameter's present intValue
      // is handed back unchanged, so the choice of variable made by the designers is kept.
      if (Variables* variables = target.GetObject().GetComponent<Variables>())
        parameter->SetValue(variables, parameter->intValue);
      else
        PXDebug::LogWarning(where + "parameter " + std::to_string(chosen.parameterID) + " ('" +
                            parameter->label +
                            "') wants component variables, and the Hotspot's object has none.");
    } else {
      PXDebug::LogWarning(where + "parameter " + std::to_string(chosen.parameterID) + " ('" +
                          parameter->label + "') is of type " +
                          std::string(Platform::EnumName(parameter->parameterType)) +
                          ", not a scene object; the Hotspot is not passed and the list runs.");
    }
  }
  // Checked separately from the hotspot's parameter, so a problem with one does not keep the other
  // from being filled.
  if (chosen.invParameterID >= 0) {
    ActionParameter* parameter = find(chosen.invParameterID);
    if (!parameter)
      PXDebug::LogWarning(where + "no parameter with ID " + std::to_string(chosen.invParameterID) +
                          " to receive the item; the list runs without it.");
    else if (parameter->parameterType != ParameterType::InventoryItem)
      PXDebug::LogWarning(where + "parameter " + std::to_string(chosen.invParameterID) + " ('" +
                          parameter->label + "') is of type " +
                          std::string(Platform::EnumName(parameter->parameterType)) +
                          ", not an inventory item; the item is not passed and the list runs.");
    else
      parameter->SetValue(selectedItemID);
  }
}

}  // namespace

void PlayerInteraction::RunInScene(Hotspot& target, const Button& chosen, int selectedItemID) {
  Interaction* list = chosen.interaction.Get();
  if (!list) {
    RunUnhandledUse(target, chosen);
    return;
  }
  // Parameters are filled before Interact, because the list reads them while it runs. The lambda
  // holds the raw list pointer and is used only during this call.
  FillParameters([list](int id) { return list->GetParameter(id); }, target, chosen, selectedItemID,
                 list->GetObject().Name(), false);
  list->Interact();
}

void PlayerInteraction::RunAsset(Hotspot& target, const Button& chosen, int selectedItemID) {
  // The reference is resolved when the interaction runs; if it gives no asset, the click is
  // treated like a button without a list.
  const ActionListAsset* asset = ActionListAsset::Resolve(chosen.assetFile);
  if (!asset) {
    RunUnhandledUse(target, chosen);
    return;
  }
  // Same order as RunInScene, with the parameters set before the list starts, but here the hotspot
  // is passed with its Constant ID.
  FillParameters([asset](int id) { return asset->GetParameter(id); }, target, chosen, selectedItemID,
                 asset->name, true);
  AdvGame::RunActionListAsset(asset);
}

}  // namespace PX
