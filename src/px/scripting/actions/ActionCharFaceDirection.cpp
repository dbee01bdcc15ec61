/*
 * Turns a character to one of eight fixed screen directions. AssignValues must run first, as it
 * fills runtimeChar_, which Face reads. Run and Skip both pass Face to CharTurn, and Face gets its
 * vector from LookDirectionOf.
 */
#include "px/scripting/actions/ActionCharFaceDirection.h"

#include "px/scripting/actions/CharTurn.h"

namespace PX {

std::unique_ptr<ActionCharFaceDirection> ActionCharFaceDirection::CreateNew(Char* character,
                                                                            CharDirection way, bool instant,
                                                                            bool waitUntilFinish) {
  auto action = std::make_unique<ActionCharFaceDirection>();
  action->target.charToMove = character;
  action->direction = way;
  action->isInstant = instant;
  action->willWait = waitUntilFinish;
  return action;
}

// Screen up is +z and screen right is +x, with y left at 0. Diagonals are not scaled to length 1:
// UpRight gives (1, 0, 1), about 1.41 long.
Vector3 ActionCharFaceDirection::LookDirectionOf(CharDirection way) {
  switch (way) {
    case CharDirection::Up:
      return {0, 0, 1};
    case CharDirection::Down:
      return {0, 0, -1};
    case CharDirection::Left:
      return {-1, 0, 0};
    case CharDirection::Right:
      return {1, 0, 0};
    case CharDirection::UpLeft:
      return {-1, 0, 1};
    case CharDirection::UpRight:
      return {1, 0, 1};
    case CharDirection::DownLeft:
      return {-1, 0, -1};
    case CharDirection::DownRight:
      return {1, 0, -1};
  }
  // A value outside the eight, such as 8 cast to the enum, ends up here and gets the same vector
  // as Down.
  return {0, 0, -1};
}

void ActionCharFaceDirection::AssignValues(Parameters parameters) {
  runtimeChar_ = target.Resolve(*this, parameters);
}

bool ActionCharFaceDirection::Face(bool instant) {
  Char* character = runtimeChar_.Get();
  if (!character) {
    LogError("Cannot turn a character - no character is set, or it no longer exists.");
    return false;
  }
  // No zero check is needed, since LookDirectionOf has no zero result.
  character->SetLookDirection(LookDirectionOf(direction), instant);
  return true;
}

float ActionCharFaceDirection::Run() {
  return CharTurn::Run(*this, runtimeChar_, isInstant, [this](bool instant) { return Face(instant); });
}

void ActionCharFaceDirection::Skip() {
  CharTurn::Skip(*this, [this](bool instant) { return Face(instant); });
}

void ActionCharFaceDirection::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  PX_FIELDS(v, direction, isInstant);
}

}  // namespace PX
