/*
 * Checks the loaded scenes and the action list assets for walking data that would misbehave in
 * play, and writes what it finds to the data report without changing the data. CheckWalking goes
 * through the scenes' walkable areas, characters and scene settings, then hands over to the checks
 * of the lists' walk actions. Polygon faults are found with plain segment tests, while marker
 * positions are tested against the scene's walkable colliders. Links from actions are followed
 * directly or, failing that, by constant ID, so the scenes must be loaded before this runs.
 */
#include "px/characters/NavigationDataCheck.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/NumberText.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataLoader.h"
#include "platform/data/DataReport.h"
#include "platform/data/GameData.h"
#include "platform/physics2d/AreaTests.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/world/Object.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "px/DataCheckCodes.h"
#include "px/characters/Char.h"
#include "px/characters/Marker.h"
#include "px/characters/NavigationMesh.h"
#include "px/characters/Paths.h"
#include "px/core/SettingsManager.h"
#include "px/persistence/ConstantID.h"
#include "px/scenes/SceneSettings.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/actions/ActionCharMove.h"
#include "px/scripting/actions/ActionCharPathFind.h"

namespace PX {
namespace {

using Platform::Vector2;
using Path = std::vector<Vector2>;

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a, zero when all three are in line. For (0, 0), (2, 0), (1, 3) it is 2 * 3 - 0 * 1 = 6.
// Worked in double to keep the sign right for nearly straight triples.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

// Whether the segments cross at a point inside both (touching at an end does not count).
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  // Each segment's ends must lie strictly on opposite sides of the other's line. A zero fails the
  // test, so segments that overlap along one line do not count as crossing either.
  const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Has to pass before the crossing test means anything: comparisons with NaN are false, so a broken
// point would look like no crossing.
bool Finite(const Path& path) {
  for (Vector2 p : path)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

// Compares each pair of edges that share no corner, the path being closed from its last point to
// its first. For (0, 0), (2, 2), (2, 0), (0, 2), edges 0 and 2 cross at (1, 1). A triangle has no
// such pair, so it never crosses itself.
bool CrossesItself(const Path& path) {
  const std::size_t n = path.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours round the end
      if (SegmentsCross(path[i], path[(i + 1) % n], path[j], path[(j + 1) % n])) return true;
    }
  return false;
}

// A path lying wholly inside or outside the other gives false too, so a caller that cares must
// test a point as well.
bool PathsCross(const Path& a, const Path& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      if (SegmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
  return false;
}

void CheckMesh(Platform::DataReport& report, const std::string& file, NavigationMesh& mesh) {
  const std::string where = "walkable area '" + mesh.Name() + "'";
  // Negated so that NaN is reported as well.
  if (!(mesh.accuracy >= 0.f && mesh.accuracy <= 1.f))
    report.Warning(file, "",
                   where + " has accuracy " + Platform::FormatFloat(mesh.accuracy) +
                       " outside 0..1; it is taken as the nearer end");
  if (mesh.PolygonCollider2Ds().empty())
    report.Error(file, "", where + " has no PolygonCollider2D: characters walk straight through everything");
  for (const auto& polygon : mesh.PolygonCollider2Ds()) {
    const auto& paths = polygon->Paths();
    for (std::size_t p = 0; p < paths.size(); ++p) {
      const std::string name = where + (p == 0 ? ", its outline" : ", hole " + std::to_string(p));
      // An empty hole path is passed over in silence, while an empty outline goes on to be
      // reported as having fewer than 3 points.
      if (paths[p].empty() && p > 0) continue;
      if (paths[p].size() < 3)
        report.Error(file, "", name + " has fewer than 3 points");
      else if (!Finite(paths[p]))
        report.Error(file, "", name + " has a point that is not a finite number");
      else if (CrossesItself(paths[p]))
        report.Error(file, "", name + " crosses itself");
    }
    // Runs after the first pass, which has already reported paths that are too short, so here they
    // are only skipped.
    for (std::size_t p = 1; p < paths.size(); ++p) {
      if (paths[p].size() < 3 || paths[0].size() < 3) continue;
      // When no edges cross, the hole is wholly inside or wholly outside, so its first point
      // decides for all of it: with an outline from (0, 0) to (10, 10), a hole starting at (12, 5)
      // is outside.
      if (PathsCross(paths[0], paths[p]) || !Platform::PathsContainPoint({paths[0]}, paths[p][0]))
        report.Warning(file, "",
                       where + ", hole " + std::to_string(p) + " crosses or lies outside the outline");
      for (std::size_t q = p + 1; q < paths.size(); ++q)
        if (paths[q].size() >= 3 && PathsCross(paths[p], paths[q]))
          report.Warning(file, "",
                         where + ", holes " + std::to_string(p) + " and " + std::to_string(q) + " cross");
    }
  }
}

void CheckCharacter(Platform::DataReport& report, const std::string& file, const Char& character) {
  const std::string who = "character '" + character.GetObject().Name() + "'";
  if (!(character.walkSpeedScale > 0.f))
    report.Warning(
        file, "",
        who + " has walkSpeedScale " + Platform::FormatFloat(character.walkSpeedScale) + ": it cannot move");
  if (!(character.acceleration > 0.f))
    report.Warning(file, "", who + " has acceleration of 0 or less: its speed changes at once");
  // Only exactly 0 is reported; a negative turnSpeed is the documented way to ask for turning at
  // once.
  if (character.turnSpeed == 0.f) report.Warning(file, "", who + " has turnSpeed 0: it turns at once");
}

// --- Walks the lists ask for ----------------------------------------------------------------------------

using CheckCode::kEndlessWait;
using CheckCode::kOffWalkable;

// Where a list's actions are: a scene's list (by name) or an asset file (by pointer).
struct WalkListPlace {
  Platform::DataReport& report;
  std::string file;
  std::string listName;  // empty for an asset

  // An asset's problem is placed by a path such as /actions/3/marker. A scene list's has no such
  // path, so the list's name and the action's index go into the message and field is unused.
  void Warn(int index, const std::string& field, const std::string& message, const char* code) const {
    if (listName.empty())
      report.Warning(file, "/actions/" + std::to_string(index) + "/" + field, message, code);
    else
      report.Warning(file, "", listName + ", action " + std::to_string(index) + ": " + message, code);
  }
};

// The component on the object of that constant ID in the loaded scenes (0: none).
template <class T>
T* FindByConstantID(Platform::World& world, int constantID) {
  // The first object carrying the ID settles the search: if it has no T, the result is null and
  // later objects are not tried.
  if (constantID == 0) return nullptr;
  for (Platform::Scene* scene : world.Scenes())
    for (Object* object : scene->Objects())
      if (const ConstantID* id = object->GetComponent<ConstantID>(); id && id->constantID == constantID)
        return object->GetComponent<T>();
  return nullptr;
}

template <class T>
T* Linked(Platform::World& world, const Ref<T>& link, int constantID) {
  // A direct link wins; the constant ID is used only when the link is empty.
  return link ? link.Get() : FindByConstantID<T>(world, constantID);
}

// Whether the point lies on the walkable area of its scene; true when the scene has none.
bool OnSceneWalkableArea(const Platform::Scene& scene, Vector2 point) {
  for (Object* object : scene.Objects())
    for (SceneSettings* settings : object->GetComponents<SceneSettings>()) {
      // The first SceneSettings found decides for the whole scene; others are not looked at.
      NavigationMesh* mesh = settings->navMesh.Get();
      if (!mesh) return true;
      // Holes come before the polygons because a point in a hole usually lies inside a polygon
      // too, and would otherwise be accepted.
      for (const Ref<Platform::PolygonCollider2D>& hole : mesh->polygonColliderHoles)
        if (hole && Platform::AreaContainsPoint(*hole, point)) return false;
      for (const Ref<Platform::PolygonCollider2D>& polygon : mesh->PolygonCollider2Ds())
        if (polygon && Platform::AreaContainsPoint(*polygon, point)) return true;
      return false;
    }
  return true;
}

// Looks for two things: pathfinding to a marker that is off the walkable area, and waiting for a
// path that has no end. Targets given by parameter are left out, and so are links that lead to
// nothing.
void CheckWalkActions(const WalkListPlace& place, Platform::World& world, const Action::Actions& actions) {
  for (int i = 0; i < static_cast<int>(actions.size()); ++i) {
    const Action* action = actions[static_cast<std::size_t>(i)].get();
    if (const auto* move = dynamic_cast<const ActionCharPathFind*>(action); move && move->pathFind) {
      const Marker* marker =
          move->markerParameterID >= 0 ? nullptr : Linked(world, move->marker, move->markerID);
      if (!marker) continue;
      // The marker is tested against the area of its own scene, which need not be the scene of the
      // list.
      const Vector3 at = marker->GetObject().GetTransform().Position();
      if (!OnSceneWalkableArea(marker->GetObject().GetScene(), {at.x, at.y}))
        place.Warn(i, "marker",
                   "marker '" + marker->GetObject().Name() +
                       "' is off the walkable area: the character stops at the nearest point it can reach",
                   kOffWalkable);
    } else if (const auto* walk = dynamic_cast<const ActionCharMove*>(action);
               walk && walk->willWait && !walk->stopMoving && walk->movePathParameterID < 0) {
      const Paths* path = Linked(world, walk->movePath, walk->movePathID);
      if (path && !path->Ends())
        place.Warn(i, "willWait",
                   "waits on path '" + path->GetObject().Name() + "', which never ends (" +
                       std::string(Platform::EnumName(path->pathType)) + "): the list goes on at once",
                   kEndlessWait);
    }
  }
}

void CheckWalkActionsEverywhere(Platform::GameData& data, Platform::World& world) {
  for (Platform::Scene* scene : world.Scenes()) {
    // Without a path there is no file to name in the report.
    if (scene->Path().empty()) continue;
    for (Object* object : scene->Objects())
      for (ActionList* list : object->GetComponents<ActionList>())
        CheckWalkActions({data.Report(), scene->Path(), "ActionList '" + object->Name() + "'"}, world,
                         list->actions);
  }
  // Assets name scene objects by constant ID, found in whichever scene holds them. They are read on the
  // side so that their own problems, reported by the lists' check, are not reported twice.
  Platform::GameData quiet(data.Root(), Platform::DataMode::Play);
  // Loads into the separate data object, so anything the loader reports goes there, while the walk
  // warnings below still go to the real report.
  Platform::DataLoader quietLoader(quiet, Platform::Runtime::Current().Types());
  const std::string folder(ActionListAsset::kFolder);
  for (const std::string& path : data.ListFiles(".json")) {
    // Searching backwards from position 0 can match only at the very start, so this keeps just the
    // files whose path begins with the folder.
    if (path.rfind(folder, 0) != 0) continue;
    ActionListAsset asset;
    // An asset that does not load is skipped.
    if (quietLoader.LoadRecord(path, asset))
      CheckWalkActions({data.Report(), path, ""}, world, asset.actions);
  }
}

}  // namespace

void CheckWalking(Platform::GameData& data, Platform::World& world, const SettingsManager* settings) {
  Platform::DataReport& report = data.Report();
  // Without settings the movement method is unknown, so the missing navMesh warning is left out.
  const bool pointAndClick = settings && settings->movementMethod == MovementMethod::PointAndClick;
  for (Platform::Scene* scene : world.Scenes()) {
    if (scene->Path().empty()) continue;
    const std::string& file = scene->Path();
    for (Object* object : scene->Objects()) {
      for (NavigationMesh* mesh : object->GetComponents<NavigationMesh>()) CheckMesh(report, file, *mesh);
      for (Char* character : object->GetComponents<Char>()) CheckCharacter(report, file, *character);
      for (SceneSettings* settingsOfScene : object->GetComponents<SceneSettings>())
        if (pointAndClick && !settingsOfScene->navMesh)
          report.Warning(file, "",
                         "the scene has no navMesh in its SceneSettings: in a point-and-click game the "
                         "player cannot walk");
    }
  }
  // Done once for all scenes, after the loop, because an action may name an object in another
  // scene.
  CheckWalkActionsEverywhere(data, world);
}

}  // namespace PX
