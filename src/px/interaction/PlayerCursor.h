#pragma once
// Shows the cursor and what a click would do.

#include "px/core/Framework.h"

namespace PX {

class PlayerCursor : public Component {
  PX_TYPE(PlayerCursor, Component)

  // Frame-loop calls: each frame, and in each drawing pass when the cursor is drawn by the game.
  virtual void UpdateCursor() {}
  virtual void DrawCursor() {}
};

}  // namespace PX
