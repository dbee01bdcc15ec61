#pragma once
// Shows the cursor and what a click would do. Until the cursor is drawn it only keeps the chosen
// interaction icon: none (-1) from the start, set by scripts, tests and interactions.

#include "px/core/Framework.h"

namespace PX {

class PlayerCursor : public Component {
  PX_TYPE(PlayerCursor, Component)

  // Frame-loop calls: each frame, and in each drawing pass when the cursor is drawn by the game.
  virtual void UpdateCursor() {}
  virtual void DrawCursor() {}

  // The position in the cursor manager's icons of the chosen interaction icon: -1 for none, -2 while an
  // inventory item is held.
  int GetSelectedCursor() const { return selectedCursor_; }
  // Raises OnChangeCursorMode when the value changes.
  void SetSelectedCursor(int value);
  void ResetSelectedCursor() { SetSelectedCursor(-1); }
  // The ID of the chosen icon; -1 when none is chosen or the cursor manager has no such icon.
  virtual int GetSelectedCursorID() const;

 private:
  int selectedCursor_ = -1;
};

}  // namespace PX
