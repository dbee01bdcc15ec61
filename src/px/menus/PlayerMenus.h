#pragma once
// The menus during play: which show, which take input.

#include <utility>
#include <vector>

#include "platform/render/Rect.h"
#include "px/core/Framework.h"

namespace PX {

class Hotspot;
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

  // True while a hotspot's or an item's interaction menu is open; none opens until menus are built.
  virtual bool IsInteractionMenuOn() const { return false; }
  // Opens the interaction menus for that hotspot; nothing until menus are built.
  virtual void EnableInteractionMenus(Hotspot* /*hotspot*/) {}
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
};

}  // namespace PX
