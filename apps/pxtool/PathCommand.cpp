// pxtool path: the points a character would walk between two points of a scene, as the navigation engine
// gives them (characters' cut-outs off), and with --svg a picture of the walkable area, its holes and the
// path.

#include "PathCommand.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/NumberText.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "px/characters/NavigationEngine.h"
#include "px/characters/NavigationManager.h"
#include "px/characters/NavigationMesh.h"
#include "px/core/KickStarter.h"
#include "px/scenes/SceneSettings.h"

namespace {

using PX::Platform::Vector2;
using PX::Platform::Vector3;

std::string Number(float value) {
  return PX::Platform::FormatFloat(value);
}

// Negates y because SVG's y axis points down while the scene's points up: (1, 2) and (3, 4) become
// a move to 1, -2 and a line to 3, -4. No points give an empty string, or just the closing Z.
std::string SvgPath(const std::vector<Vector2>& points, bool closed) {
  std::string d;
  for (std::size_t i = 0; i < points.size(); ++i)
    d += (i == 0 ? "M" : " L") + Number(points[i].x) + " " + Number(-points[i].y);
  return closed ? d + " Z" : d;
}

bool WriteSvg(const std::string& file, PX::NavigationMesh* mesh, Vector3 start,
              const std::vector<Vector3>& path) {
  std::vector<std::vector<Vector2>> paths;
  // Without a mesh, paths stays empty and the picture shows only the walk.
  if (mesh)
    for (const auto& polygon : mesh->PolygonCollider2Ds())
      if (polygon && !polygon->WorldArea().IsEmpty()) paths = polygon->WorldArea().paths;
  // The bounds start at the start point, so they are valid even when there is neither an area nor
  // a path.
  Vector2 low{start.x, start.y}, high = low;
  auto grow = [&](Vector2 p) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  };
  for (const auto& p : paths)
    for (Vector2 v : p) grow(v);
  for (Vector3 p : path) grow({p.x, p.y});
  const float margin = 0.2f;
  std::ofstream out(file);
  if (!out) return false;
  // The top edge is -high.y because y is flipped. Bounds of x 0 to 4 and y 1 to 3 give the view
  // box -0.2 -3.2 4.4 2.4, with the margin counted on both sides.
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << Number(low.x - margin) << " "
      << Number(-high.y - margin) << " " << Number(high.x - low.x + 2 * margin) << " "
      << Number(high.y - low.y + 2 * margin) << "\" width=\"960\">\n";
  std::string area;
  for (const auto& p : paths) area += SvgPath(p, true) + " ";
  // The outlines go into a single path element: the even-odd rule leaves an outline inside another
  // unfilled, which is how holes show. Separate elements would paint over them.
  out << "  <path d=\"" << area
      << "\" fill=\"#cde8c8\" fill-rule=\"evenodd\" stroke=\"#2d6a2d\" stroke-width=\"0.01\"/>\n";
  // The start is put first so that the line begins there; if the path is empty, its circle still
  // marks the spot.
  std::vector<Vector2> walked{{start.x, start.y}};
  for (Vector3 p : path) walked.push_back({p.x, p.y});
  out << "  <path d=\"" << SvgPath(walked, false)
      << "\" fill=\"none\" stroke=\"#c03030\" stroke-width=\"0.02\"/>\n";
  for (Vector2 p : walked)
    out << "  <circle cx=\"" << Number(p.x) << "\" cy=\"" << Number(-p.y)
        << "\" r=\"0.03\" fill=\"#c03030\"/>\n";
  out << "</svg>\n";
  return static_cast<bool>(out);
}

}  // namespace

int PathCommand(const std::string& dir, const std::string& scene, Vector3 start, Vector3 goal,
                const std::string& svg) {
  using namespace PX::Platform;
  RegisterAllGameTypes(Runtime::Current().Types());
  EngineConfig config;
  config.dataRoot = dir;
  config.render = RenderMode::Recording;
  auto engine = std::make_unique<Engine>(config);
  // Open must succeed before the scene is loaded, and the managers are fetched only after both.
  if (!engine->Open() || !engine->Scenes().Load(scene)) {
    std::fprintf(stderr, "pxtool path: cannot open scene '%s' of %s\n", scene.c_str(), dir.c_str());
    return 1;
  }
  PX::NavigationManager* navigation = PX::KickStarter::navigationManager();
  PX::SceneSettings* settings = PX::KickStarter::sceneSettings();
  // May be null; the path is still asked for, but the evasion step is skipped and the picture has
  // no area.
  PX::NavigationMesh* mesh = settings ? settings->navMesh.Get() : nullptr;
  if (!navigation || !navigation->navigationEngine()) {
    std::fprintf(stderr, "pxtool path: the scene has no navigation manager\n");
    return 1;
  }
  if (mesh) {
    // Set before ResetHoles, so that the holes are worked out anew under this setting and
    // characters standing in the scene do not bend the path.
    mesh->characterEvasion = PX::CharacterEvasion::None;
    navigation->navigationEngine()->ResetHoles(mesh);
  }
  const std::vector<Vector3> path = navigation->GetPointsArray(start, goal, nullptr);
  for (const Vector3& p : path) std::printf("%s %s\n", Number(p.x).c_str(), Number(p.y).c_str());
  // The points are already printed by now, so a picture that cannot be written changes the exit
  // status but does not lose them.
  if (!svg.empty() && !WriteSvg(svg, mesh, start, path)) {
    std::fprintf(stderr, "pxtool path: cannot write %s\n", svg.c_str());
    return 1;
  }
  return 0;
}
