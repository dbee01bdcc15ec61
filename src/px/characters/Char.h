#pragma once
// A character: moves along paths, turns, talks.

#include "px/core/Framework.h"

namespace PX {

class Char : public Component {
  PX_TYPE(Char, Component)

  // Lets go of whatever it holds (before it is removed or replaced).
  virtual void ReleaseHeldObjects() {}
  // Stops following its path.
  virtual void EndPath() {}
};

}  // namespace PX
