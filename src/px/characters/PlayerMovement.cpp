#include "px/characters/PlayerMovement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/physics2d/AreaTests.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/world/World.h"
#include "px/camera/MainCamera.h"
#include "px/characters/NavigationManager.h"
#include "px/characters/NavigationMesh.h"
#include "px/characters/Paths.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/events/EventManager.h"
#include "px/interaction/PlayerCursor.h"
#include "px/interaction/PlayerInput.h"
#include "px/interaction/PlayerInteraction.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"
#include "px/scenes/SceneSettings.h"

namespace PX {

bool PlayerMovement::IsOnWalkableArea(Vector2 point) {
  const SceneSettings* scene = KickStarter::sceneSettings();
  NavigationMesh* mesh = scene ? scene->navMesh.Get() : nullptr;
  if (!mesh) return false;
  for (const Ref<Platform::PolygonCollider2D>& polygon : mesh->PolygonCollider2Ds())
    if (polygon && Platform::AreaContainsPoint(*polygon, point)) return true;
  return false;
}

void PlayerMovement::UpdatePlayerMovement() {
  const SettingsManager* settings = KickStarter::settingsManager();
  if (!settings) return;
  switch (settings->movementMethod) {
    case MovementMethod::PointAndClick:
      PointControlPlayer();
      break;
    case MovementMethod::Direct:
      DirectControlPlayer();
      break;
    case MovementMethod::Drag:
      DragControlPlayer();
      break;
    case MovementMethod::StraightToCursor:
      StraightToCursorControlPlayer();
      break;
    case MovementMethod::FirstPerson:
    case MovementMethod::None:
      break;
  }
}

void PlayerMovement::PointControlPlayer() {
  const PlayerInput* input = KickStarter::playerInput();
  Platform::Engine* engine = Resources::ActiveEngine();
  const SettingsManager* settings = KickStarter::settingsManager();
  if (!input || !engine || !settings) return;
  // A locked cursor points at nothing; one off the screen at nothing the camera shows.
  if (input->IsCursorLocked() || !input->IsMouseOnScreen()) return;
  if (input->AllDirectionsLocked()) {
    // Locked in place: a player still moving with no path left slows to a stop.
    if (Player* player = KickStarter::player();
        player && !player->GetPath() && player->charState == CharState::Move)
      player->StartDecelerating();
    return;
  }
  const MouseState state = input->GetMouseState();
  if (state != MouseState::SingleClick && state != MouseState::DoubleClick) return;
  if (settings->doubleClickMovement == DoubleClickMovement::RequiredToWalk &&
      state == MouseState::SingleClick)
    return;
  if (!IsFreeToWalk(*settings)) return;
  const bool run = state == MouseState::DoubleClick &&
                   settings->doubleClickMovement == DoubleClickMovement::MakesPlayerRun;
  if (settings->interactionMethod == PX_InteractionMethod::ChooseHotspotThenInteraction)
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->CloseInteractionMenus();
  MainCamera* main = KickStarter::mainCamera();
  Platform::Camera* camera = main ? main->GetObject().GetComponent<Platform::Camera>() : nullptr;
  if (!camera) return;
  const Platform::PixelSize screen = engine->ScreenSize();
  // The cursor as player input read it (through its delegates; a dragged or controller cursor).
  const Vector2 cursor = input->GetMousePosition();
  auto test = [&](Vector2 screenPoint) {
    const Vector2 world = camera->ScreenToWorldPoint(screenPoint, screen);
    if (!IsOnWalkableArea(world)) return false;
    ProcessHit({world.x, world.y, 0.f}, run);
    return true;
  };
  if (test(cursor)) return;
  // Nearby points, nearest first: above, below, left, right, then the diagonals (screen y grows upwards).
  const float h = static_cast<float>(screen.height);
  const float range = settings->walkableClickRange * h;
  if (!(range > 1.f)) return;
  const bool radial = settings->navMeshSearchDirection == NavMeshSearchDirection::RadiallyOutwardsFromCursor;
  for (int k = 0;; ++k) {
    const float r = 1.f + static_cast<float>(k) * h / 100.f;
    if (!(r < range)) break;
    std::vector<Vector2> around{{cursor.x, cursor.y + r}};
    if (radial) around.push_back({cursor.x, cursor.y - r});
    for (Vector2 p : {Vector2{cursor.x - r, cursor.y}, Vector2{cursor.x + r, cursor.y},
                      Vector2{cursor.x - r, cursor.y - r}, Vector2{cursor.x + r, cursor.y - r},
                      Vector2{cursor.x - r, cursor.y + r}, Vector2{cursor.x + r, cursor.y + r}})
      around.push_back(p);
    for (Vector2 p : around) {
      const bool offScreen = p.x < 0.f || p.y < 0.f || p.x > static_cast<float>(screen.width) || p.y > h;
      if (offScreen && settings->ignoreOffScreenNavMesh) continue;
      if (test(p)) return;
    }
  }
}

// A tap walks only when nothing else takes it: no menu under it or open for interactions, no hotspot
// selected (a first tap on a hotspot only selects it), no interaction icon chosen, no item in hand that
// holds the player still.
bool PlayerMovement::IsFreeToWalk(const SettingsManager& settings) {
  const PlayerMenus* menus = KickStarter::playerMenus();
  if (menus && (menus->IsInteractionMenuOn() || menus->IsMouseOverMenu())) return false;
  const PlayerInteraction* interaction = KickStarter::playerInteraction();
  if (interaction && interaction->GetActiveHotspot()) return false;
  // An item in hand keeps the player still when the settings say so.
  const RuntimeInventory* inventory = KickStarter::runtimeInventory();
  if (!settings.canMoveWhenActive && settings.inventoryDisableLeft && inventory && inventory->SelectedItem())
    return false;
  PlayerCursor* cursor = KickStarter::playerCursor();
  if (!cursor || cursor->GetSelectedCursor() < 0) return true;
  if (settings.interactionMethod == PX_InteractionMethod::ChooseInteractionThenHotspot &&
      settings.autoCycleWhenInteract)
    cursor->ResetSelectedCursor();
  return false;
}

bool PlayerMovement::ProcessHit(Vector3 point, bool run) {
  Player* player = KickStarter::player();
  const SettingsManager* settings = KickStarter::settingsManager();
  if (!player || !settings) return false;
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
  const Vector3 position = player->GetObject().GetTransform().Position();
  const float distance = Vector2::Distance({position.x, position.y}, {point.x, point.y});
  if (distance < settings->GetDestinationThreshold(0.1f)) return true;
  if (run && distance < player->runDistanceThreshold) run = false;
  std::vector<Vector3> path{point};
  if (NavigationManager* navigation = KickStarter::navigationManager())
    path = navigation->GetPointsArray(position, point, player);
  if (path.empty()) return true;
  if (PlayerInteraction* interaction = KickStarter::playerInteraction();
      interaction && interaction->GetHotspotMovingTo())
    interaction->StopMovingToHotspot();
  EventManager::Events().OnPointAndClick.Raise(path, run);
  player->MoveAlongPoints(path, run, true);
  if (!run)
    ShowClick(settings->clickMarkerPosition == ClickMarkerPosition::PlayerDestination ? path.back() : point);
  return true;
}

void PlayerMovement::ShowClick(Vector3 point) {
  const SettingsManager* settings = KickStarter::settingsManager();
  if (!settings || settings->clickPrefab.empty()) return;
  if (Object* shown = clickPrefabInstance.Get()) shown->GetWorld().Destroy(*shown);
  Object* marker = Resources::Instantiate(settings->clickPrefab);
  if (!marker) return;
  marker->GetTransform().SetPosition(point);
  clickPrefabInstance = marker;
}

// --- Direct control: keys, drags and the held cursor ---------------------------------------------------

namespace {

// How far ahead of the player a controlled walk heads each frame: beyond the arrival threshold, so the
// player never arrives while the input is held, and short, so it turns at once with the input. It is
// also taken beyond the player's run threshold, inside which running turns into walking.
constexpr float kControlledLookAhead = 1.f;

float LookAhead(const Char& character) {
  return kControlledLookAhead + std::max(character.runDistanceThreshold, 0.f);
}

}  // namespace

bool PlayerMovement::CanWalkStraight(Char& character, Vector3 point) {
  const SceneSettings* scene = KickStarter::sceneSettings();
  if (!scene || !scene->navMesh) return true;  // no walkable area: the whole plane is open
  if (!IsOnWalkableArea({point.x, point.y})) return false;
  NavigationManager* navigation = KickStarter::navigationManager();
  if (!navigation) return true;
  // A clear line is a path of the target alone.
  const std::vector<Vector3> path =
      navigation->GetPointsArray(character.GetObject().GetTransform().Position(), point, &character);
  return path.size() == 1 && Vector2::Distance({path.front().x, path.front().y}, {point.x, point.y}) < 0.001f;
}

bool PlayerMovement::ControlledRun(const PlayerInput& input, const Player& player) {
  const bool run = input.IsPlayerControlledRunning();
  return input.runLock == PlayerMoveLock::Free && player.toggleRun ? !run : run;
}

Vector2 PlayerMovement::WithinLocks(const PlayerInput& input, Vector2 direction) {
  if ((direction.x > 0.f && input.isRightLocked) || (direction.x < 0.f && input.isLeftLocked))
    direction.x = 0.f;
  if ((direction.y > 0.f && input.isUpLocked) || (direction.y < 0.f && input.isDownLocked)) direction.y = 0.f;
  return direction;
}

bool PlayerMovement::IsControlledWalk(const Player& player) const {
  const Paths* path = player.GetPath();
  return player.IsPathfinding() && path->nodes.size() == 2 && path->nodes[1] == controlledTarget_;
}

void PlayerMovement::StopControlledWalk(Player& player) {
  if (!controlledWalk_) return;
  controlledWalk_ = false;
  // A stop, not a slow-down: sliding on could carry the player off the walkable area. A walk something
  // else has set since (a script, a hotspot) is left alone.
  if (IsControlledWalk(player)) player.Halt(false);
}

void PlayerMovement::WalkPlayerTowards(Player& player, Vector2 direction, float maxDistance, bool run) {
  const SettingsManager* settings = KickStarter::settingsManager();
  const float length = direction.Length();
  if (!settings || !(length > 0.f) || !std::isfinite(length)) {
    StopControlledWalk(player);
    return;
  }
  direction = direction / length;
  const Vector3 position = player.GetObject().GetTransform().Position();
  auto pointAt = [&](float distance) {
    return Vector3{position.x + direction.x * distance, position.y + direction.y * distance, position.z};
  };
  float reach = std::min(maxDistance, LookAhead(player));
  if (!CanWalkStraight(player, pointAt(reach))) {
    // The farthest clear point along the way, found by halving.
    float clear = 0.f;
    float blocked = reach;
    for (int i = 0; i < 8; ++i) {
      const float middle = 0.5f * (clear + blocked);
      (CanWalkStraight(player, pointAt(middle)) ? clear : blocked) = middle;
    }
    reach = clear;
  }
  if (reach < settings->GetDestinationThreshold(0.1f)) {
    StopControlledWalk(player);  // at the edge, or already there
    return;
  }
  const Vector3 target = pointAt(reach);
  if (controlledWalk_ && IsControlledWalk(player) && player.targetNode == 1) {
    // Under way: the walk's end moves with the input, without starting a new path each frame.
    player.GetPath()->nodes[1] = target;
    player.exactDestination = target;
    player.isRunning = run;
    controlledTarget_ = target;
    return;
  }
  player.MoveAlongPoints({target}, run, false);
  controlledWalk_ = player.IsPathfinding();
  controlledTarget_ = target;
  if (controlledWalk_ && player.targetNode == 0) {
    // It stands on node 0 already: it heads for the point from the first frame.
    player.targetNode = 1;
    player.prevNode = 0;
  }
}

void PlayerMovement::DirectControlPlayer() {
  const PlayerInput* input = KickStarter::playerInput();
  Player* player = KickStarter::player();
  if (!input || !player || (player->lockedPath && player->IsMovingAlongPath())) return;
  const Vector2 keys = input->GetMoveKeys();  // the input has taken out what the locks forbid
  if (keys.Length() < 0.05f) {
    StopControlledWalk(*player);
    return;
  }
  WalkPlayerTowards(*player, keys, LookAhead(*player), ControlledRun(*input, *player));
}

void PlayerMovement::DragControlPlayer() {
  const PlayerInput* input = KickStarter::playerInput();
  const SettingsManager* settings = KickStarter::settingsManager();
  Player* player = KickStarter::player();
  if (!input || !settings || !player || (player->lockedPath && player->IsMovingAlongPath())) return;
  if (input->GetDragState() != DragState::Player || !(input->dragSpeed > settings->dragWalkThreshold)) {
    StopControlledWalk(*player);
    return;
  }
  // The drag is measured from the top left, so down the screen is positive.
  const Vector2 drag = input->GetDragVector();
  bool run = input->dragSpeed > settings->dragRunThreshold;
  if (input->runLock == PlayerMoveLock::AlwaysWalk) run = false;
  if (input->runLock == PlayerMoveLock::AlwaysRun) run = true;
  WalkPlayerTowards(*player, WithinLocks(*input, {drag.x, -drag.y}), LookAhead(*player), run);
}

void PlayerMovement::StraightToCursorControlPlayer() {
  const PlayerInput* input = KickStarter::playerInput();
  Player* player = KickStarter::player();
  Platform::Engine* engine = Resources::ActiveEngine();
  MainCamera* main = KickStarter::mainCamera();
  Platform::Camera* camera = main ? main->GetObject().GetComponent<Platform::Camera>() : nullptr;
  if (!input || !player || !engine || !camera || (player->lockedPath && player->IsMovingAlongPath())) return;
  if (input->GetMouseState() != MouseState::HeldDown || input->GetDragState() != DragState::Player) {
    StopControlledWalk(*player);
    return;
  }
  const Vector2 cursor = camera->ScreenToWorldPoint(input->GetMousePosition(), engine->ScreenSize());
  const Vector3 position = player->GetObject().GetTransform().Position();
  const Vector2 towards = WithinLocks(*input, {cursor.x - position.x, cursor.y - position.y});
  // Off the walkable area, the walk ends at its edge.
  WalkPlayerTowards(*player, towards, towards.Length(), ControlledRun(*input, *player));
}

}  // namespace PX
