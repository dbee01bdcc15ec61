#pragma once
// A character's animation engine: a small strategy object the character calls each frame to play the
// animation that fits its state. Made by class name, "AnimEngine_" + the character's animationEngine;
// the base plays nothing.

#include "platform/base/Vector2.h"
#include "platform/world/Ref.h"
#include "platform/world/Reflected.h"
#include "px/characters/TurningStyle.h"

namespace PX {

class Char;

class AnimEngine : public Platform::Reflected {
  PX_TYPE(AnimEngine, Platform::Reflected)

  TurningStyle turningStyle = TurningStyle::Script;
  bool isSpriteBased = false;
  bool updateHeadAlways = false;
  Platform::Ref<Char> character;

  // Takes the character on and sets the engine's style.
  virtual void Declare(Char& owner) { character = &owner; }

  virtual void PlayIdle() {}
  virtual void PlayWalk() {}
  virtual void PlayRun() {}
  virtual void PlayTalk() {}
  virtual void PlayVertical() {}
  virtual void PlayJump() {}
  virtual void PlayTurnLeft() {}
  virtual void PlayTurnRight() {}
  virtual void TurnHead(Platform::Vector2 /*angles*/) {}
  virtual void OnSetExpression() {}
  // Moves the engine's animation on by the frame's time, after the frame's Play calls.
  virtual void Advance(float /*deltaTime*/) {}
  // Whether the sprite shown changed this frame (the anti-glide mode moves only then).
  virtual bool FrameChanged() const { return true; }
};

}  // namespace PX
