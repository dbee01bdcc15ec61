#pragma once
// Keeps track of the action-list assets that run, across scenes.

#include "px/core/Framework.h"

namespace PX {

class ActionListAssetManager : public Component {
  PX_TYPE(ActionListAssetManager, Component)
};

}  // namespace PX
