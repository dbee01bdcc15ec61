#pragma once
// The step the facing kinds ("Face object", "Face direction") share: the character's turn starts when the
// action first runs; when the list waits and the turn is not instant, the action runs again each frame
// until the character has finished turning. Skipping turns it at once.

#include "px/characters/Char.h"
#include "px/scripting/Action.h"

namespace PX {

struct CharTurn {
  // face(instant) sets the character's look direction; false when there is nothing to face.
  template <class Face>
  static float Run(Action& action, const Ref<Char>& character, bool isInstant, Face&& face) {
    if (!action.isRunning) {
      if (!face(isInstant) || isInstant || !action.willWait) return 0.f;
      action.isRunning = true;
      return Action::defaultPauseTime;
    }
    if (const Char* turning = character.Get(); turning && turning->IsTurning())
      return Action::defaultPauseTime;
    action.isRunning = false;
    return 0.f;
  }

  template <class Face>
  static void Skip(Action& action, Face&& face) {
    action.isRunning = false;
    face(true);
  }
};

}  // namespace PX
