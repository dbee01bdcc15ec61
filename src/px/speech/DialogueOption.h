#pragma once
// The list a conversation runs when the player chooses one of its options.

#include "px/scripting/ActionList.h"

namespace PX {

class DialogueOption : public ActionList {
  PX_TYPE(DialogueOption, ActionList)
};

}  // namespace PX
