#include "px/interaction/InteractiveBoundary.h"

#include "px/characters/Player.h"
#include "px/core/KickStarter.h"

namespace PX {

bool InteractiveBoundary::IsActivePlayer(const Component& collider) {
  Player* player = KickStarter::player();
  if (player == nullptr) return false;
  // The collider may sit on the player's object or on one of its children.
  for (const Transform* t = &collider.GetTransform(); t != nullptr; t = t->Parent())
    if (t == &player->GetTransform()) return true;
  return false;
}

void InteractiveBoundary::Entered(Component& otherCollider) {
  if (IsActivePlayer(otherCollider)) playerIsPresent_ = true;
}

void InteractiveBoundary::Exited(Component& otherCollider) {
  if (IsActivePlayer(otherCollider)) playerIsPresent_ = false;
}

void InteractiveBoundary::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, forcePresence);
}

}  // namespace PX
