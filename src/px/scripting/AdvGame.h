#pragma once
// Static helpers of the scripting system: running action-list assets, and the cache of the References
// record.

#include <functional>

namespace PX {

class ActionListAsset;
class References;
class RuntimeActionList;

class AdvGame {
 public:
  // Runs an asset as a temporary scene list from action `startIndex`; `i` is the parameter id to set
  // (-1 for none). The action-list runtime fills this in; until then it only tells the observer.
  static RuntimeActionList* RunActionListAsset(const ActionListAsset* asset, int i, int startIndex);

  // Observes every RunActionListAsset call (tests, debugging tools).
  using RunObserver = std::function<void(const ActionListAsset*, int, int)>;
  static void SetRunObserver(RunObserver observer);

  // The References record, loaded on first need and kept for the run; null when there is none.
  static const References* GetReferences();
  static void ClearReferencesCache();
};

}  // namespace PX
