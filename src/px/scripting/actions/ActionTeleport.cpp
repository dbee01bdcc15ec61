/*
 * Moves an object to a marker in a single step. AssignValues settles which object and marker this
 * run uses, from the player, the fields or list parameters, and Run reads only those runtime
 * references. Characters are moved through their own Teleport, other objects by writing their
 * transform. A missing object or marker is logged and the action finishes, so the list is not held
 * up.
 */
#include "px/scripting/actions/ActionTeleport.h"

#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/actions/CharTarget.h"

namespace PX {

std::unique_ptr<ActionTeleport> ActionTeleport::CreateNew(Object* objectToMove, Marker* marker, bool copy) {
  auto action = std::make_unique<ActionTeleport>();
  action->obToMove = objectToMove;
  action->teleporter = marker;
  action->copyRotation = copy;
  return action;
}

void ActionTeleport::AssignValues(Parameters parameters) {
  if (isPlayer) {
    Player* player = KickStarter::player();
    // Without a current player this stays null, which Run reports as a missing object; obToMove is
    // not used as a fallback.
    runtimeObject_ = player ? &player->GetObject() : nullptr;
  } else {
    runtimeObject_ = obToMove;
    if (CheckParameterType(parameters, obToMoveParameterID, {ParameterType::SceneObject}, "obToMove"))
      runtimeObject_ =
          ParameterBinding::AssignFile(parameters, obToMoveParameterID, obToMoveID, obToMove.Get());
  }
  // Resolved outside the branch above because the player needs a marker as well.
  runtimeMarker_ = teleporter;
  if (CheckParameterType(parameters, markerParameterID, {ParameterType::SceneObject}, "teleporter"))
    runtimeMarker_ =
        ParameterBinding::AssignFile<Marker>(parameters, markerParameterID, markerID, teleporter.Get());
}

float ActionTeleport::Run() {
  Object* object = runtimeObject_.Get();
  Marker* marker = runtimeMarker_.Get();
  if (!object) {
    LogError("Cannot teleport an object - none is set, or it no longer exists.");
    return 0.f;
  }
  if (!marker) {
    LogError("Cannot teleport " + object->Name() + " - no marker is set, or it no longer exists.");
    return 0.f;
  }
  // With the marker at (7, 3, 0) and the object at (1, 2, 5), the object ends at (7, 3, 5).
  const Vector3 at = marker->GetObject().GetTransform().Position();
  // The object keeps its own depth: only its place in the plane changes.
  const Vector3 position{at.x, at.y, object->GetTransform().Position().z};
  // The character branch returns early so that the transform is not also written directly below.
  // recalculateActivePathFind matters only here, and a character takes the marker's facing
  // direction where a plain object copies its whole rotation.
  if (Char* character = object->GetComponent<Char>()) {
    character->Teleport(position, recalculateActivePathFind);
    if (copyRotation) character->SetLookDirection(marker->FacingDirection(), true);
    return 0.f;
  }
  object->GetTransform().SetPosition(position);
  if (copyRotation) object->GetTransform().SetRotation(marker->GetObject().GetTransform().Rotation());
  return 0.f;
}

void ActionTeleport::CollectDataLinks(ActionDataLinks& links) const {
  CollectObjectLink(links, teleporter, markerParameterID, markerID, "markerID");
}

void ActionTeleport::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, isPlayer, obToMove, obToMoveID, obToMoveParameterID, teleporter, markerID, markerParameterID,
            copyRotation, recalculateActivePathFind);
}

}  // namespace PX
