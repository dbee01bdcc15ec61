/*
 * Steers a character by starting and ending walks, which the Char update then carries out. Each
 * frame runs stepping aside first, then following, then the base update, and the two behaviours
 * share isEvadingPlayer: while it is set, following neither starts nor ends a walk. Following
 * looks at its target at intervals through followUpdateTimer, but the distance limits are checked
 * on each frame. A follow target found in the loaded fields is passed through FollowAssign on the
 * first tick, so it meets the same checks as one given by a call.
 */
#include "px/characters/NPC.h"

#include <cmath>

#include "platform/world/World.h"
#include "px/characters/NavigationManager.h"
#include "px/characters/Paths.h"
#include "px/characters/Player.h"
#include "px/characters/PlayerMovement.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/SettingsManager.h"

namespace PX {

namespace {

constexpr float kEvadeRetrySeconds = 1.f;

// Leaves z out, so depth does not count: (0, 0, 5) and (3, 4, 0) are 5 apart.
float PlanarDistance(Vector3 a, Vector3 b) {
  return (Vector2{a.x, a.y} - Vector2{b.x, b.y}).Length();
}

// False for NaN and infinity as well as for zero and negative numbers.
bool Positive(float value) {
  return std::isfinite(value) && value > 0.f;
}

}  // namespace

// --- Following ------------------------------------------------------------------------------------------

void NPC::FollowAssign(Char* target, bool targetIsPlayer, float frequency, float distance, float distanceMax,
                       bool faceWhenIdle, bool randomDirection) {
  // Set before the checks, so that the first FollowTick does not assign the loaded fields over
  // what this call decided, even when it fails.
  followChecked_ = true;
  if (targetIsPlayer) target = KickStarter::player();
  const char* why = nullptr;
  if (!target)
    why = " cannot follow because no target was set.";
  else if (!Positive(frequency))
    why = " cannot follow because frequency was zero.";
  else if (!Positive(distance))
    why = " cannot follow because distance was zero.";
  else if (!Positive(distanceMax))
    why = " cannot follow because max distance was zero.";
  // A refused call also ends a following that was already under way; only the first failed check
  // is named.
  if (why) {
    PXDebug::LogWarning("NPC " + Name() + why);
    StopFollowing();
    return;
  }
  followTarget = target;
  followTargetIsPlayer = targetIsPlayer;
  followFrequency = frequency;
  followDistance = distance;
  followDistanceMax = distanceMax;
  followFaceWhenIdle = faceWhenIdle;
  followRandomDirection = randomDirection;
  following_ = true;
  followUpdateTimer = 0.f;  // looks where the target is on the next frame
}

void NPC::StopFollowing() {
  following_ = false;
  followTarget = {};
  followTargetIsPlayer = false;
  followUpdateTimer = 0.f;
}

// Ends the walk only if it is a pathfinding one, so another kind of path goes on being followed.
void NPC::FollowStop() {
  StopFollowing();
  if (IsPathfinding()) EndPath();
}

// The player is looked up at each call rather than taken from followTarget, so when another
// character becomes the player, that one is followed from then on.
Char* NPC::GetFollowTarget() const {
  if (followTargetIsPlayer) return KickStarter::player();
  return followTarget.Get();
}

void NPC::FollowTick() {
  if (!followChecked_) {
    // Following written in the designers' data starts as if a script had asked for it.
    followChecked_ = true;
    if (followTarget || followTargetIsPlayer)
      FollowAssign(followTarget.Get(), followTargetIsPlayer, followFrequency, followDistance,
                   followDistanceMax, followFaceWhenIdle, followRandomDirection);
  }
  if (!following_) return;
  Char* target = GetFollowTarget();
  if (!target) {
    // The target was removed: nobody left to follow.
    FollowStop();
    return;
  }
  // The timer is refilled by FollowUpdate, not here, so a call made early by the distance check
  // below also starts a new full interval.
  followUpdateTimer -= FrameDeltaTime();
  if (followUpdateTimer <= 0.f) FollowUpdate();

  const float distance =
      PlanarDistance(GetObject().GetTransform().Position(), target->GetObject().GetTransform().Position());
  // With followDistance 2 and followDistanceMax 5, a walking NPC 6 away looks again and runs, a
  // running one 4 away looks again and walks, and one 1.5 away stops. A random-direction walk is
  // not cut short by nearness, because its goal is a point near the target and not the target
  // itself.
  if (IsPathfinding()) {
    if (distance < followDistance && !isEvadingPlayer && !followRandomDirection) {
      EndPath();
      if (followFaceWhenIdle) FaceFollowTarget();
    } else if (!isEvadingPlayer && isRunning != (distance > followDistanceMax)) {
      // Crossing the far distance either way switches between walking and running at once.
      FollowUpdate();
    }
  } else if (followFaceWhenIdle && charState == CharState::Idle && distance <= followDistance) {
    FaceFollowTarget();
  }
}

void NPC::FollowUpdate() {
  // Refilled ahead of the early returns, so a look that starts no walk also waits a full interval
  // before the next.
  followUpdateTimer = followFrequency;
  Char* target = GetFollowTarget();
  if (!target || isEvadingPlayer) return;
  const Vector3 position = GetObject().GetTransform().Position();
  const Vector3 goal = target->GetObject().GetTransform().Position();
  const float distance = PlanarDistance(position, goal);
  if (!(distance > followDistance)) return;
  if (!ownPath) {
    PXDebug::LogWarning("Cannot move a character with no Paths component");
    return;
  }
  Vector3 destination = goal;
  if (followRandomDirection) {
    if (NavigationManager* navigation = KickStarter::navigationManager())
      destination = navigation->GetPointNear(goal, followDistance, followDistanceMax);
  }
  MoveToPoint(destination, distance > followDistanceMax);
}

// Turns gradually, and does nothing when both stand on the same spot, since a zero look direction
// means none. The difference in y goes into z, as facings are written (x, 0, y).
void NPC::FaceFollowTarget() {
  const Char* target = GetFollowTarget();
  if (!target) return;
  const Vector3 from = GetObject().GetTransform().Position();
  const Vector3 to = target->GetObject().GetTransform().Position();
  if (from.x != to.x || from.y != to.y) SetLookDirection({to.x - from.x, 0.f, to.y - from.y}, false);
}

// --- Stepping aside -------------------------------------------------------------------------------------

void NPC::StepAsideUpdate() {
  if (isEvadingPlayer && !IsPathfinding()) isEvadingPlayer = false;  // the step aside is over
  // Only an idle NPC steps aside; one that is already walking finishes its walk first.
  if (!moveOutOfPlayersWay || charState != CharState::Idle || IsMovingAlongPath()) return;
  const Player* player = KickStarter::player();
  // Keeps a character that is itself the player from stepping away from itself.
  if (!player || player == static_cast<const Char*>(this)) return;
  const Vector3 position = GetObject().GetTransform().Position();
  const Vector3 playerPosition = player->GetObject().GetTransform().Position();
  const float distance = PlanarDistance(position, playerPosition);
  // Once the player is far enough away, the wait is dropped, so the next approach is answered at
  // once.
  if (!(distance < minPlayerDistance)) {
    evadeRetryTimer_ = 0.f;
    return;
  }
  if (evadeRetryTimer_ > 0.f) {
    evadeRetryTimer_ -= FrameDeltaTime();
    return;
  }
  // Away from the player (standing on the same spot: away along the NPC's facing), then each side.
  Vector2 away{position.x - playerPosition.x, position.y - playerPosition.y};
  if (away.Length() > 0.f) {
    away = away / away.Length();
  } else {
    const Vector3 forward = TransformForward();
    away = {forward.x, forward.z};
  }
  // With the player at (0, 0) and the NPC at (0.4, 0), away is (1, 0) and the sides are (0, 1) and
  // (0, -1).
  const Vector2 sides[] = {away, {-away.y, away.x}, {away.y, -away.x}};
  for (const Vector2 side : sides) {
    // The step is measured from the NPC, not from the player: in that example, with
    // minPlayerDistance 1, stepping away ends at (1.4, 0).
    const Vector3 candidate{position.x + side.x * minPlayerDistance, position.y + side.y * minPlayerDistance,
                            position.z};
    if (!PlayerMovement::CanWalkStraight(*this, candidate)) continue;
    MoveAlongPoints({candidate}, false, false);
    // If no walk came of the call, the next side is tried.
    if (!IsPathfinding()) continue;
    isEvadingPlayer = true;
    // Puts off the next look at the follow target, so that a short step aside is not undone
    // straight away.
    followUpdateTimer = followFrequency;
    return;
  }
  // No side could be walked to; the wait spares repeating the walkable-area tests on each frame
  // while the player stays close.
  evadeRetryTimer_ = kEvadeRetrySeconds;
}

// --- Turning on and off ---------------------------------------------------------------------------------

void NPC::SetLayer(const std::string& layer) {
  // A negative index leaves the object on the layer it had.
  const int index = GetObject().GetWorld().DefineLayer(layer);
  if (index < 0) {
    PXDebug::LogWarning("Cannot put " + Name() + " on layer '" + layer + "' - no layer is free.");
    return;
  }
  GetObject().SetLayer(index);
}

void NPC::TurnOn() {
  SetLayer(LayerOn);
}

void NPC::TurnOff() {
  SetLayer(LayerOff);
}

// --- Hiding ---------------------------------------------------------------------------------------------

void NPC::HideFromView(const Player* player) {
  const Vector3 position = GetObject().GetTransform().Position();
  if (player) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const float samePlace = settings ? settings->GetDestinationThreshold(0.1f) : 0.3f;
    if (!(PlanarDistance(position, player->GetObject().GetTransform().Position()) < samePlace)) return;
  }
  // Following has to end before the move, or the next frame's FollowTick would see the target far
  // away and set the NPC walking back.
  StopFollowing();
  isEvadingPlayer = false;
  evadeRetryTimer_ = 0.f;
  if (GetPath()) EndPath();
  Halt();  // no slowing down on the way out of sight
  // Only y changes: an NPC at y = 3 goes to y = -9997.
  Teleport({position.x, position.y - kHiddenDrop, position.z});
}

// --- The frame update -----------------------------------------------------------------------------------

void NPC::_Update() {
  StepAsideUpdate();
  FollowTick();
  Char::_Update();
}

// The target goes in by name, since a pointer's value would differ between runs; when nobody is
// followed, an empty name is added in its place.
void NPC::HashFollowState(Platform::StateHasher& h) const {
  h.Add(following_);
  const Char* target = following_ ? GetFollowTarget() : nullptr;
  h.Add(target ? std::string_view(target->GetObject().Name()) : std::string_view());
  h.Add(followUpdateTimer);
  h.Add(isEvadingPlayer);
  h.Add(evadeRetryTimer_);
}

// The running state (following_, the timers, isEvadingPlayer) is not visited, only the settings it
// grows from.
void NPC::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, moveOutOfPlayersWay, minPlayerDistance, followTarget, followTargetIsPlayer, followFrequency,
            followDistance, followDistanceMax, followFaceWhenIdle, followRandomDirection, LayerOn, LayerOff);
}

}  // namespace PX
