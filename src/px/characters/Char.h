#pragma once
// A character: moves along paths, turns, talks.

#include <string>

#include "px/characters/AnimationEngine.h"
#include "px/characters/CharState.h"
#include "px/characters/PX_2DFrameFlipping.h"
#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class Char : public RegistersWithStateHandler<Char> {
  PX_TYPE(Char, RegistersWithStateHandler<Char>)

  CharState charState = CharState::Idle;
  AnimationEngine animationEngine = AnimationEngine::SpritesEngine;
  // The class of the animation engine when animationEngine is Custom.
  std::string customAnimationClass;

  // Display name and its translation line; displayLineID changes with SetName.
  std::string speechLabel;
  int lineID = -1;
  int displayLineID = -1;
  Color speechColor = Color::White();

  // Speeds, in scene units per second, and the rates of the speed and turning model.
  float walkSpeedScale = 2.0f;
  float runSpeedScale = 6.0f;
  float reverseSpeedFactor = 1.0f;
  float turnSpeed = 7.0f;  // negative: turns at once
  float acceleration = 6.0f;
  float deceleration = 0.0f;  // 0 or less: acceleration is used
  bool turnBeforeWalking = false;
  float runDistanceThreshold = 1.0f;   // nearer the last node than this, running becomes walking
  bool antiGlideMode = false;          // moves only on frames where the sprite changes
  bool retroPathfinding = false;       // node to node at constant speed
  float turningAngleThreshold = 4.0f;  // degrees
  float sortingMapScale = 1.0f;

  // Sprites: the child carrying the sprite renderer and animator, and the animations' base names.
  Ref<Object> spriteChild;
  std::string idleAnimSprite = "idle";
  std::string walkAnimSprite = "walk";
  std::string runAnimSprite = "run";
  std::string talkAnimSprite = "talk";
  std::string spriteDirection = "D";
  bool doDirections = true;
  bool doDiagonals = false;
  PX_2DFrameFlipping frameFlipping = PX_2DFrameFlipping::None;
  float spriteScale = 1.0f;
  bool lockScale = false;
  bool lockDirection = false;
  float headTurnSpeed = 4.0f;

  // Lets go of whatever it holds (before it is removed or replaced).
  virtual void ReleaseHeldObjects() {}
  // Stops following its path.
  virtual void EndPath() {}

  // Frame-loop calls: each frame, after all frame updates, and each physics step.
  virtual void _Update() {}
  virtual void _LateUpdate() {}
  virtual void _FixedUpdate() {}

  // The name to translate: speechLabel, or the object's name when that is empty.
  virtual std::string GetTranslatableString() const;
  // The line the name is translated by.
  virtual int GetTranslationID() const { return displayLineID; }
  // The name shown to the player in that language (0: the designers' own): the translation of the
  // display line, or the untranslated name when there is none.
  virtual std::string GetName(int language) const;
  // Gives the character a new display name, translated by lineID (negative: its own lineID).
  void SetName(const std::string& newName, int newLineID);

  void VisitFields(FieldVisitor& v) override;
  void Created() override;
};

}  // namespace PX
