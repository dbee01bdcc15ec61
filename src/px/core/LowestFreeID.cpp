#include "px/core/LowestFreeID.h"

#include <vector>

namespace PX {

int LowestFreeID(std::span<const int> takenIDs) {
  // Among n IDs at least one of 0..n is free, so only IDs up to n can matter.
  std::vector<char> taken(takenIDs.size() + 1, 0);
  for (int id : takenIDs)
    if (id >= 0 && static_cast<std::size_t>(id) < taken.size()) taken[static_cast<std::size_t>(id)] = 1;
  std::size_t id = 0;
  while (taken[id]) ++id;
  return static_cast<int>(id);
}

}  // namespace PX
