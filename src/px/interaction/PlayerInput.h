#pragma once
// Turns mouse, touch and keys into clicks, drags and presses.

#include "px/core/Framework.h"
#include "px/interaction/MouseState.h"

namespace PX {

class Container;
enum class MovementMethod;

class PlayerInput : public Component {
  PX_TYPE(PlayerInput, Component)

  // The game speed scripts asked for; a pause stops time and un-pausing goes back to this.
  float timeScale = 1.0f;
  // The container the player opened (Container.Interact); its menus show its items.
  Ref<Container> activeContainer;

  // Scene start-up, called by the scene's start-up driver.
  virtual void OnAwake() {}
  // Locks or frees the cursor as the movement method wants (first-person play locks it).
  virtual void InitialiseCursorLock(MovementMethod movementMethod) { (void)movementMethod; }

  // Frame-loop calls, in the order the frame makes them.
  // Reads the keys that choose conversation options (while they are on screen).
  virtual void DetectConversationInputs() {}
  virtual void UpdateInput() {}
  // Reads direct-movement keys and axes (in gameplay).
  virtual void UpdateDirectInput() {}
  virtual void _FixedUpdate() {}
  // Drawing-pass calls: numeric option keys, and the line shown while dragging.
  virtual void DetectConversationNumerics() {}
  virtual void DrawDragLine() {}

  virtual MouseState GetMouseState() const { return MouseState::Normal; }
  // True while conversation options are shown (or, with alsoPendingOption, about to be).
  virtual bool IsInConversation(bool /*alsoPendingOption*/) const { return false; }
  // Lets go of whatever is being dragged.
  virtual void LetGo() {}
};

}  // namespace PX
