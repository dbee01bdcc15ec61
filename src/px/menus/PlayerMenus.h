#pragma once
// The menus during play: which show, which take input.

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
  // True while a menu that pauses the game is on (other than excludingMenu).
  virtual bool ArePauseMenusOn(const Menu* /*excludingMenu*/ = nullptr) const { return false; }
};

}  // namespace PX
