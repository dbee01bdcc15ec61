/*
 * Answers path and nearby-point queries on 2D walkable polygons by editing the colliders
 * themselves. ResetHoles restores the drawn paths and cuts the mesh's holes into the first
 * polygon, AddCharHoles appends characters' outlines after them, and RebuildPathfinder copies the
 * resulting world areas into navigator_, which the queries read. A change to the paths therefore
 * reaches the queries only after a rebuild. With character evasion on, a path query on the mesh
 * repeats this whole sequence first; otherwise it uses the areas of the last reset.
 */
#include "px/characters/NavigationEngine_PolygonCollider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/app/Engine.h"
#include "platform/base/Approx.h"
#include "platform/base/NumberText.h"
#include "platform/base/Runtime.h"
#include "platform/physics2d/AreaTests.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/time/Rng.h"
#include "platform/world/World.h"
#include "px/characters/Char.h"
#include "px/characters/NPC.h"
#include "px/characters/NavigationMesh.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/scenes/SceneSettings.h"

namespace PX {

using Platform::CircleCollider2D;
using Platform::Collider2D;
using Platform::PolygonCollider2D;

namespace {

struct NavigationFallbackRng {
  Platform::Rng rng{0};
};

// Uses the active engine's generator, so that draws here share its sequence; without an engine,
// one held by the runtime stands in.
Platform::Rng& NavigationRng() {
  if (Platform::Engine* engine = Resources::ActiveEngine()) return engine->GetRng();
  return Platform::Runtime::Current().State<NavigationFallbackRng>().rng;
}

std::string Describe(Vector2 p) {
  return "(" + Platform::FormatFloat(p.x) + ", " + Platform::FormatFloat(p.y) + ")";
}

std::string Describe(Vector3 p) {
  return "(" + Platform::FormatFloat(p.x) + ", " + Platform::FormatFloat(p.y) + ", " +
         Platform::FormatFloat(p.z) + ")";
}

bool IsFinite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// World points into the polygon's own path space (its object's full inverse transform, then its offset);
// false when the object's scale is zero on x or y, which no inverse undoes.
bool ToPathSpace(const PolygonCollider2D& polygon, const std::vector<Vector2>& world,
                 std::vector<Vector2>& out) {
  const Transform& transform = polygon.GetObject().GetTransform();
  const Vector3 scale = transform.LossyScale();
  if (scale.x == 0.f || scale.y == 0.f) return false;
  out.clear();
  // For an unrotated object at (5, 0) with scale 2 and a polygon offset of (1, 0), world (9, 0)
  // becomes local (2, 0) and then path point (1, 0).
  for (Vector2 p : world) {
    const Vector3 local = transform.InverseTransformPoint({p.x, p.y, 0.f});
    out.push_back(Vector2{local.x, local.y} - polygon.Offset());
  }
  return true;
}

}  // namespace

void NavigationEngine_PolygonCollider::OnReset(NavigationMesh* navMesh) {
  is2D = true;
  // Stored even when null: GetPointsArray then falls back to the base engine's path, the target
  // alone.
  mesh_ = navMesh;
  if (!navMesh) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->movementMethod == MovementMethod::PointAndClick)
      PXDebug::LogWarning("Could not initialise NavMesh - was one set as the Default in the Scene Manager?");
    return;
  }
  ResetHoles(navMesh);
  const auto& polygons = navMesh->PolygonCollider2Ds();
  if (navMesh->characterEvasion != CharacterEvasion::None && polygons.size() > 1)
    PXDebug::LogWarning(
        "Character evasion cannot occur for multiple PolygonColliders - only the first on the active NavMesh "
        "will be "
        "affected.");
  for (const Ref<PolygonCollider2D>& polygon : polygons) {
    if (!polygon) continue;
    if (!polygon->isTrigger)
      PXDebug::LogWarning("The PolygonCollider2D on " + navMesh->Name() + " is not a Trigger.");
    if (polygon->Offset() != Vector2{})
      PXDebug::LogWarning(
          "The PolygonCollider2D on " + navMesh->Name() +
          " has a non-zero Offset - this can cause pathfinding errors. Clear this offset and adjust "
          "the GameObject's position if necessary.");
  }
}

void NavigationEngine_PolygonCollider::TurnOn(NavigationMesh* navMesh) {
  if (!navMesh) return;
  mesh_ = navMesh;
  ResetHoles(navMesh);
}

// Starts from the drawn paths each time, so repeated calls don't pile up holes. Pass rebuild as
// false only when the caller adds more paths and rebuilds itself, as AddCharHoles does; until then
// navigator_ still holds the old areas.
void NavigationEngine_PolygonCollider::ResetHoles(NavigationMesh* navMesh, bool rebuild) {
  if (!navMesh) return;
  // Accuracy 0 gives a radius of 0.1, 0.5 gives 0.06 and 1 gives 0.02. NaN has to be caught first
  // because clamp would pass it through.
  const float accuracy = std::isfinite(navMesh->accuracy) ? std::clamp(navMesh->accuracy, 0.f, 1.f) : 1.f;
  searchRadius = 0.1f - 0.08f * accuracy;
  const auto& polygons = navMesh->PolygonCollider2Ds();
  const auto& ownPaths = navMesh->OwnPaths();
  // Each polygon gets back the paths drawn in it (outline and its own holes), not the outline alone.
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    // ownPaths runs parallel to polygons, as FindColliders fills both in one loop. A polygon that
    // is gone is skipped but keeps its index, so the others still get their own paths back.
    PolygonCollider2D* polygon = polygons[i].Get();
    if (!polygon) continue;
    polygon->SetPathCount(0);
    for (std::size_t p = 0; p < ownPaths[i].size(); ++p)
      polygon->SetPath(static_cast<int>(p), ownPaths[i][p]);
  }
  PolygonCollider2D* first = polygons.empty() ? nullptr : polygons.front().Get();
  if (first) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const std::string deactivated = settings ? settings->deactivatedLayer : "Ignore Raycast";
    for (const Ref<PolygonCollider2D>& holeRef : navMesh->polygonColliderHoles) {
      PolygonCollider2D* hole = holeRef.Get();
      if (!hole) continue;
      // Only the hole's first path is cut out; further paths in it are ignored. The points go
      // through world space because the hole and the walkable polygon can have different
      // transforms.
      const Platform::ColliderArea& area = hole->WorldArea();
      if (area.kind != Platform::ColliderArea::Kind::Paths) continue;
      std::vector<Vector2> local;
      if (!ToPathSpace(*first, area.paths.front(), local)) {
        PXDebug::LogError("Cannot cut the hole " + hole->GetObject().Name() + " into " + navMesh->Name() +
                          " because its scale is zero.");
        continue;
      }
      // An index equal to the path count appends, which keeps the holes behind the polygon's own
      // paths.
      first->SetPath(first->pathCount(), std::move(local));
      // Has to happen before the rebuild: a hole left on the walkable layer would be collected
      // there as one more area, and the ground under it would count for the line test.
      if (hole->GetObject().GetWorld().DefineLayer(deactivated) >= 0)
        hole->GetObject().SetLayerByName(deactivated);
      hole->isTrigger = true;
    }
  }
  if (rebuild) RebuildPathfinder(*navMesh, true);
}

// Passes the mesh's own polygons first and the other colliders after them; polygonCount tells the
// navigator where the first group ends.
void NavigationEngine_PolygonCollider::RebuildPathfinder(NavigationMesh& mesh, bool withCache, int cutOuts) {
  std::vector<Platform::ColliderArea> areas;
  std::vector<const Collider2D*> polygons;
  for (const Ref<PolygonCollider2D>& polygon : mesh.PolygonCollider2Ds()) {
    if (!polygon || polygon->WorldArea().IsEmpty()) continue;
    areas.push_back(polygon->WorldArea());
    polygons.push_back(polygon.Get());
  }
  const int polygonCount = static_cast<int>(areas.size());
  // Other colliders on the walkable layer count against the "exactly one area" rule of the line test.
  const int walkable = mesh.GetObject().Layer();
  for (Collider2D* other : mesh.GetObject().GetWorld().FindAll<Collider2D>()) {
    if (!other->IsActiveAndEnabled() || other->GetObject().Layer() != walkable) continue;
    // The mesh's own polygons can be on this layer too and are already in the list, so adding them
    // again would count the same ground twice.
    if (std::find(polygons.begin(), polygons.end(), other) != polygons.end()) continue;
    if (!other->WorldArea().IsEmpty()) areas.push_back(other->WorldArea());
  }
  // Empty or missing polygons were skipped above, so index 0 may not be the mesh's first polygon.
  // Only that one receives character cut-outs, and for another the count must be 0.
  const bool firstHasCutOuts =
      !polygons.empty() && polygons.front() == mesh.PolygonCollider2Ds().front().Get();
  navigator_.SetAccuracy(mesh.accuracy);
  navigator_.SetAreas(std::move(areas), polygonCount, firstHasCutOuts ? cutOuts : 0);
  vertexData.clear();
  if (polygonCount > 0) vertexData = navigator_.Vertices(0);
  // With evasion on, the cut-outs change from query to query, so no graph is built ahead.
  if (withCache && mesh.characterEvasion == CharacterEvasion::None) {
    navigator_.BuildCaches();
  } else if (withCache) {
    PXDebug::Log(
        "The NavMesh's 'Character evasion' setting should be set to 'None' for best performance on mobile "
        "devices.");
  }
}

// Resets the paths without a rebuild, appends one outline for each character to avoid, then
// rebuilds once for all of them. The walking character is left out, since its path would otherwise
// start inside its own cut-out.
void NavigationEngine_PolygonCollider::AddCharHoles(NavigationMesh& mesh, Char* character) {
  ResetHoles(&mesh, false);
  const auto& polygons = mesh.PolygonCollider2Ds();
  PolygonCollider2D* first = polygons.empty() ? nullptr : polygons.front().Get();
  if (!first) return;
  const Vector3 scale = mesh.GetObject().GetTransform().LossyScale();
  static constexpr Vector2 kSixteen[] = {dir_n, dir_nne, dir_ne, dir_nee, dir_e, dir_see, dir_se, dir_sse,
                                         dir_s, dir_ssw, dir_sw, dir_sww, dir_w, dir_nww, dir_nw, dir_nnw};
  std::vector<Vector2> directions;
  switch (mesh.characterEvasionPoints) {
    case CharacterEvasionPoints::Four:
      directions = {dir_n, dir_e, dir_s, dir_w};
      break;
    case CharacterEvasionPoints::Eight:
      directions = {dir_n, dir_ne, dir_e, dir_se, dir_s, dir_sw, dir_w, dir_nw};
      break;
    case CharacterEvasionPoints::Sixteen:
      directions.assign(std::begin(kSixteen), std::end(kSixteen));
      break;
  }
  // A copy taken before the first cut. Two characters standing close together are both cut out
  // this way; tested against the changing polygon, the second could lie inside the first one's
  // cut-out and be passed over.
  const Platform::ColliderArea walkableArea = first->WorldArea();
  bool warnedScale = false;
  int cutOuts = 0;
  for (Char* other : mesh.GetObject().GetWorld().FindAll<Char>()) {
    if (other == character || !other->IsActiveAndEnabled()) continue;
    CircleCollider2D* circle = other->GetObject().GetComponent<CircleCollider2D>();
    if (!circle || !circle->IsActiveAndEnabled()) continue;
    const bool stationary = other->charState == CharState::Idle;
    // OnlyStationaryCharacters cuts out idle characters alone; AllCharacters takes moving ones as
    // well, at the place they have at this query.
    if (!stationary && mesh.characterEvasion != CharacterEvasion::AllCharacters) continue;
    const Vector2 centre = circle->WorldCentre();
    if (!Platform::AreaContainsPoint(walkableArea, centre)) continue;
    // Tested inside the loop so that the warning appears only when a character would have been cut
    // out, and once per call.
    if (!Platform::Approximately(scale.x, 1.f) || !Platform::Approximately(scale.y, 1.f)) {
      if (!warnedScale)
        PXDebug::LogWarning("Cannot create evasion Polygons inside NavMesh '" + mesh.Name() +
                            "' because it has a non-unit scale.");
      warnedScale = true;
      continue;
    }
    if (dynamic_cast<NPC*>(other)) circle->isTrigger = true;
    const float radius = circle->WorldRadius();
    std::vector<Vector2> world;
    // With radius 0.5 and a y scale of 0.5, dir_ne (0.71, 0.71) gives the offset (0.355, 0.1775),
    // so the outline is flattened vertically.
    for (Vector2 d : directions)
      world.push_back(centre + Vector2{radius * d.x, radius * mesh.characterEvasionYScale * d.y});
    std::vector<Vector2> local;
    if (ToPathSpace(*first, world, local)) {
      first->SetPath(first->pathCount(), std::move(local));
      // Counted only when a path was added: the rebuild takes this many paths from the end of the
      // first polygon as characters, and a higher count would include a real hole.
      ++cutOuts;
    }
  }
  RebuildPathfinder(mesh, false, cutOuts);
}

std::vector<Vector3> NavigationEngine_PolygonCollider::GetPointsArray(Vector3 startPosition,
                                                                      Vector3 targetPosition,
                                                                      Char* character) {
  // The one case that returns no points at all; every other way out gives at least one.
  if (!IsFinite(startPosition) || !IsFinite(targetPosition)) {
    PXDebug::LogError("Cannot find a path between points that are not finite numbers.");
    return {};
  }
  NavigationMesh* mesh = mesh_.Get();
  if (!KickStarter::sceneSettings() || !mesh || mesh->PolygonCollider2Ds().empty())
    return NavigationEngine::GetPointsArray(startPosition, targetPosition, character);
  const bool evading = mesh->characterEvasion != CharacterEvasion::None;
  // Has to come before FindPath, as it rebuilds navigator_ from where the characters stand now.
  if (evading) AddCharHoles(*mesh, character);
  searchRadius = navigator_.SearchRadius();

  const Vector2 origin{startPosition.x, startPosition.y};
  const Vector2 target{targetPosition.x, targetPosition.y};
  const PolygonPathfinder::Result result = navigator_.FindPath(origin, target);
  switch (result.outcome) {
    case PolygonPathfinder::Outcome::NoPolygons:
    case PolygonPathfinder::Outcome::Straight:
      return {targetPosition};
    case PolygonPathfinder::Outcome::NoPath:
      PXDebug::LogWarning("Pathfinding error - cannot build spanning tree from " +
                          Describe(result.correctedOrigin) + " to " + Describe(result.correctedTarget));
      // Without a path the character is still sent straight to the target as given, not to the
      // corrected one.
      return {targetPosition};
    case PolygonPathfinder::Outcome::Path:
      break;
  }
  std::vector<Vector3> points;
  for (Vector2 p : result.points) points.push_back({p.x, p.y, targetPosition.z});
  // Drops a first point the character already stands on. All points carry the target's z, so for a
  // start of (1, 2, 0) and a target z of 5 the point (1, 2, 5) matches on x and y alone. A single
  // point is kept, as it is the destination.
  if (points.size() >= 2) {
    const Vector3 first = points.front();
    if (first == startPosition || (Platform::Approximately(first.x, startPosition.x) &&
                                   Platform::Approximately(first.y, startPosition.y)))
      points.erase(points.begin());
  }
  if (points.empty()) {
    const Vector3 corrected{result.correctedTarget.x, result.correctedTarget.y, targetPosition.z};
    PXDebug::LogError("Error attempting to pathfind to point " + Describe(targetPosition) +
                      " corrected = " + Describe(corrected));
    return {corrected};
  }
  return points;
}

// Tries one random direction and distance, with no second attempt. Swapped limits are put in order
// and negative ones become 0, so 3 and -1 give a distance from 0 to 3.
Vector3 NavigationEngine_PolygonCollider::GetPointNear(Vector3 point, float minDistance, float maxDistance) {
  if (!IsFinite(point) || !std::isfinite(minDistance) || !std::isfinite(maxDistance)) return point;
  Platform::Rng& rng = NavigationRng();
  const float angle = rng.Range(0.f, 2.f * std::numbers::pi_v<float>);
  const float low = std::max(0.f, std::min(minDistance, maxDistance));
  const float high = std::max(0.f, std::max(minDistance, maxDistance));
  const float length = rng.Range(low, high);
  const Vector2 from{point.x, point.y};
  const Vector2 candidate = from + Vector2{std::cos(angle), std::sin(angle)} * length;
  // A blocked line ends where it meets an edge, which can be nearer than minDistance; with no such
  // meeting the point itself is returned. Characters' cut-outs are those of the last path query,
  // as nothing is rebuilt here.
  if (navigator_.PolygonCount() > 0) {
    if (navigator_.IsLineClear(from, candidate)) return {candidate.x, candidate.y, point.z};
    if (std::optional<Vector2> hit = navigator_.Reference().GetLineIntersect(from, candidate))
      return {hit->x, hit->y, point.z};
    return point;
  }
  return {candidate.x, candidate.y, point.z};
}

}  // namespace PX
