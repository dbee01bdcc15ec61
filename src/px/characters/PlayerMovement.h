#pragma once
// Moves the player from input: in point-and-click, a tap on the walkable area walks the player there
// along the path the navigation engine finds, with a click marker where the floor was tapped.

#include "px/core/Framework.h"

namespace PX {

class SettingsManager;

class PlayerMovement : public Component {
  PX_TYPE(PlayerMovement, Component)

  // The click marker shown last (removed when a new one is shown).
  Ref<Object> clickPrefabInstance;

  // Finds the first-person camera again.
  virtual void AssignFPCamera() {}

  // Called when the scene's objects start.
  virtual void OnStart() {}

  // Frame-loop calls: the player's movement (in gameplay), then the first-person camera.
  virtual void UpdatePlayerMovement();
  virtual void UpdateFPCamera() {}

  // A tap at a world point on the walkable area (run: a double tap): walks the player there unless it is
  // already within the arrival threshold. True when the tap was on the walkable area.
  bool ProcessHit(Vector3 point, bool run);
  // Shows the click marker template of the settings at the point.
  void ShowClick(Vector3 point);
  // Whether a world point is on the scene's walkable area.
  static bool IsOnWalkableArea(Vector2 point);

 protected:
  void PointControlPlayer();
  static bool IsFreeToWalk(const SettingsManager& settings);
};

}  // namespace PX
