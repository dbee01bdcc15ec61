/*
 * Moves, turns and animates a character frame by frame. Head turning, animation, speed, path
 * following and movement run in that order, so the clip reflects the state left by the previous
 * frame while the movement uses the direction the path step has just set. charState ties the steps
 * together: following a path sets Move, ending it starts Decelerate, and the speed step brings it
 * back to Idle. A walk uses either ownPath, whose nodes are rebuilt for each request, or another
 * Paths object, whose progress is remembered for ResumeLastPath. Positions lie in x and y, while
 * facing directions hold the screen's y in their z.
 */
#include "px/characters/Char.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/app/Engine.h"
#include "platform/base/Approx.h"
#include "platform/base/Runtime.h"
#include "platform/world/TypeRegistry.h"
#include "px/characters/AnimEngine.h"
#include "px/characters/NavigationManager.h"
#include "px/characters/Paths.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/RecordKinds.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/scenes/SceneSettings.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/Cutscene.h"
#include "px/scripting/MethodCaller.h"
#include "px/scripting/RuntimeActionList.h"
#include "px/speech/RuntimeLanguages.h"

namespace PX {

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kPi = std::numbers::pi_v<float>;

bool IsFinite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Depth (z) is left out, so a difference in z does not keep a character from arriving.
float PlanarDistance(Vector3 a, Vector3 b) {
  return (Vector2{a.x, a.y} - Vector2{b.x, b.y}).Length();
}

// Brings a difference of angles (radians) into [-pi, pi].
float WrapRadians(float difference) {
  while (difference < -kPi) difference += 2.f * kPi;
  while (difference > kPi) difference -= 2.f * kPi;
  return difference;
}

// The facing angle (degrees, about the up axis) of a direction (x, _, z).
float AngleOf(Vector3 direction) {
  // The arguments are x then z, so 0 degrees points along +z and angles grow towards +x: (1, 0, 0)
  // gives 90 and (0, 0, -1) gives 180.
  return std::atan2(direction.x, direction.z) * kRadToDeg;
}

}  // namespace

Char::Char() : angleSmoother_(FloatSmoother::Ease::EaseOut) {}
Char::~Char() = default;

// --- Names --------------------------------------------------------------------------------------------

std::string Char::GetTranslatableString() const {
  return speechLabel.empty() ? Name() : speechLabel;
}

// Language 0 is the untranslated name and language n reads entry n - 1, so language 2 uses
// translations[1]. A missing manager, a short list or an empty translation falls back to the
// untranslated name.
std::string Char::GetName(int language) const {
  std::string name = GetTranslatableString();
  if (language <= 0 || GetTranslationID() < 0) return name;
  const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
  if (!languages) return name;
  std::vector<std::string> translations = languages->GetTranslations(GetTranslationID());
  const auto index = static_cast<std::size_t>(language - 1);
  if (index >= translations.size() || translations[index].empty()) return name;
  return translations[index];
}

void Char::SetName(const std::string& newName, int newLineID) {
  speechLabel = newName;
  // A negative ID goes back to the character's own lineID rather than leaving the previous
  // override in place.
  displayLineID = newLineID >= 0 ? newLineID : lineID;
}

// --- Life -----------------------------------------------------------------------------------------------

void Char::Created() {
  Super::Created();
  displayLineID = lineID;
  // Looked up once, here; MoveAlongPoints refuses to walk when the object had no Paths component
  // at this point.
  ownPath = GetObject().GetComponent<Paths>();
  ResetAnimationEngine();
}

void Char::Destroyed() {
  // The engine was given this character in Declare, so it goes before the base class finishes its
  // own teardown.
  animEngine_.reset();
  Super::Destroyed();
}

// Makes the engine named by animationEngine, so SpritesEngine becomes "AnimEngine_SpritesEngine".
// Custom uses customAnimationClass unless that is empty. On failure animEngine_ stays null, which
// is why its users test it first.
void Char::ResetAnimationEngine() {
  std::string className = "AnimEngine_" + std::string(Platform::EnumName(animationEngine));
  if (animationEngine == AnimationEngine::Custom && !customAnimationClass.empty())
    className = customAnimationClass;
  // An engine of the right class is kept with its state, and Declare is not run on it again.
  if (animEngine_ && animEngine_->Type().name == className) return;
  std::string error;
  std::unique_ptr<Platform::Reflected> made =
      Platform::Runtime::Current().Types().Create(className, AnimEngine::StaticType(), &error);
  // The cast relies on Create honouring the AnimEngine base type passed to it.
  animEngine_.reset(static_cast<AnimEngine*>(made.release()));
  if (!animEngine_) {
    PXDebug::LogWarning("Could not make the animation engine '" + className + "' for " + Name() +
                        " - it plays no animation.");
    angleSmoother_.SetEase(FloatSmoother::Ease::EaseOut);
    return;
  }
  // Declare sets turningStyle, so it has to run before the easing is chosen from it.
  animEngine_->Declare(*this);
  angleSmoother_.SetEase(animEngine_->turningStyle == TurningStyle::Linear ? FloatSmoother::Ease::Linear
                                                                           : FloatSmoother::Ease::EaseOut);
}

// The conditions reported this way would otherwise be logged every frame. The caller owns the
// flag, so each character warns separately for each kind of problem.
void Char::WarnOnce(bool& warned, const std::string& message) {
  if (warned) return;
  warned = true;
  PXDebug::LogWarning(message);
}

bool Char::IsInGameplay() {
  const StateHandler* handler = KickStarter::stateHandler();
  return handler && handler->IsInGameplay();
}

// Without an active engine the time step is 0, so timers and smoothed values get no time to
// advance.
float Char::FrameDeltaTime() const {
  Platform::Engine* engine = Resources::ActiveEngine();
  return engine ? static_cast<float>(engine->GetClock().DeltaTime()) : 0.f;
}

// The scene's override wins over the project setting; 0.7 applies when there is no settings
// manager.
float Char::VerticalReductionFactor() const {
  if (const SceneSettings* scene = KickStarter::sceneSettings();
      scene && scene->overrideVerticalReductionFactor)
    return scene->verticalReductionFactor;
  const SettingsManager* settings = KickStarter::settingsManager();
  return settings ? settings->verticalReductionFactor : 0.7f;
}

bool Char::WantsPreciseDestination() const {
  const SettingsManager* settings = KickStarter::settingsManager();
  return settings && settings->experimentalAccuracy && settings->destinationAccuracy >= 1.f &&
         !retroPathfinding;
}

// --- The frame update -----------------------------------------------------------------------------------

void Char::_Update() {
  HeadTurnUpdate();
  AnimUpdate();
  SpeedUpdate();
  PathUpdate();
  if (!antiGlideMode) MoveUpdate(FrameDeltaTime());
}

// In antiGlideMode the position changes only on fixed steps where the sprite shows a new frame,
// which ties the movement to the drawn steps. A character without an engine moves on every fixed
// step.
void Char::_FixedUpdate() {
  if (antiGlideMode && (!animEngine_ || animEngine_->FrameChanged()))
    MoveUpdate(static_cast<float>(Platform::Clock::FixedDeltaTime()));
}

void Char::AnimUpdate() {
  if (!animEngine_) return;
  switch (charState) {
    case CharState::Idle:
    case CharState::Decelerate:
      // Turning wins over talking, and talking over idling. The sign of turnFloat picks the side,
      // with exactly 0 counted as a right turn.
      if (IsTurning()) {
        if (turnFloat >= 0.f)
          animEngine_->PlayTurnRight();
        else
          animEngine_->PlayTurnLeft();
      } else if (isTalking) {
        animEngine_->PlayTalk();
      } else {
        animEngine_->PlayIdle();
      }
      break;
    case CharState::Move:
      if (isRunning)
        animEngine_->PlayRun();
      else
        animEngine_->PlayWalk();
      break;
    // No standard clip is started in this state, so one played from elsewhere is not replaced, yet
    // the engine below still advances it.
    case CharState::Custom:
      break;
  }
  animEngine_->PlayVertical();
  animEngine_->Advance(FrameDeltaTime());
}

void Char::SpeedUpdate() {
  switch (charState) {
    case CharState::Idle:
      // Idle clears the speed each frame, so a leftover value cannot make MoveUpdate drift the
      // character along its last moveDirection.
      moveSpeed = 0.f;
      isExactLerping = false;
      break;
    case CharState::Move:
      Accelerate();
      break;
    case CharState::Decelerate:
      Decelerate();
      break;
    case CharState::Custom:
      break;
  }
}

// Speed is measured in multiples of walking speed. With walkSpeedScale 2 and runSpeedScale 5 a run
// targets 2.5, which MoveUpdate multiplies by 2 again to reach 5.
float Char::GetTargetSpeed() const {
  float speed = moveDirection.Length() > 0.f ? 1.f : 0.f;  // the direction is kept normalised
  if (isRunning && walkSpeedScale > 0.f) speed *= runSpeedScale / walkSpeedScale;
  return speed;
}

void Char::Accelerate() {
  moveSpeed = speedSmoother_.Update(moveSpeed, GetTargetSpeed(), acceleration, FrameDeltaTime());
  if (speedSmoother_.BadRate())
    WarnOnce(warnedAcceleration_, Name() + "'s acceleration is not above zero - it changes speed at once.");
}

// Slows the character down and returns it to Idle. The precise variant needs activePath to be
// empty, which EndPath sees to before it starts the deceleration; exactDestination still holds the
// end of the path set last.
void Char::Decelerate() {
  if (WantsPreciseDestination() && !activePath) {
    // Slides onto the exact destination at the walking speed it still has, never past it.
    isExactLerping = true;
    Transform& transform = GetObject().GetTransform();
    const Vector3 position = transform.Position();
    // The floor of 0.1 keeps a nearly stopped character closing in. At moveSpeed 1, walkSpeedScale
    // 2 and a frame of 0.02 seconds the step is 0.04.
    const float step = std::max(moveSpeed, 0.1f) * std::max(walkSpeedScale, 0.f) * FrameDeltaTime();
    const float distance = PlanarDistance(position, exactDestination);
    if (distance <= step || distance < 0.001f) {
      // Only x and y snap to the destination; the character keeps its own depth.
      transform.SetPosition({exactDestination.x, exactDestination.y, position.z});
      moveSpeed = 0.f;
      isExactLerping = false;
      charState = CharState::Idle;
      return;
    }
    const Vector3 towards = (exactDestination - position) / distance;
    transform.SetPosition(position + Vector3{towards.x, towards.y, 0.f} * step);
    return;
  }
  // A deceleration of 0 or less means the acceleration is used for stopping too. Engines that do
  // not turn linearly then stop at three times that rate: an acceleration of 6 becomes 18.
  float rate = deceleration > 0.f ? deceleration : acceleration;
  if (animEngine_ && animEngine_->turningStyle != TurningStyle::Linear) rate *= 3.f;
  moveSpeed = speedSmoother_.Update(moveSpeed, 0.f, rate, FrameDeltaTime());
  if (speedSmoother_.BadRate())
    WarnOnce(warnedAcceleration_, Name() + "'s acceleration is not above zero - it changes speed at once.");
  // The remainder is set to exactly 0 on the change to Idle, so later comparisons with zero hold.
  if (Platform::Approximately(moveSpeed, 0.f)) {
    moveSpeed = 0.f;
    charState = CharState::Idle;
  }
}

// Moves the character by one time step and then turns it. Retro pathfinding heads straight for the
// node at constant speed; otherwise moveSpeed and moveDirection make a velocity. The closing Turn
// runs in all cases, so a character that stands still can also turn.
void Char::MoveUpdate(float deltaTime) {
  Transform& transform = GetObject().GetTransform();
  const Vector3 position = transform.Position();
  Paths* path = activePath.Get();
  // False while paused or when the index is outside the node list, which guards the node lookups
  // below.
  const bool onPath =
      path && !pausePath && targetNode >= 0 && targetNode < static_cast<int>(path->nodes.size());

  // Written as a negated comparison so that NaN is caught as well as zero and negative scales.
  if (!(walkSpeedScale > 0.f)) {
    WarnOnce(warnedWalkSpeed_, Name() + "'s walkSpeedScale is not above zero - it cannot move.");
  } else if (retroPathfinding && onPath && charState == CharState::Move) {
    const Vector3 target = path->nodes[static_cast<std::size_t>(targetNode)];
    const Vector3 offset{target.x - position.x, target.y - position.y, 0.f};
    const float distance = offset.Length();
    // Uses the walk or run scale directly and ignores moveSpeed, so there is no easing in or out
    // in this mode.
    float step = deltaTime * (isRunning ? runSpeedScale : walkSpeedScale) * sortingMapScale;
    const float reduction = VerticalReductionFactor();
    if (distance > 0.f && reduction > 0.f) {
      // d is the vertical share of the direction. With a factor of 0.7, straight up gives 0.7 of
      // the speed, sideways gives all of it, and d = 0.6 gives 0.4 + 0.42 = 0.82.
      const float d = std::abs(offset.y / distance);
      step *= (1.f - d) + d * reduction;
    }
    // A step that would reach the node ends exactly on it. The distance check also avoids dividing
    // by zero when the character already stands there.
    if (distance > 0.f)
      transform.SetPosition(distance <= step ? Vector3{target.x, target.y, position.z}
                                             : position + offset * (step / distance));
  } else if (!Platform::Approximately(moveSpeed, 0.f) && moveDirection.Length() > 0.f) {
    Vector3 velocity = moveDirection.Normalized() * (moveSpeed * walkSpeedScale * sortingMapScale);
    // Walking towards a lower node index than the previous one counts as reversing.
    if (IsReversing()) velocity = velocity * reverseSpeedFactor;
    velocity.z = 0.f;
    const float reduction = VerticalReductionFactor();
    const float length = velocity.Length();
    if (length > 0.f) {
      if (reduction > 0.f) {
        const float d = std::abs(velocity.y / length);
        velocity = velocity * ((1.f - d) + d * reduction);
      } else {
        WarnOnce(warnedVerticalReduction_,
                 "The vertical reduction factor is not above zero - " + Name() + "'s speed is not reduced.");
      }
    }
    Vector3 step = velocity * deltaTime;
    // A fast walker would step past its node and out of the arrival circle, and circle it for ever: the
    // step ends at the node instead.
    if (onPath && charState != CharState::Decelerate) {
      const Vector3 target = path->nodes[static_cast<std::size_t>(targetNode)];
      const float toNode = PlanarDistance(position, target);
      if (step.Length() >= toNode) step = {target.x - position.x, target.y - position.y, 0.f};
    }
    transform.SetPosition(position + step);
  }
  // Not instant, so the facing eases towards lookDirection over several calls.
  Turn(false);
}

// --- Facing ---------------------------------------------------------------------------------------------

Vector3 Char::TransformForward() const {
  const float radians = facingAngle_ / kRadToDeg;
  return {std::sin(radians), 0.f, std::cos(radians)};
}

// Brings the stored angle, which can lie outside one turn during smoothing, into one positive
// turn: -90 becomes 270.
float Char::FacingAngle() const {
  float angle = std::fmod(facingAngle_, 360.f);
  if (angle < 0.f) angle += 360.f;
  return angle;
}

// Sets lookDirection along with the angle; otherwise the next Turn would ease the character back
// to its old direction.
void Char::SetRotation(float angle) {
  if (!std::isfinite(angle)) return;
  facingAngle_ = angle;
  angleSmoother_.Stop();
  const float radians = angle / kRadToDeg;
  lookDirection = {std::sin(radians), 0.f, std::cos(radians)};
}

// Sets the direction to face. An instant call turns now; otherwise the Turn at the end of
// MoveUpdate does it gradually. A zero direction is stored too, and then Turn leaves the facing
// alone.
void Char::SetLookDirection(Vector3 direction, bool isInstant) {
  if (!IsFinite(direction)) return;
  direction.y = 0.f;
  const SettingsManager* settings = KickStarter::settingsManager();
  if (settings && settings->rotationsAffectedByVerticalReduction &&
      settings->movementMethod == MovementMethod::PointAndClick) {
    const float reduction = VerticalReductionFactor();
    // Undoes the vertical squeeze of the screen. With a reduction of 0.7, a direction of (1, 0,
    // 0.7) becomes (1, 0, 1), a facing of 45 degrees.
    if (reduction > 0.f) direction.z /= reduction;
  }
  lookDirection = direction;
  if (isInstant) Turn(true);
}

void Char::StopTurning() {
  // Wanting the current facing makes the angle difference zero, so IsTurning stops reporting a
  // turn.
  lookDirection = TransformForward();
  turnFloat = 0.f;
  angleSmoother_.Stop();
}

// The shorter way round, in degrees from 0 to 180: facing 350 and wanting 10 gives 20, not 340.
float Char::GetAngleDifference() const {
  if (lookDirection.Length() <= 0.f) return 0.f;
  return std::abs(WrapRadians((AngleOf(lookDirection) - facingAngle_) / kRadToDeg)) * kRadToDeg;
}

// Differences below turningAngleThreshold do not count as turning for animation or waiting,
// although Turn still closes them.
bool Char::IsTurning() const {
  return lookDirection.Length() > 0.f && GetAngleDifference() >= turningAngleThreshold;
}

void Char::Turn(bool isInstant) {
  if (lookDirection.Length() <= 0.f) return;
  const float target = AngleOf(lookDirection);
  // A negative turnSpeed means turning at once. Zero goes on to the smoother and is reported
  // through BadRate.
  if (isInstant || turnSpeed < 0.f) {
    turnFloat = 0.f;
    facingAngle_ = target;
    angleSmoother_.Stop();
    return;
  }
  const float dt = FrameDeltaTime();
  // The target is taken on the near side of the current angle, so a turn never goes the long way round
  // across +-180 degrees; the smoother works on the unwrapped angle. The target is the wanted angle plus
  // whole turns, not the current angle plus the difference: that sum's rounding changes from frame to frame
  // and would restart the smoother each time.
  const float difference = WrapRadians((target - facingAngle_) / kRadToDeg);
  // Facing 170 with a target of -170, the difference is 20 and round((170 + 20 + 170) / 360) is 1,
  // so the target becomes 190 and the turn covers 20 degrees instead of 340.
  const float nearTarget =
      target + 360.f * std::round((facingAngle_ + difference * kRadToDeg - target) / 360.f);
  // turnFloat is positive for a turn towards larger angles, and AnimUpdate picks the turning clip
  // by its sign. The aimed value reaches its full size at a difference of 2 radians, about 115
  // degrees.
  turnFloat = turnFloatSmoother_.Update(turnFloat, std::clamp(difference * 0.5f, -1.f, 1.f) * turnSpeed,
                                        turnSpeed, dt);
  facingAngle_ = angleSmoother_.Update(facingAngle_, nearTarget, turnSpeed, dt);
  if (angleSmoother_.BadRate()) {
    WarnOnce(warnedTurnSpeed_, Name() + "'s turnSpeed is zero - it turns at once.");
    turnFloat = 0.f;
  }
  // Once the turn is done the angle is brought back within half a turn of zero, so 190 becomes
  // -170 and whole turns do not pile up.
  if (!angleSmoother_.IsRunning()) facingAngle_ = AngleOf(TransformForward());
}

// --- Head turning ---------------------------------------------------------------------------------------

void Char::SetHeadTurnTarget(Object* target, Vector3 offset, bool isInstant, HeadFacing facing) {
  if (!target || !IsFinite(offset)) return;
  // A hotspot cannot take the head away from a manually set target.
  if (facing == HeadFacing::Hotspot && headFacing == HeadFacing::Manual) return;
  headTurnTarget = target;
  headTurnTargetOffset = offset;
  // Passing None would leave a target that HeadTurnUpdate and ClearHeadTurnTarget treat as absent,
  // so it is stored as Manual.
  headFacing = facing == HeadFacing::None ? HeadFacing::Manual : facing;
  // Raised after the fields are set, so listeners see the new target.
  EventManager::Events().OnSetHeadTurnTarget.Raise(this, target, offset, isInstant);
  if (isInstant) {
    headSmoother_.Stop();
    headAngles_ = {WantedHeadAngle(), 0.f};
    if (animEngine_) animEngine_->TurnHead(headAngles_);
  }
}

void Char::ClearHeadTurnTarget(bool isInstant, HeadFacing facing) {
  // Only the kind of facing that holds the head may release it, so clearing a hotspot leaves a
  // manual target alone.
  if (headFacing != facing || headFacing == HeadFacing::None) return;
  headTurnTarget = {};
  headFacing = HeadFacing::None;
  EventManager::Events().OnClearHeadTurnTarget.Raise(this, isInstant);
  // Without isInstant the head eases back by itself, as WantedHeadAngle returns 0 once the target
  // is gone.
  if (isInstant) {
    headSmoother_.Stop();
    headAngles_ = {};
    if (animEngine_) animEngine_->TurnHead(headAngles_);
  }
}

// Also true after the target is cleared, until the head is straight again.
bool Char::IsHeadTurning() const {
  return headTurnTarget || headAngles_.x != 0.f || headAngles_.y != 0.f;
}

float Char::WantedHeadAngle() const {
  const Object* target = headTurnTarget.Get();
  if (!target) return 0.f;
  const Vector3 from = GetObject().GetTransform().Position();
  const Vector3 to = target->GetTransform().Position() + headTurnTargetOffset;
  // A target at the same x and y has no direction, so the head looks straight ahead.
  if (to.x == from.x && to.y == from.y) return 0.f;
  // A head turns at most a quarter turn from where the body faces.
  const float relative =
      WrapRadians((AngleOf({to.x - from.x, 0.f, to.y - from.y}) - facingAngle_) / kRadToDeg);
  // A target 150 degrees to the side holds the head at 90.
  return std::clamp(relative, -kPi / 2.f, kPi / 2.f);
}

void Char::HeadTurnUpdate() {
  if (headFacing != HeadFacing::None && !headTurnTarget) headFacing = HeadFacing::None;  // target removed
  const float before = headAngles_.x;
  // A rate of 0 or less (or none) turns the head at once.
  const float rate = std::isfinite(headTurnSpeed) ? headTurnSpeed : -1.f;
  headAngles_.x = headSmoother_.Update(headAngles_.x, WantedHeadAngle(), rate, FrameDeltaTime());
  headAngles_.y = 0.f;
  const bool moving = headAngles_.x != before;
  // The angle is relative to the body, so a turning body changes where the head points even while
  // the angle stands still. Engines that need this set updateHeadAlways.
  if (animEngine_ && (moving || animEngine_->updateHeadAlways)) animEngine_->TurnHead(headAngles_);
}

// Faces the target node and, if that takes a visible turn, holds the character in Idle. PathUpdate
// then waits on isTurningBeforeWalking_ until the turn is within the threshold.
void Char::TurnBeforeWalking() {
  Paths* path = activePath.Get();
  if (!path || targetNode < 0 || targetNode >= static_cast<int>(path->nodes.size())) return;
  const Vector3 position = GetObject().GetTransform().Position();
  const Vector3 target = path->nodes[static_cast<std::size_t>(targetNode)];
  SetLookDirection({target.x - position.x, 0.f, target.y - position.y}, false);
  if (turnSpeed == 0.f) {
    WarnOnce(warnedTurnSpeed_, Name() + "'s turnSpeed is zero - it turns at once.");
    // Turning here rather than in the next MoveUpdate means IsTurning below already sees the
    // finished turn.
    Turn(true);
  }
  isTurningBeforeWalking_ = IsTurning();
  if (isTurningBeforeWalking_) charState = CharState::Idle;
}

// --- Paths ----------------------------------------------------------------------------------------------

void Char::MoveToPoint(Vector3 point, bool run, bool usePathfinding) {
  if (!IsFinite(point)) {
    PXDebug::LogError("Cannot move " + Name() + " to a point that is not a finite number.");
    return;
  }
  // Without pathfinding, or without a navigation manager, the route is just the point itself.
  std::vector<Vector3> points{point};
  if (usePathfinding) {
    if (NavigationManager* navigation = KickStarter::navigationManager())
      points = navigation->GetPointsArray(GetObject().GetTransform().Position(), point, this);
  }
  MoveAlongPoints(points, run, true);
}

void Char::MoveAlongPoints(const std::vector<Vector3>& points, bool run, bool allowUpdating) {
  // An empty route changes nothing, so a walk already under way goes on.
  if (points.empty()) return;
  // The points are all checked before the path is touched, so a bad one leaves the current walk
  // intact.
  for (const Vector3& p : points) {
    if (!IsFinite(p)) {
      PXDebug::LogError("Cannot move " + Name() + " along points that are not finite numbers.");
      return;
    }
  }
  Paths* path = ownPath.Get();
  if (!path) {
    PXDebug::LogWarning(Name() + " cannot pathfind without a Paths component");
    return;
  }
  path->BuildNavPath(points);
  if (path->nodes.size() <= 1) {
    // Already there: nothing to walk.
    EndPath();
    return;
  }
  SetPath(path, run ? PathSpeed::Run : PathSpeed::Walk, 0, 0);
  const SettingsManager* settings = KickStarter::settingsManager();
  const float frequency = settings ? settings->pathfindUpdateFrequency : 0.f;
  // Has to follow SetPath, which resets the countdown to 0. A frequency that is negative or not
  // finite becomes 0.
  pathfindUpdateTime = allowUpdating ? std::max(0.f, std::isfinite(frequency) ? frequency : 0.f) : -1.f;
}

void Char::SetPath(Paths* path) {
  if (path) SetPath(path, path->pathSpeed, 0, 0);
}

void Char::SetPath(Paths* path, PathSpeed speed, int startNode, int previousNode) {
  if (!path) return;
  // Setting the path that is already active keeps its pause and its running node list; a different
  // path drops them.
  if (path != activePath.Get()) {
    pausePath = false;
    nodeActionList_ = {};
    nodeAssetList_ = {};
  }
  activePath = path;
  targetNode = startNode;
  prevNode = previousNode;
  warnedBadNode_ = false;
  if (!path->nodes.empty())
    exactDestination = path->pathType == PathType::ReverseOnly ? path->nodes.front() : path->nodes.back();
  isRunning = speed == PathSpeed::Run;
  // PathUpdate does not take a character out of Custom, so the state is released here for the walk
  // to begin.
  if (charState == CharState::Custom) charState = CharState::Idle;
  pathfindUpdateTime = 0.f;
  if (turnBeforeWalking && path->nodes.size() > 1) TurnBeforeWalking();
  EventManager::Events().OnCharacterSetPath.Raise(this, path);
}

void Char::EndPath(Paths* path) {
  if (path && path == activePath.Get()) EndPath();
}

// Ends the walk and lets a moving character slow down. The event is raised while activePath and
// targetNode still describe the walk, and they are cleared afterwards.
void Char::EndPath() {
  StopTurning();
  isTurningBeforeWalking_ = false;
  if (Paths* path = activePath.Get()) {
    EventManager::Events().OnCharacterEndPath.Raise(this, path);
    // Progress on another object's path is kept for ResumeLastPath. The character's own path was
    // built for this one walk, so it is cut down to at most one node.
    if (path != ownPath.Get()) {
      lastPathActivePath = path;
      lastPathTargetNode = targetNode;
      lastPathPrevNode = prevNode;
    } else {
      path->nodes.resize(std::min<std::size_t>(path->nodes.size(), 1));
    }
  }
  activePath = {};
  targetNode = 0;
  pausePath = false;
  pathfindUpdateTime = 0.f;
  if (charState == CharState::Move) StartDecelerating();
}

void Char::StartDecelerating() {
  // Retro pathfinding stops dead, without a Decelerate phase.
  if (retroPathfinding) {
    moveSpeed = 0.f;
    charState = CharState::Idle;
    return;
  }
  charState = CharState::Decelerate;
}

// Stops on the spot: unlike EndPath it raises no event, remembers no path and does not slow down
// first. Without haltTurning a turn in progress is still completed.
void Char::Halt(bool haltTurning) {
  activePath = {};
  targetNode = 0;
  pausePath = false;
  isTurningBeforeWalking_ = false;
  moveSpeed = 0.f;
  if (charState == CharState::Move || charState == CharState::Decelerate) charState = CharState::Idle;
  if (haltTurning) StopTurning();
}

void Char::Teleport(Vector3 position, bool recalculateActivePathFind) {
  if (!IsFinite(position)) {
    PXDebug::LogError("Cannot teleport " + Name() + " to a point that is not a finite number.");
    return;
  }
  GetObject().GetTransform().SetPosition(position);
  // Comes after the move, because the new route is searched from the character's current position.
  if (recalculateActivePathFind && IsPathfinding()) RecalculateActivePathfind();
  // Scripts on the object may listen; an object with none is fine.
  (void)MethodCaller::Call(GetObject(), {}, "OnTeleport", {});
}

// Pauses for a time only. The overloads call this first and then store their list, since the lists
// are cleared here. A negative or non-finite time becomes 0, which lets the next PathUpdate move
// on.
void Char::PausePath(float time) {
  if (!activePath) return;
  pausePath = true;
  pausePathTime = std::isfinite(time) ? std::max(time, 0.f) : 0.f;
  nodeActionList_ = {};
  nodeAssetList_ = {};
  if (charState == CharState::Move) StartDecelerating();
}

// Pauses while the cutscene runs. Once it is stored, PathUpdate waits for the list and ignores the
// time; without a cutscene the plain timed pause remains.
void Char::PausePath(float time, Cutscene* cutscene, int parameterID) {
  PausePath(time);
  if (!cutscene) return;
  if (parameterID >= 0) {
    // The parameter receives this character's object before Interact, so the actions can already
    // use it when they start.
    if (ActionParameter* parameter = cutscene->GetParameter(parameterID))
      parameter->SetValue(&GetObject());
    else
      PXDebug::LogWarning("The node command of " + Name() + "'s path names parameter " +
                          std::to_string(parameterID) + ", which its list does not have - it is ignored.");
  }
  nodeActionList_ = cutscene;
  cutscene->Interact();
}

void Char::PausePath(float time, const ActionListAsset* asset, int parameterID) {
  PausePath(time);
  if (!asset) return;
  std::vector<ActionParameter> values;
  if (parameterID >= 0) {
    if (const ActionParameter* known = asset->GetParameter(parameterID)) {
      // The value is set on a copy, so the shared asset keeps its own parameter.
      values.push_back(*known);
      values.back().SetValue(&GetObject());
    } else {
      PXDebug::LogWarning("The node command of " + Name() + "'s path names parameter " +
                          std::to_string(parameterID) + ", which its list does not have - it is ignored.");
    }
  }
  nodeAssetList_ = values.empty() ? asset->Interact() : asset->Interact(values);
}

// Goes on at the remembered node, with the path's own speed. Does nothing when no such path was
// left or it no longer exists.
void Char::ResumeLastPath() {
  if (Paths* last = lastPathActivePath.Get())
    SetPath(last, last->pathSpeed, lastPathTargetNode, lastPathPrevNode);
}

void Char::ReverseDirection() {
  // Walking from node 2 to 3 becomes walking from 3 to 2, which IsReversing then reports.
  std::swap(targetNode, prevNode);
  if (targetNode < 0) targetNode = 0;
}

bool Char::IsReversing() const {
  return activePath && targetNode < prevNode;
}

bool Char::IsMovingAlongPath() const {
  return activePath && !pausePath;
}

bool Char::IsPathfinding() const {
  return activePath && activePath.Get() == ownPath.Get();
}

Paths* Char::GetPath() const {
  return activePath.Get();
}

// Falls back to the character's own position when there is no usable node, so callers see no
// distance left to cover.
Vector3 Char::GetTargetPosition(bool wantFinalDestination) const {
  const Paths* path = activePath.Get();
  if (!path || path->nodes.empty()) return GetObject().GetTransform().Position();
  if (wantFinalDestination) return path->Destination();
  if (targetNode >= 0 && targetNode < static_cast<int>(path->nodes.size()))
    return path->nodes[static_cast<std::size_t>(targetNode)];
  return GetObject().GetTransform().Position();
}

float Char::GetMoveSpeed(bool reduceNonFacing) const {
  float speed = moveSpeed;
  // Scales by the cosine of the remaining turn: 60 degrees off gives half the speed, 90 or more
  // gives none.
  if (reduceNonFacing && IsTurning()) speed *= std::max(0.f, std::cos(GetAngleDifference() / kRadToDeg));
  return speed;
}

void Char::RecalculateActivePathfind() {
  Paths* path = activePath.Get();
  if (!path || path != ownPath.Get() || path->nodes.size() < 2) return;
  // Read before BuildNavPath replaces the nodes it comes from.
  const Vector3 destination = path->Destination();
  const bool run = isRunning;
  std::vector<Vector3> points{destination};
  if (NavigationManager* navigation = KickStarter::navigationManager())
    points = navigation->GetPointsArray(GetObject().GetTransform().Position(), destination, this);
  // When no route comes back the old one is kept.
  if (points.empty()) return;
  path->BuildNavPath(points);
  targetNode = path->nodes.size() > 1 ? 1 : 0;
  prevNode = 0;
  isRunning = run;
}

// Follows the active path for one frame: it waits out a pause or a first turn, refreshes a
// computed route when due, aims the character at the target node, and on arrival runs the node's
// command or picks the next node. It only sets direction and state; MoveUpdate changes the
// position.
void Char::PathUpdate() {
  Paths* path = activePath.Get();
  if (!path || path->nodes.empty()) return;

  if (pausePath) {
    const bool listRunning = (nodeActionList_ && nodeActionList_->AreActionsRunning()) ||
                             (nodeAssetList_ && nodeAssetList_->AreActionsRunning());
    if (listRunning) return;
    // The countdown applies only when no list was stored. With a list, its end alone finishes the
    // pause.
    if (!nodeActionList_ && !nodeAssetList_) {
      pausePathTime -= FrameDeltaTime();
      if (pausePathTime > 0.f) return;
    }
    SetNextNodes(true);
    return;
  }

  if (targetNode < 0 || targetNode >= static_cast<int>(path->nodes.size())) {
    if (!warnedBadNode_) PXDebug::LogWarning("Invalid node target - cannot update pathfinding on " + Name());
    // SetPath clears this flag, so each newly set path can warn again.
    warnedBadNode_ = true;
    EndPath();
    return;
  }

  if (isTurningBeforeWalking_) {
    if (IsTurning()) return;
    isTurningBeforeWalking_ = false;
  }
  // Custom is left alone, so whatever set it keeps control of the animation and speed.
  if (charState != CharState::Custom) charState = CharState::Move;

  // Only a positive countdown that runs out recomputes the path; 0 and -1 mean never.
  if (pathfindUpdateTime > 0.f && path == ownPath.Get()) {
    pathfindUpdateTime -= FrameDeltaTime();
    if (pathfindUpdateTime <= 0.f) {
      RecalculateActivePathfind();
      const SettingsManager* settings = KickStarter::settingsManager();
      pathfindUpdateTime = settings ? std::max(settings->pathfindUpdateFrequency, 0.f) : 0.f;
      // Read again because the active path may have changed during the recalculation.
      path = activePath.Get();
      if (!path) return;
    }
  }

  const Vector3 position = GetObject().GetTransform().Position();
  const Vector3 target = path->nodes[static_cast<std::size_t>(targetNode)];
  const float dx = target.x - position.x;
  const float dy = target.y - position.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  // Exactly on the node there is no direction to normalise, so the previous one is kept.
  if (distance > 0.f) {
    moveDirection = Vector3{dx / distance, dy / distance, 0.f};
    SetLookDirection({dx, 0.f, dy}, false);
  }

  // Walking the last stretch before a stop lowers the speed and with it the arrival radius.
  if (isRunning && distance > 0.f && distance < runDistanceThreshold && path->WillStopAtNextNode(targetNode))
    isRunning = false;

  const SettingsManager* settings = KickStarter::settingsManager();
  float threshold = settings ? settings->GetDestinationThreshold(0.1f) : 0.3f;
  if (retroPathfinding) {
    threshold = 0.01f;
  } else if (isRunning && walkSpeedScale > 0.f) {
    const float r = runSpeedScale / walkSpeedScale;
    const float dec = deceleration > 0.f ? deceleration : acceleration;
    // Widens the arrival radius for a run, more so when braking is weak. At twice the walking
    // speed, a deceleration of 10 gives -1 / 20 * 10 + 2 = 1.5 times the radius, and 20 or more
    // leaves it unchanged.
    threshold *= (1.f - r) / 20.f * std::clamp(dec, 1.f, 20.f) + r;
  }
  if (distance >= threshold) return;

  EventManager::Events().OnCharacterReachNode.Raise(this, path, targetNode);
  if (activePath.Get() != path) return;  // a listener changed the path
  if (const NodeCommand* command = path->CommandAt(targetNode)) {
    if (command->pausesCharacter) {
      if (path->commandSource == ActionListSource::AssetFile)
        PausePath(path->nodePause, command->actionListAsset.Get(), command->parameterID);
      else
        PausePath(path->nodePause, command->cutscene.Get(), command->parameterID);
      // The next node is chosen only when PathUpdate finds the pause over.
      return;
    }
    // A command that does not pause starts its list and the character walks on. Here a parameter
    // ID the list does not have is skipped without a warning.
    if (path->commandSource == ActionListSource::AssetFile) {
      if (const ActionListAsset* asset = command->actionListAsset.Get()) {
        std::vector<ActionParameter> values;
        if (const ActionParameter* known =
                command->parameterID >= 0 ? asset->GetParameter(command->parameterID) : nullptr) {
          values.push_back(*known);
          values.back().SetValue(&GetObject());
        }
        if (values.empty())
          asset->Interact();
        else
          asset->Interact(values);
      }
    } else if (Cutscene* cutscene = command->cutscene.Get()) {
      if (command->parameterID >= 0) {
        if (ActionParameter* parameter = cutscene->GetParameter(command->parameterID))
          parameter->SetValue(&GetObject());
      }
      cutscene->Interact();
    }
  }
  // Reached when the command did not pause the character or there is none, so the node's own pause
  // still applies.
  if (path->nodePause > 0.f) {
    PausePath(path->nodePause);
    return;
  }
  SetNextNodes();
}

// Clears the pause and advances to the node after the one just reached, or ends the path when
// GetNextNode returns a negative index. Only a resumed path turns on the spot first; nodes passed
// without a pause are walked through.
void Char::SetNextNodes(bool justResumedPath) {
  pausePath = false;
  nodeActionList_ = {};
  nodeAssetList_ = {};
  Paths* path = activePath.Get();
  if (!path) return;
  const bool playerControlled = isPlayer && IsInGameplay();
  const int reached = targetNode;
  const int next = path->GetNextNode(reached, prevNode, playerControlled);
  if (next < 0) {
    EndPath();
    return;
  }
  // The reached node becomes the previous one, which GetNextNode and IsReversing use to tell the
  // direction of travel.
  prevNode = reached;
  targetNode = next;
  // Instead of walking back to the start of the loop, the character jumps there, faces the second
  // node at once and heads for it, as it already stands on the first.
  if (next == 0 && path->pathType == PathType::Loop && path->teleportToStart) {
    Teleport(path->nodes.front());
    if (path->nodes.size() > 1) {
      const Vector3 first = path->nodes[0];
      const Vector3 second = path->nodes[1];
      SetLookDirection({second.x - first.x, 0.f, second.y - first.y}, true);
    }
    prevNode = 0;
    targetNode = path->nodes.size() > 1 ? 1 : 0;
  }
  if (justResumedPath && turnBeforeWalking) TurnBeforeWalking();
}

// Lists the settings only. Walking state such as activePath, targetNode and moveSpeed is not
// visited here. lineID goes through RecordID, which marks it as the ID of a speech line rather
// than a plain number.
void Char::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, animationEngine, customAnimationClass, speechLabel);
  v.RecordID("lineID", lineID, RecordKinds::kSpeechLine);
  PX_FIELDS(v, speechColor, portraitIcon, walkSpeedScale, runSpeedScale, reverseSpeedFactor, turnSpeed,
            acceleration, deceleration, turnBeforeWalking, runDistanceThreshold, antiGlideMode,
            retroPathfinding, turningAngleThreshold, sortingMapScale, spriteChild, idleAnimSprite,
            walkAnimSprite, runAnimSprite, talkAnimSprite, spriteDirection, doDirections, doDiagonals,
            frameFlipping, spriteScale, lockScale, lockDirection, headTurnSpeed);
}

}  // namespace PX
