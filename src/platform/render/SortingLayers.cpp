/*
 * Turns sorting layer names into signed sort values. Set stores the list and the index of
 * "Default", and Value subtracts that index from a name's own: with Back, Default, Front they are
 * -1, 0 and 1.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace PX::Platform {

void SortingLayers::Set(std::vector<std::string> names) {
  names_ = std::move(names);
  auto it = std::find(names_.begin(), names_.end(), kDefault);
  if (it == names_.end()) it = names_.insert(names_.begin(), std::string(kDefault));
  defaultIndex_ = static_cast<int>(it - names_.begin());
  // Names missing from the new list too are warned about once more.
  reported_.clear();
}

int SortingLayers::Value(std::string_view name) {
  // The list is a handful of names; a linear walk beats hashing them.
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i) - defaultIndex_;
  if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.emplace_back(name);
    Log::Warning("Sorting layer '" + std::string(name) + "' is not defined; drawing it as 'Default'.");
  }
  return 0;
}

}  // namespace PX::Platform
