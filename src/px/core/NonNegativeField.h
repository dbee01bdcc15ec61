#pragma once
// Loaded sizes, distances and times that mean nothing below zero. A negative one is reported at its field
// and the default stands in for it, so the rest of the value still loads.

#include <sstream>
#include <string>
#include <vector>

#include "platform/world/Reflected.h"

namespace PX {

// Puts `fallback` back into `value` when the data made it negative, with a problem at `pointer` (below the
// value being read) saying so.
inline void KeepNonNegative(float& value, float fallback, const std::string& pointer,
                            std::vector<Platform::ReadProblem>& problems) {
  if (!(value < 0.f)) return;
  std::ostringstream message;
  message << "cannot be negative (found " << value << "); the default " << fallback << " is kept";
  problems.push_back({pointer, message.str()});
  value = fallback;
}

}  // namespace PX
