/*
 * Sends a character to a marker's position and can hold the list until the walk is over.
 * AssignValues picks the character and marker that Run, Skip and the two accessors use. The first
 * Run asks for the move and remembers the resulting path in walkedPath_; later Runs watch that
 * path to tell when to finish. Skip works out the last point by itself and places the character
 * there without a walk.
 */
#include "px/scripting/actions/ActionCharPathFind.h"

#include "px/characters/NavigationManager.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/interaction/PlayerInteraction.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/actions/CharTarget.h"

namespace PX {

ActionCharPathFind::ActionCharPathFind() {
  DescribeKind("ActionCharPathFind");
}

std::unique_ptr<ActionCharPathFind> ActionCharPathFind::CreateNew(Char* character, Marker* marker,
                                                                  PathSpeed speed, bool usePathfinding,
                                                                  bool waitUntilFinish,
                                                                  bool turnToFaceAfter) {
  auto action = std::make_unique<ActionCharPathFind>();
  action->charToMove = character;
  action->marker = marker;
  action->speed = speed;
  action->pathFind = usePathfinding;
  action->willWait = waitUntilFinish;
  action->turnToFaceAfter = turnToFaceAfter;
  return action;
}

void ActionCharPathFind::AssignValues(Parameters parameters) {
  runtimeChar_ = charToMove;
  // The player wins over both charToMove and its parameter. The marker is resolved in either case.
  if (isPlayer) {
    runtimeChar_ = KickStarter::player();
  } else if (CheckParameterType(parameters, charToMoveParameterID, {ParameterType::SceneObject},
                                "charToMove")) {
    runtimeChar_ =
        ParameterBinding::AssignFile<Char>(parameters, charToMoveParameterID, charToMoveID, charToMove.Get());
  }
  runtimeMarker_ = marker;
  if (CheckParameterType(parameters, markerParameterID, {ParameterType::SceneObject}, "marker"))
    runtimeMarker_ =
        ParameterBinding::AssignFile<Marker>(parameters, markerParameterID, markerID, marker.Get());
}

float ActionCharPathFind::Run() {
  Char* character = runtimeChar_.Get();
  Marker* target = runtimeMarker_.Get();
  if (!isRunning) {
    if (!character || !target) return 0.f;
    const Vector3 destination = target->GetObject().GetTransform().Position();
    // The player sent elsewhere no longer walks to a hotspot to interact with it.
    if (PlayerInteraction* interaction = KickStarter::playerInteraction();
        interaction && character == KickStarter::player() && interaction->GetHotspotMovingTo())
      interaction->StopMovingToHotspot();
    character->MoveToPoint(destination, speed == PathSpeed::Run, pathFind);
    // Read only after MoveToPoint, since this is meant to be the path that the move has just set.
    // Null means there is no walk to wait for.
    walkedPath_ = character->GetPath();
    if (!willWait || !walkedPath_) {
      // No later Run will follow here, so the turn wanted after a move that left no path is made
      // now.
      if (!walkedPath_ && turnToFaceAfter) FaceMarker(*character, *target);
      return 0.f;
    }
    isRunning = true;
    return defaultPauseTime;
  }
  // Waits while the character is still on the path this move gave it.
  if (character && walkedPath_ && character->GetPath() == walkedPath_.Get()) return defaultPauseTime;
  // Reached when the character has another path or none, or no longer exists; hence the null
  // checks before the turn.
  isRunning = false;
  if (character && target && turnToFaceAfter) FaceMarker(*character, *target);
  return 0.f;
}

void ActionCharPathFind::Skip() {
  Char* character = runtimeChar_.Get();
  Marker* target = runtimeMarker_.Get();
  isRunning = false;
  if (!character || !target) return;
  const Vector3 destination = target->GetObject().GetTransform().Position();
  // The marker's position alone is the fallback, kept also when there is no navigation manager. An
  // array from the manager replaces it whole, and an empty one leaves the character where it is.
  std::vector<Vector3> points{destination};
  if (pathFind) {
    if (NavigationManager* navigation = KickStarter::navigationManager())
      points = navigation->GetPointsArray(character->GetObject().GetTransform().Position(), destination,
                                          character);
  }
  if (points.empty()) return;
  const Vector3 last = points.back();
  // Taken before the teleport below, as a single point leaves only the present position to measure
  // the last leg from. Points (2, 0) and (2, 5) give the look direction (0, 0, 5), up on screen.
  const Vector3 before =
      points.size() > 1 ? points[points.size() - 2] : character->GetObject().GetTransform().Position();
  character->EndPath();
  character->Halt(false);
  character->Teleport(last);
  if (turnToFaceAfter)
    FaceMarker(*character, *target);
  else if (last.x != before.x || last.y != before.y)
    character->SetLookDirection({last.x - before.x, 0.f, last.y - before.y}, true);
}

void ActionCharPathFind::FaceMarker(Char& character, Marker& target) {
  character.SetLookDirection(target.FacingDirection(), true);
}

void ActionCharPathFind::CollectDataLinks(ActionDataLinks& links) const {
  if (!isPlayer) CollectObjectLink(links, charToMove, charToMoveParameterID, charToMoveID, "charToMoveID");
  CollectObjectLink(links, marker, markerParameterID, markerID, "markerID");
}

void ActionCharPathFind::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, isPlayer, charToMove, charToMoveID, charToMoveParameterID, marker, markerID, markerParameterID,
            speed, pathFind, turnToFaceAfter);
}

}  // namespace PX
