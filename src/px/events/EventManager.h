#pragma once
// The framework's publish-subscribe hub.

#include "px/core/Framework.h"

namespace PX {

class Player;

class EventManager : public Component {
  PX_TYPE(EventManager, Component)

  void Call_OnSetPlayer(Player* player) { (void)player; }
};

}  // namespace PX
