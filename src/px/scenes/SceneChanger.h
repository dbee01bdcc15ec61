#pragma once
// Changes scenes, with loading screens and transitions.

#include "platform/time/Task.h"
#include "px/core/Framework.h"
#include "px/scenes/SceneInfo.h"

namespace PX {

class Player;

class SceneChanger : public Component {
  PX_TYPE(SceneChanger, Component)

  // Run start-up, called by the state handler.
  virtual void OnAwake() {}

  // Changes the main scene: the scene left is stored first when saveRoomData is set, and the next one
  // opens at the end of this frame. Refused (false) while another load is under way, and for the current
  // scene unless forceReload is set. This is the direct route; loading screens and asynchronous loads
  // come with the full scene changer.
  virtual bool ChangeScene(const SceneInfo& nextSceneInfo, bool saveRoomData, bool forceReload = false,
                           bool takeNPCPosition = false);

  // Starts loading a scene in the background, to be opened later without a wait.
  virtual void PreloadScene(const SceneInfo& nextSceneInfo) { (void)nextSceneInfo; }
  // Notes where the player stands relative to a marker, so that the next scene can place the player at the
  // same offset from its own marker of that constant ID.
  virtual void SetRelativePosition(const Object& marker) { (void)marker; }
  // The player carried over from the previous scene, if any.
  virtual Player* PlayerCarriedOver() const { return nullptr; }
  // Destroys the carried-over player.
  virtual void DestroyOldPlayer() {}
  // Deletes the object once the scene change has finished with it.
  virtual void ScheduleForDeletion(Object& object);
  // True while a scene is being loaded.
  virtual bool IsLoading() const { return isLoading_; }

 private:
  Platform::Task LoadDirectly(SceneInfo nextSceneInfo, bool forceReload);
  // Once the next scene has opened: the run-wide parts that hold on to the scene left let go of it.
  void AfterSceneChange();

  bool isLoading_ = false;
};

}  // namespace PX
