#pragma once
// A set of dialogue options shown to the player; an action list can open one when it ends.

#include "px/core/Framework.h"

namespace PX {

class Conversation : public Component {
  PX_TYPE(Conversation, Component)

  // Shows the conversation's options.
  virtual void Interact() {}
};

}  // namespace PX
