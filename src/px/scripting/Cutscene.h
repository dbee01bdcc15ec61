#pragma once
// A scene list run by other scripts, by scene start-up or by the player's choices: the plain kind of list.

#include "px/scripting/ActionList.h"

namespace PX {

class Cutscene : public ActionList {
  PX_TYPE(Cutscene, ActionList)
};

}  // namespace PX
