#include "px/characters/NavigationDataCheck.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/NumberText.h"
#include "platform/data/DataReport.h"
#include "platform/data/GameData.h"
#include "platform/physics2d/AreaTests.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/world/Object.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "px/characters/Char.h"
#include "px/characters/NavigationMesh.h"
#include "px/core/SettingsManager.h"
#include "px/scenes/SceneSettings.h"

namespace PX {
namespace {

using Platform::Vector2;
using Path = std::vector<Vector2>;

double Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}

// Whether the segments cross at a point inside both (touching at an end does not count).
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool Finite(const Path& path) {
  for (Vector2 p : path)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

bool CrossesItself(const Path& path) {
  const std::size_t n = path.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours round the end
      if (SegmentsCross(path[i], path[(i + 1) % n], path[j], path[(j + 1) % n])) return true;
    }
  return false;
}

bool PathsCross(const Path& a, const Path& b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      if (SegmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
  return false;
}

void CheckMesh(Platform::DataReport& report, const std::string& file, NavigationMesh& mesh) {
  const std::string where = "walkable area '" + mesh.Name() + "'";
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
      if (paths[p].empty() && p > 0) continue;
      if (paths[p].size() < 3)
        report.Error(file, "", name + " has fewer than 3 points");
      else if (!Finite(paths[p]))
        report.Error(file, "", name + " has a point that is not a finite number");
      else if (CrossesItself(paths[p]))
        report.Error(file, "", name + " crosses itself");
    }
    for (std::size_t p = 1; p < paths.size(); ++p) {
      if (paths[p].size() < 3 || paths[0].size() < 3) continue;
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
  if (character.turnSpeed == 0.f) report.Warning(file, "", who + " has turnSpeed 0: it turns at once");
}

}  // namespace

void CheckWalking(Platform::GameData& data, Platform::World& world, const SettingsManager* settings) {
  Platform::DataReport& report = data.Report();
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
}

}  // namespace PX
