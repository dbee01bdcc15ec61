#pragma once
// "Character: Animate": Plays an animation on a character, or changes its standing, walking or talking
// animation.
// Until characters can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCharAnim : public Action {
  PX_ACTION(ActionCharAnim, Action)

  ActionCharAnim() { DescribeKind("ActionCharAnim"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
