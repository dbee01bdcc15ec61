#pragma once
// The store of each scene's state while the player is elsewhere. A placeholder: nothing is stored yet,
// and its calls do nothing (the kinds that call it say "has no effect yet").

#include "px/core/Framework.h"

namespace PX {

class LevelStorage : public Component {
  PX_TYPE(LevelStorage, Component)

  // Run start-up, called by the state handler.
  virtual void OnAwake() {}

  // Stores the active scene and every open sub-scene, as a scene is left.
  virtual void StoreAllOpenLevelData() {}
  // Forgets the stored state of the current scene (it starts afresh next time).
  virtual void ClearCurrentLevelData() {}
  // Forgets the stored state of every scene (a new game).
  virtual void ClearAllLevelData() {}
};

}  // namespace PX
