#pragma once
// Changes scenes, with loading screens and transitions.

#include "px/core/Framework.h"

namespace PX {

class Player;

class SceneChanger : public Component {
  PX_TYPE(SceneChanger, Component)

  // Run start-up, called by the state handler.
  virtual void OnAwake() {}

  // The player carried over from the previous scene, if any.
  virtual Player* PlayerCarriedOver() const { return nullptr; }
  // Destroys the carried-over player.
  virtual void DestroyOldPlayer() {}
  // Deletes the object once the scene change has finished with it.
  virtual void ScheduleForDeletion(Object& object);
  // True while a scene is being loaded.
  virtual bool IsLoading() const { return false; }
};

}  // namespace PX
