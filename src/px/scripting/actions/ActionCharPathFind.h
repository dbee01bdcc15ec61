#pragma once
// "Character: Move to point": sends a character to a marker, along a path found on the walkable area (or in
// a straight line), walking or running, optionally turning to the marker's facing on arrival; the list can
// wait until it gets there. Skipping puts the character at the path's last point with its final facing.

#include <memory>

#include "px/characters/Char.h"
#include "px/characters/Marker.h"
#include "px/characters/PathSpeed.h"
#include "px/characters/Paths.h"
#include "px/scripting/Action.h"

namespace PX {

class ActionCharPathFind : public Action {
  PX_ACTION(ActionCharPathFind, Action)

  bool isPlayer = false;
  Ref<Char> charToMove;
  int charToMoveID = 0;
  int charToMoveParameterID = -1;
  Ref<Marker> marker;
  int markerID = 0;
  int markerParameterID = -1;
  PathSpeed speed = PathSpeed::Walk;
  bool pathFind = true;  // off: straight to the marker
  bool turnToFaceAfter = false;

  ActionCharPathFind();
  static std::unique_ptr<ActionCharPathFind> CreateNew(Char* character, Marker* marker,
                                                       PathSpeed speed = PathSpeed::Walk,
                                                       bool usePathfinding = true,
                                                       bool waitUntilFinish = true,
                                                       bool turnToFaceAfter = false);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void Skip() override;

  // The character and marker worked out for this run.
  Char* RuntimeChar() const { return runtimeChar_.Get(); }
  Marker* RuntimeMarker() const { return runtimeMarker_.Get(); }

  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override;

 private:
  // Turns the character to the marker's facing (its up direction on screen) at once.
  static void FaceMarker(Char& character, Marker& target);

  Ref<Char> runtimeChar_;
  Ref<Marker> runtimeMarker_;
  Ref<Paths> walkedPath_;  // the character's path while this move is under way
};

}  // namespace PX
