#pragma once
// Moves the player from input: in point-and-click, a tap on the walkable area walks the player there
// along the path the navigation engine finds, with a click marker where the floor was tapped.
// With Direct and Drag movement the player walks the way the movement keys or the drag point (walking
// past dragWalkThreshold pixels, running past dragRunThreshold), and with StraightToCursor towards the
// held cursor's point on the walkable area; always within the direction locks and never off the walkable
// area: each frame it heads for the farthest point up to a short stretch ahead that it can walk straight
// to, and it stops where the input stops.

#include "px/core/Framework.h"

namespace PX {

class Char;
class Player;
class PlayerInput;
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
  // Whether the character could walk a straight line from where it stands to the point, on the walkable
  // area (a scene with none: anywhere).
  static bool CanWalkStraight(Char& character, Vector3 point);

 protected:
  void PointControlPlayer();
  static bool IsFreeToWalk(const SettingsManager& settings);
  void DirectControlPlayer();
  void DragControlPlayer();
  void StraightToCursorControlPlayer();

 private:
  // Heads the player along the direction (not beyond maxDistance) as far as it can walk straight.
  void WalkPlayerTowards(Player& player, Vector2 direction, float maxDistance, bool run);
  // Stops a walk that direct control started.
  void StopControlledWalk(Player& player);
  // Whether the player's walk is still the one direct control set.
  bool IsControlledWalk(const Player& player) const;
  // The run the input asks for, with the player's run toggle.
  static bool ControlledRun(const PlayerInput& input, const Player& player);
  // The direction without the parts the input's locks forbid.
  static Vector2 WithinLocks(const PlayerInput& input, Vector2 direction);

  bool controlledWalk_ = false;  // the player's path is one direct control set
  Vector3 controlledTarget_;     // where that walk heads
};

}  // namespace PX
