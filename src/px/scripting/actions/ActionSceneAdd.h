#pragma once
// "Scene: Add or remove": Opens another scene beside the current one, or closes it.
// Until scene changes can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionSceneAdd : public Action {
  PX_ACTION(ActionSceneAdd, Action)

  ActionSceneAdd() { DescribeKind("ActionSceneAdd"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
