#include "px/characters/PlayerMovement.h"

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
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/events/EventManager.h"
#include "px/interaction/PlayerCursor.h"
#include "px/interaction/PlayerInput.h"
#include "px/interaction/PlayerInteraction.h"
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
  if (settings && settings->movementMethod == MovementMethod::PointAndClick) PointControlPlayer();
}

void PlayerMovement::PointControlPlayer() {
  const PlayerInput* input = KickStarter::playerInput();
  Platform::Engine* engine = Resources::ActiveEngine();
  const SettingsManager* settings = KickStarter::settingsManager();
  if (!input || !engine || !settings) return;
  const MouseState state = input->GetMouseState();
  if (state != MouseState::SingleClick && state != MouseState::DoubleClick) return;
  if (settings->doubleClickMovement == DoubleClickMovement::RequiredToWalk &&
      state == MouseState::SingleClick)
    return;
  if (!IsFreeToWalk(*settings)) return;
  const bool run = state == MouseState::DoubleClick &&
                   settings->doubleClickMovement == DoubleClickMovement::MakesPlayerRun;
  MainCamera* main = KickStarter::mainCamera();
  Platform::Camera* camera = main ? main->GetObject().GetComponent<Platform::Camera>() : nullptr;
  if (!camera) return;
  const Platform::PixelSize screen = engine->ScreenSize();
  const Vector2 cursor = engine->Input().MousePosition();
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
// selected (a first tap on a hotspot only selects it), no interaction icon chosen.
bool PlayerMovement::IsFreeToWalk(const SettingsManager& settings) {
  const PlayerMenus* menus = KickStarter::playerMenus();
  if (menus && (menus->IsInteractionMenuOn() || menus->IsMouseOverMenu())) return false;
  const PlayerInteraction* interaction = KickStarter::playerInteraction();
  if (interaction && interaction->GetActiveHotspot()) return false;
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

}  // namespace PX
