#pragma once
// A character: moves along paths, turns, talks.

#include <string>

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class Char : public RegistersWithStateHandler<Char> {
  PX_TYPE(Char, RegistersWithStateHandler<Char>)

  // Lets go of whatever it holds (before it is removed or replaced).
  virtual void ReleaseHeldObjects() {}
  // Stops following its path.
  virtual void EndPath() {}

  // Frame-loop calls: each frame, after all frame updates, and each physics step.
  virtual void _Update() {}
  virtual void _LateUpdate() {}
  virtual void _FixedUpdate() {}

  // The name shown to the player in that language (0: the designers' own); the object's name until
  // characters keep display names.
  virtual std::string GetName(int /*language*/) const { return Name(); }
};

}  // namespace PX
