#include "px/scripting/actions/ActionCharPathFind.h"

#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/scripting/ParameterBinding.h"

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

void ActionCharPathFind::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, isPlayer, charToMove, charToMoveID, charToMoveParameterID, marker, markerID, markerParameterID,
            speed, pathFind, turnToFaceAfter);
}

}  // namespace PX
