#pragma once
// "Character: Face direction": turns a character to one of eight directions on screen; the list can wait
// until the turn is done. Skipping turns it at once.

#include <memory>

#include "platform/world/EnumInfo.h"
#include "px/scripting/Action.h"
#include "px/scripting/actions/CharTarget.h"

namespace PX {

enum class CharDirection {
  Up = 0,
  Down = 1,
  Left = 2,
  Right = 3,
  UpLeft = 4,
  UpRight = 5,
  DownLeft = 6,
  DownRight = 7
};
PX_ENUM_NAMES(CharDirection, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight)

class ActionCharFaceDirection : public Action {
  PX_ACTION(ActionCharFaceDirection, Action)

  CharTarget target;
  CharDirection direction = CharDirection::Down;
  bool isInstant = false;

  ActionCharFaceDirection() { DescribeKind("ActionCharFaceDirection"); }
  static std::unique_ptr<ActionCharFaceDirection> CreateNew(Char* character, CharDirection direction,
                                                            bool isInstant = false,
                                                            bool waitUntilFinish = false);
  // The look direction (x, 0, y) of a direction on screen.
  static Vector3 LookDirectionOf(CharDirection direction);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void Skip() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override { target.CollectDataLinks(links); }

 private:
  bool Face(bool instant);

  Ref<Char> runtimeChar_;
};

}  // namespace PX
