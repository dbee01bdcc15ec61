#pragma once
// "Character: Face object": turns a character to face an object (or the player), or to take the object's
// own facing; the list can wait until the turn is done. Skipping turns it at once.

#include <memory>

#include "px/scripting/Action.h"
#include "px/scripting/actions/CharTarget.h"

namespace PX {

class ActionCharFace : public Action {
  PX_ACTION(ActionCharFace, Action)

  CharTarget target;
  bool facePlayer = false;  // face the current player instead of faceObject
  Ref<Object> faceObject;
  int faceObjectID = 0;
  int faceObjectParameterID = -1;
  bool copyRotation = false;  // take the facing of the object (a character's, or a marker's) instead
  bool isInstant = false;

  ActionCharFace() { DescribeKind("ActionCharFace"); }
  static std::unique_ptr<ActionCharFace> CreateNew(Char* character, Object* objectToFace,
                                                   bool isInstant = false, bool waitUntilFinish = false);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void Skip() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override { target.CollectDataLinks(links); }

 private:
  // Sets the character's look direction; false when there is nothing to face.
  bool Face(bool instant);

  Ref<Char> runtimeChar_;
  Ref<Object> runtimeObject_;
};

}  // namespace PX
