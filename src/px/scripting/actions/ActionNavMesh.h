#pragma once
// "Scene: Change setting": Changes a setting of the scene: its walkable area, player start, sorting map, tint
// map or start-up lists.
// Until scene changes can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionNavMesh : public Action {
  PX_ACTION(ActionNavMesh, Action)

  ActionNavMesh() { DescribeKind("ActionNavMesh"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
