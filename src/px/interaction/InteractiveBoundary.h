#pragma once
// A trigger area that the player must stand in for a hotspot to count. Presence follows the active
// player's colliders entering and leaving the trigger, or is forced on.

#include "px/core/Framework.h"

namespace PX {

class InteractiveBoundary : public Component {
  PX_TYPE(InteractiveBoundary, Component)

  bool forcePresence = false;

  bool PlayerIsPresent() const { return forcePresence || playerIsPresent_; }

  void Entered(Component& otherCollider) override;
  void Exited(Component& otherCollider) override;
  void VisitFields(FieldVisitor& v) override;

 private:
  static bool IsActivePlayer(const Component& collider);
  bool playerIsPresent_ = false;
};

}  // namespace PX
