#pragma once
// A character: moves along paths with a simple speed and turning model, faces where it goes, drives its
// animation engine and speaks.
//
// In this 2D framework positions lie in the x-y plane and the facing is a virtual rotation about the up
// axis that the sprite animation reads: a movement (dx, dy) is faced as the direction (dx, 0, dy), so
// facing angle 0 looks up the screen and 180 degrees at the viewer.

#include <memory>
#include <string>
#include <vector>

#include "px/characters/AnimationEngine.h"
#include "px/characters/CharState.h"
#include "px/characters/HeadFacing.h"
#include "px/characters/PX_2DFrameFlipping.h"
#include "px/characters/PathSpeed.h"
#include "px/core/FloatSmoother.h"
#include "px/core/RegistersWithStateHandler.h"
#include "px/interaction/CursorIconBase.h"

namespace PX {

class ActionList;
class ActionListAsset;
class AnimEngine;
class Cutscene;
class Paths;
class RuntimeActionList;

class Char : public RegistersWithStateHandler<Char> {
  PX_TYPE(Char, RegistersWithStateHandler<Char>)

 public:
  Char();
  ~Char() override;

  CharState charState = CharState::Idle;
  AnimationEngine animationEngine = AnimationEngine::SpritesEngine;
  // The class of the animation engine when animationEngine is Custom.
  std::string customAnimationClass;

  // Display name and its translation line; displayLineID changes with SetName.
  std::string speechLabel;
  int lineID = -1;
  int displayLineID = -1;
  Color speechColor = Color::White();
  // The picture subtitles show beside the character's lines.
  CursorIconBase portraitIcon;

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

  // --- State during play (not designers' data) ---
  Ref<Paths> ownPath;     // the path pathfinding results are built on: the Paths on this object
  Ref<Paths> activePath;  // the path being followed
  int targetNode = 0;
  int prevNode = 0;
  Ref<Paths> lastPathActivePath;  // a designer path to resume after an interruption
  int lastPathTargetNode = 0;
  int lastPathPrevNode = 0;
  bool isRunning = false;
  float moveSpeed = 0.f;
  Vector3 moveDirection;
  Vector3 lookDirection;  // zero: none
  float turnFloat = 0.f;
  bool pausePath = false;
  float pausePathTime = 0.f;
  Vector3 exactDestination;
  bool isExactLerping = false;
  bool isPlayer = false;
  bool isTalking = false;
  float pathfindUpdateTime = 0.f;  // countdown to recomputing the path; -1: never
  // Head turning: what the head looks at (with an offset from its position) and who asked.
  Ref<Object> headTurnTarget;
  Vector3 headTurnTargetOffset;
  HeadFacing headFacing = HeadFacing::None;

  // --- Movement ---
  void MoveToPoint(Vector3 point, bool run = false, bool usePathfinding = true);
  void MoveAlongPoints(const std::vector<Vector3>& points, bool run, bool allowUpdating = true);
  void SetPath(Paths* path, PathSpeed speed, int startNode = 0, int previousNode = 0);
  void SetPath(Paths* path);
  // Stops following its path (decelerating when it was moving).
  virtual void EndPath();
  // Ends the path only when it is the one being followed.
  void EndPath(Paths* path);
  void StartDecelerating();
  void Halt(bool haltTurning = true);
  // Puts the character there at once and tells its object "OnTeleport".
  void Teleport(Vector3 position, bool recalculateActivePathFind = false);
  void PausePath(float time);
  void PausePath(float time, Cutscene* cutscene, int parameterID = -1);
  void PausePath(float time, const ActionListAsset* asset, int parameterID = -1);
  void ResumeLastPath();
  void ReverseDirection();
  bool IsMovingAlongPath() const;
  bool IsPathfinding() const;
  Paths* GetPath() const;
  int GetTargetNode() const { return targetNode; }
  int GetPreviousNode() const { return prevNode; }
  Vector3 GetTargetPosition(bool wantFinalDestination = false) const;
  float GetMoveSpeed(bool reduceNonFacing = false) const;
  bool IsReversing() const;

  // --- Facing ---
  void SetLookDirection(Vector3 direction, bool isInstant);
  // Faces the angle (degrees about the up axis; 0 up the screen, 90 right) at once.
  void SetRotation(float angle);
  void StopTurning();
  bool IsTurning() const;
  void TurnBeforeWalking();
  bool IsTurningBeforeWalking() const { return isTurningBeforeWalking_; }
  // Degrees between the wanted and the current facing.
  float GetAngleDifference() const;
  // The facing as a direction (x, 0, z) and as an angle in degrees.
  Vector3 TransformForward() const;
  float FacingAngle() const;
  virtual float GetTurnFloat() const { return turnFloat; }

  // --- Head turning ---
  // Turns the head towards the target's position plus the offset (at once when isInstant). A hotspot's
  // turn does not replace a script's.
  virtual void SetHeadTurnTarget(Object* target, Vector3 offset, bool isInstant,
                                 HeadFacing facing = HeadFacing::Manual);
  // Turns the head back to the body's facing; only the turn that facing asked for is cleared.
  void ClearHeadTurnTarget(bool isInstant, HeadFacing facing = HeadFacing::Manual);
  // The head's turn from the body's facing, in radians: x about the up axis (positive as the facing angle
  // grows, clockwise on screen; at most a quarter turn either way), y up and down (always 0 in 2D).
  Vector2 GetHeadTurnAngles() const { return headAngles_; }
  bool IsHeadTurning() const;

  // --- Animation ---
  // Makes the engine "AnimEngine_" + animationEngine (or customAnimationClass) unless it is already so.
  void ResetAnimationEngine();
  AnimEngine* GetAnimEngine() const { return animEngine_.get(); }

  // Lets go of whatever it holds (before it is removed or replaced).
  virtual void ReleaseHeldObjects() {}

  // Frame-loop calls: each frame, after all frame updates, and each physics step.
  virtual void _Update();
  virtual void _LateUpdate() {}
  virtual void _FixedUpdate();

  // The name to translate: speechLabel, or the object's name when that is empty.
  virtual std::string GetTranslatableString() const;
  // The line the name is translated by.
  virtual int GetTranslationID() const { return displayLineID; }
  // The name shown to the player in that language (0: the designers' own): the translation of the
  // display line, or the untranslated name when there is none.
  virtual std::string GetName(int language) const;
  // Gives the character a new display name, translated by newLineID (negative: its own lineID).
  void SetName(const std::string& newName, int newLineID);

  void VisitFields(FieldVisitor& v) override;
  void Created() override;
  void Destroyed() override;

 protected:
  // The steps of the frame update, in order.
  void HeadTurnUpdate();
  // The head's turn towards its target from the body's facing (0 without one).
  float WantedHeadAngle() const;
  void AnimUpdate();
  void SpeedUpdate();
  void PathUpdate();
  void MoveUpdate(float deltaTime);
  virtual void Accelerate();
  void Decelerate();
  void Turn(bool isInstant);
  float GetTargetSpeed() const;
  // Goes on from the node just reached.
  void SetNextNodes(bool justResumedPath = false);
  // Recomputes the pathfinding path to its final destination.
  void RecalculateActivePathfind();
  // True while the state handler is in gameplay.
  static bool IsInGameplay();
  float FrameDeltaTime() const;
  float VerticalReductionFactor() const;
  bool WantsPreciseDestination() const;
  // Each warning once per character.
  void WarnOnce(bool& warned, const std::string& message);

 private:
  std::unique_ptr<AnimEngine> animEngine_;
  float facingAngle_ = 180.f;  // degrees, unwrapped while the angle smoother runs
  FloatSmoother speedSmoother_;
  FloatSmoother turnFloatSmoother_;
  FloatSmoother angleSmoother_;
  FloatSmoother headSmoother_;
  Vector2 headAngles_;
  bool isTurningBeforeWalking_ = false;
  Ref<ActionList> nodeActionList_;
  Ref<RuntimeActionList> nodeAssetList_;
  bool warnedAcceleration_ = false;
  bool warnedTurnSpeed_ = false;
  bool warnedWalkSpeed_ = false;
  bool warnedVerticalReduction_ = false;
  bool warnedBadNode_ = false;
  bool warnedNonFinite_ = false;
};

}  // namespace PX
