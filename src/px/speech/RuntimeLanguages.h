#pragma once
// The languages and translations during play.

#include "px/core/Framework.h"

namespace PX {

class RuntimeLanguages : public Component {
  PX_TYPE(RuntimeLanguages, Component)
};

}  // namespace PX
