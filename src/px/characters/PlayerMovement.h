#pragma once
// Moves the player from input.

#include "px/core/Framework.h"

namespace PX {

class PlayerMovement : public Component {
  PX_TYPE(PlayerMovement, Component)

  // Finds the first-person camera again.
  virtual void AssignFPCamera() {}

  // Called when the scene's objects start.
  virtual void OnStart() {}

  // Frame-loop calls: the player's movement (in gameplay), then the first-person camera.
  virtual void UpdatePlayerMovement() {}
  virtual void UpdateFPCamera() {}
};

}  // namespace PX
