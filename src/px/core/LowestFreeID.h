#pragma once
// The ID a new numbered entry gets (a variable, a parameter, a preset, ...): the lowest whole number from 0
// up that none of the existing entries uses. The existing IDs may come in any order, with repeats and with
// negative numbers (which never block anything).

#include <span>

namespace PX {

int LowestFreeID(std::span<const int> takenIDs);

}  // namespace PX
