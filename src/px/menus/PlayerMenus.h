#pragma once
// The menus during play: which show, which take input.

#include <utility>
#include <vector>

#include "platform/render/Rect.h"
#include "px/core/Framework.h"

namespace PX {

class Hotspot;
class InvItem;
class Menu;
class MenuManager;

class PlayerMenus : public Component {
  PX_TYPE(PlayerMenus, Component)

  // Scrolls every inventory box of every menu back to its start.
  virtual void ResetInventoryBoxes() {}

  // Run start-up (makes the menus from their definitions), called by the state handler.
  virtual void OnStart() {}
  // Makes the menus afresh from the menu manager's definitions (a restarted game).
  virtual void RebuildMenus(const MenuManager* menuManager) { (void)menuManager; }

  // Frame-loop calls.
  virtual void UpdateLoadingMenus() {}
  // Reads the keys that open and close menus.
  virtual void CheckForInput() {}
  virtual void UpdateAllMenus() {}
  virtual void DrawLoadingMenus() {}
  virtual void DrawMenus() {}
  // The menus' engine user interface stops (or starts again) taking clicks, around cutscenes.
  virtual void MakeUINonInteractive() {}
  virtual void MakeUIInteractive() {}

  // One request to open or close the interaction menus, kept until menus are built (no menu opens yet).
  struct InteractionMenuCall {
    bool turnOn = false;
    Ref<Hotspot> hotspot;
    const InvItem* item = nullptr;
  };
  // True while a hotspot's or an item's interaction menu is open; none opens until menus are built.
  virtual bool IsInteractionMenuOn() const { return false; }
  // Opens (or closes) the interaction menus for that hotspot or item.
  virtual void SetInteractionMenus(bool turnOn, Hotspot* hotspot, const InvItem* item);
  void EnableInteractionMenus(Hotspot* hotspot) { SetInteractionMenus(true, hotspot, nullptr); }
  void CloseInteractionMenus() { SetInteractionMenus(false, nullptr, nullptr); }
  const std::vector<InteractionMenuCall>& InteractionMenuCalls() const { return interactionMenuCalls_; }
  // True when the cursor of player input lies over a menu (a stand-in area for now).
  bool IsMouseOverMenu() const;
  // True when the cursor lies over an open interaction menu; none opens until menus are built.
  virtual bool IsMouseOverInteractionMenu() const { return false; }
  // Screen areas (pixels from the top left) that stand-in menus of the game layer draw into: the cursor
  // over one counts as over a menu, so its taps neither walk the player nor pick a hotspot.
  void SetStandInArea(const void* owner, Platform::Rect area);
  void ClearStandInArea(const void* owner);
  // `point` in screen pixels from the bottom left, as input gives it; `screenHeight` turns it round.
  bool IsPointOverMenu(Vector2 point, float screenHeight) const;

  // True while a menu that pauses the game is on (other than excludingMenu).
  virtual bool ArePauseMenusOn(const Menu* /*excludingMenu*/ = nullptr) const { return false; }

 private:
  std::vector<std::pair<const void*, Platform::Rect>> standInAreas_;
  std::vector<InteractionMenuCall> interactionMenuCalls_;
};

}  // namespace PX
