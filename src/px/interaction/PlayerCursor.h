#pragma once
// Shows the cursor and what a click would do.

#include "px/core/Framework.h"

namespace PX {

class PlayerCursor : public Component {
  PX_TYPE(PlayerCursor, Component)

  // Frame-loop calls: each frame, and in each drawing pass when the cursor is drawn by the game.
  virtual void UpdateCursor() {}
  virtual void DrawCursor() {}
  // The interaction icon the player has chosen: -1 for none (the only answer until the cursor is built),
  // -2 while an inventory item is held.
  virtual int GetSelectedCursorID() const { return -1; }
};

}  // namespace PX
