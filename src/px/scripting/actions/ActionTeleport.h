#pragma once
// "Object: Teleport": puts an object, a character or the player on a marker at once, optionally taking the
// marker's facing; a character walking a found path can have it found again from there.

#include <memory>

#include "px/characters/Marker.h"
#include "px/scripting/Action.h"

namespace PX {

class ActionTeleport : public Action {
  PX_ACTION(ActionTeleport, Action)

  bool isPlayer = false;  // the current player instead of obToMove
  Ref<Object> obToMove;
  int obToMoveID = 0;
  int obToMoveParameterID = -1;
  Ref<Marker> teleporter;
  int markerID = 0;
  int markerParameterID = -1;
  bool copyRotation = false;
  bool recalculateActivePathFind = false;

  ActionTeleport() { DescribeKind("ActionTeleport"); }
  static std::unique_ptr<ActionTeleport> CreateNew(Object* objectToMove, Marker* marker,
                                                   bool copyRotation = false);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override;

 private:
  Ref<Object> runtimeObject_;
  Ref<Marker> runtimeMarker_;
};

}  // namespace PX
