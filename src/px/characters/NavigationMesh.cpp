/*
 * Keeps a walkable area's polygons, a copy of the paths drawn in them, and the list of holes. The
 * engine cuts holes into the live colliders, so the copy is what it restores them from. Adding or
 * removing a hole changes the list and then has the current engine redo the cuts, while turning
 * the area on or off moves its object between layers.
 */
#include "px/characters/NavigationMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/world/World.h"
#include "px/characters/NavigationEngine.h"
#include "px/characters/NavigationManager.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/SettingsManager.h"

namespace PX {

using Platform::PolygonCollider2D;

void NavigationMesh::FindColliders() {
  // Must run once only: a second pass could read paths with holes already cut into them and keep
  // those as the drawn ones.
  if (found_) return;
  found_ = true;
  for (PolygonCollider2D* polygon : GetObject().GetComponents<PolygonCollider2D>()) {
    polygons_.emplace_back(polygon);
    ownPaths_.push_back(polygon->Paths());
  }
}

const std::vector<Ref<PolygonCollider2D>>& NavigationMesh::PolygonCollider2Ds() {
  FindColliders();
  return polygons_;
}

const std::vector<std::vector<std::vector<Vector2>>>& NavigationMesh::OwnPaths() {
  FindColliders();
  return ownPaths_;
}

void NavigationMesh::AddHole(PolygonCollider2D* hole) {
  if (!hole) return;
  // A hole already listed returns early, without a reset or a warning.
  for (const Ref<PolygonCollider2D>& known : polygonColliderHoles)
    if (known.Get() == hole) return;
  polygonColliderHoles.emplace_back(hole);
  ResetHoles();
  // Saving holes comes with the scene's remember components.
  PXDebug::LogWarning("Changes to " + Name() +
                      "'s holes will not be saved because it has no RememberNavMesh2D script");
}

void NavigationMesh::RemoveHole(PolygonCollider2D* hole) {
  auto it = std::find_if(polygonColliderHoles.begin(), polygonColliderHoles.end(),
                         [&](const Ref<PolygonCollider2D>& known) { return known.Get() == hole; });
  if (it == polygonColliderHoles.end()) return;
  polygonColliderHoles.erase(it);
  // The reset starts from the drawn paths, so a hole no longer listed closes by itself.
  ResetHoles();
}

void NavigationMesh::ResetHoles() {
  NavigationManager* navigation = KickStarter::navigationManager();
  // Without an engine the list alone changes; the cuts follow when an engine is reset or turned on
  // with this mesh.
  if (navigation && navigation->navigationEngine()) navigation->navigationEngine()->ResetHoles(this);
}

void NavigationMesh::TurnOn() {
  const SettingsManager* settings = KickStarter::settingsManager();
  const std::string layer = settings ? settings->navMeshLayer : "NavMesh";
  const int index = GetObject().GetWorld().DefineLayer(layer);
  if (index < 0)
    PXDebug::LogError("Cannot find the layer '" + layer +
                      "' - please define it in the engine's layer settings.");
  else
    GetObject().SetLayer(index);
  if (PolygonCollider2Ds().empty())
    PXDebug::LogWarning("A 2D Collider component must be attached to " + Name() +
                        " for pathfinding to work - please attach one.");
  // Comes after the layer change because the polygon engine reads this object's layer to find the
  // other colliders that count as walkable.
  NavigationManager* navigation = KickStarter::navigationManager();
  if (navigation && navigation->navigationEngine()) navigation->navigationEngine()->TurnOn(this);
}

void NavigationMesh::TurnOff() {
  const SettingsManager* settings = KickStarter::settingsManager();
  const std::string layer = settings ? settings->deactivatedLayer : "Ignore Raycast";
  const int index = GetObject().GetWorld().DefineLayer(layer);
  if (index >= 0) GetObject().SetLayer(index);
}

void NavigationMesh::VisitFields(FieldVisitor& v) {
  // The found polygons and their drawn paths aren't visited, as FindColliders fills them on first
  // use.
  Super::VisitFields(v);
  PX_FIELDS(v, polygonColliderHoles, characterEvasion, characterEvasionPoints, characterEvasionYScale,
            accuracy);
}

}  // namespace PX
