/*
 * Turns a character towards an object, or to that object's own facing. AssignValues works out the
 * character and the object for this run and keeps them in the two runtime references, so it has to
 * come before Run or Skip. Both of those hand Face to CharTurn as a callback, so the choice of
 * direction lives in Face alone.
 */
#include "px/scripting/actions/ActionCharFace.h"

#include "px/characters/Marker.h"
#include "px/scripting/actions/CharTurn.h"

namespace PX {

std::unique_ptr<ActionCharFace> ActionCharFace::CreateNew(Char* character, Object* objectToFace, bool instant,
                                                          bool waitUntilFinish) {
  auto action = std::make_unique<ActionCharFace>();
  action->target.charToMove = character;
  action->faceObject = objectToFace;
  action->isInstant = instant;
  action->willWait = waitUntilFinish;
  return action;
}

void ActionCharFace::AssignValues(Parameters parameters) {
  runtimeChar_ = target.Resolve(*this, parameters);
  // With facePlayer set, faceObject and its parameter are not looked at. When there is no player
  // the reference is null, and Face reports it.
  if (facePlayer) {
    Player* player = KickStarter::player();
    runtimeObject_ = player ? &player->GetObject() : nullptr;
    return;
  }
  runtimeObject_ = faceObject;
  if (CheckParameterType(parameters, faceObjectParameterID, {ParameterType::SceneObject}, "faceObject"))
    runtimeObject_ =
        ParameterBinding::AssignFile(parameters, faceObjectParameterID, faceObjectID, faceObject.Get());
}

bool ActionCharFace::Face(bool instant) {
  Char* character = runtimeChar_.Get();
  Object* other = runtimeObject_.Get();
  if (!character) {
    LogError("Cannot turn a character - no character is set, or it no longer exists.");
    return false;
  }
  if (!other) {
    LogError("Cannot turn " + character->Name() + " - no object to face is set, or it no longer exists.");
    return false;
  }
  if (other == &character->GetObject()) return false;
  Vector3 direction;
  if (copyRotation) {
    // A character's facing wins over a marker's, and an object with neither lends its up axis.
    if (const Char* otherChar = other->GetComponent<Char>())
      direction = otherChar->TransformForward();
    else if (const Marker* marker = other->GetComponent<Marker>())
      direction = marker->FacingDirection();
    else
      direction = {other->GetTransform().Up().x, 0.f, other->GetTransform().Up().y};
  } else {
    // Positions lie in x and y, look directions in x and z, so the y difference moves to the third
    // place. From (1, 5) to (4, 1) the direction is (3, 0, -4), right and down on screen.
    const Vector3 from = character->GetObject().GetTransform().Position();
    const Vector3 to = other->GetTransform().Position();
    direction = {to.x - from.x, 0.f, to.y - from.y};
  }
  if (direction.Length() <= 0.f) return false;  // standing on it: nowhere to turn
  character->SetLookDirection(direction, instant);
  return true;
}

float ActionCharFace::Run() {
  return CharTurn::Run(*this, runtimeChar_, isInstant, [this](bool instant) { return Face(instant); });
}

void ActionCharFace::Skip() {
  CharTurn::Skip(*this, [this](bool instant) { return Face(instant); });
}

void ActionCharFace::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  PX_FIELDS(v, facePlayer, faceObject, faceObjectID, faceObjectParameterID, copyRotation, isInstant);
}

}  // namespace PX
