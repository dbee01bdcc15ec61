#pragma once
// The camera the scene is seen through; blends between game cameras.

#include "px/core/Framework.h"

namespace PX {

class _Camera;

class MainCamera : public Component {
  PX_TYPE(MainCamera, Component)

  // The game camera the main camera follows now; none until game cameras are built.
  virtual _Camera* GetAttachedCamera() const { return nullptr; }
  // Scene start-up: `justStarted` is true when called by the scene's start-up driver.
  virtual void OnAwake(bool justStarted) { (void)justStarted; }
  virtual void OnStart() {}

  // Sets the game state to Paused and has the scene pause (waiting while the scene is hidden, if canWait).
  virtual void PauseGame(bool /*canWait*/) {}
  // Hides the scene for a moment (while a skipped cutscene is fast-forwarded).
  virtual void HideScene() {}
  // Forgets a pause that is still waiting to happen.
  virtual void CancelPauseGame() {}
  // Keeps the frame now shown on screen as an overlay over the scene change that follows.
  virtual void ExitSceneWithOverlay() {}
  // Switches to the first-person camera.
  virtual void SetFirstPerson() {}

  // Frame-loop calls: after all frame updates, and in each drawing pass.
  virtual void _LateUpdate() {}
  virtual void DrawCameraFade() {}
  virtual void DrawBorders() {}
};

}  // namespace PX
