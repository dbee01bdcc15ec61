#pragma once
// Walkable rooms made from a seed, for comparing the fast pathfinder with the reference: each kind stresses
// one way a sampled line test can go wrong near an edge.

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/physics2d/ColliderArea.h"

namespace PX::SeededRooms {

using Platform::ColliderArea;
using Platform::Vector2;
using Path = std::vector<Vector2>;

enum class Kind {
  ConvexHoles,     // a box with scattered convex holes
  ConcaveOutline,  // a comb-shaped outline with a few holes
  NarrowGaps,      // holes a search diameter apart, give or take, and holes thinner than it
  ExtraVertices,   // holes with collinear points on their edges and repeated points
  Symmetric,       // a mirror-symmetric room, so that paths tie exactly
  SeveralAreas,    // two walkable polygons and another collider overlapping one of them
};

struct Room {
  std::vector<ColliderArea> areas;
  int polygonCount = 1;
  std::vector<Vector2> probes;  // points worth starting or ending at
};

inline ColliderArea Area(std::vector<Path> paths) {
  ColliderArea area;
  area.kind = ColliderArea::Kind::Paths;
  area.paths = std::move(paths);
  return area;
}

inline Path Box(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline Path RegularPolygon(Vector2 centre, float radius, int corners, float turn) {
  Path path;
  for (int i = 0; i < corners; ++i) {
    const float angle =
        turn + 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
    path.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * radius);
  }
  return path;
}

inline Room Make(Kind kind, unsigned seed) {
  std::mt19937 rng(seed);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  Room room;
  std::vector<Path> paths;
  switch (kind) {
    case Kind::ConvexHoles: {
      paths.push_back(Box(0, 0, 8, 5));
      for (int i = 0; i < 6; ++i) {
        const Vector2 centre{uniform(1.f, 7.f), uniform(1.f, 4.f)};
        bool apart = true;
        for (std::size_t h = 1; h < paths.size(); ++h)
          if (std::hypot(paths[h][0].x - centre.x, paths[h][0].y - centre.y) < 1.8f) apart = false;
        if (apart)
          paths.push_back(
              RegularPolygon(centre, uniform(0.3f, 0.7f), 3 + static_cast<int>(rng() % 4), uniform(0, 6)));
      }
      break;
    }
    case Kind::ConcaveOutline: {
      // Teeth hanging from the top, a hole between some of them.
      Path outline{{0, 0}, {8, 0}, {8, 5}};
      for (int tooth = 3; tooth >= 0; --tooth) {
        const float x = 1.f + 2.f * static_cast<float>(tooth);
        const float depth = uniform(1.5f, 3.5f);
        outline.insert(outline.end(),
                       {{x + 0.6f, 5}, {x + 0.4f, 5 - depth}, {x - 0.4f, 5 - depth}, {x - 0.6f, 5}});
      }
      outline.push_back({0, 5});
      paths.push_back(outline);
      paths.push_back(RegularPolygon({2, 1}, 0.4f, 5, uniform(0, 6)));
      paths.push_back(RegularPolygon({6, 1.2f}, 0.35f, 4, uniform(0, 6)));
      break;
    }
    case Kind::NarrowGaps: {
      paths.push_back(Box(0, 0, 8, 5));
      // Two blocks a gap of about a search diameter apart, and a sliver thinner than it.
      const float gap = uniform(0.02f, 0.06f);
      paths.push_back(Box(2, 1, 3.5f, 4));
      paths.push_back(Box(3.5f + gap, 1, 5, 4));
      const float sliver = uniform(0.01f, 0.05f);
      paths.push_back(Box(6, 0.5f, 6 + sliver, 4.5f));
      // A corner that sits a hair off the outline.
      paths.push_back({{1, uniform(0.02f, 0.05f)}, {1.5f, 0.8f}, {0.5f, 0.8f}});
      break;
    }
    case Kind::ExtraVertices: {
      paths.push_back({{0, 0}, {4, 0}, {8, 0}, {8, 5}, {8, 5}, {0, 5}});
      for (int i = 0; i < 3; ++i) {
        const float x = 1.5f + 2.5f * static_cast<float>(i), y = uniform(1.5f, 3.5f),
                    half = uniform(0.4f, 0.7f);
        // A square with a midpoint on each side and its first corner twice.
        paths.push_back({{x - half, y - half},
                         {x - half, y - half},
                         {x, y - half},
                         {x + half, y - half},
                         {x + half, y},
                         {x + half, y + half},
                         {x, y + half},
                         {x - half, y + half},
                         {x - half, y}});
      }
      break;
    }
    case Kind::Symmetric: {
      paths.push_back(Box(0, 0, 8, 6));
      const float half = uniform(0.5f, 1.5f);
      paths.push_back(Box(4 - half, 3 - half, 4 + half, 3 + half));
      paths.push_back(Box(1, 1, 1.5f, 1.5f));
      paths.push_back(Box(6.5f, 4.5f, 7, 5));
      room.probes = {{1, 3}, {7, 3}, {4, 0.5f}, {4, 5.5f}, {4 - half - 0.5f, 3}, {4 + half + 0.5f, 3}};
      break;
    }
    case Kind::SeveralAreas: {
      paths.push_back(Box(0, 0, 4, 5));
      paths.push_back(RegularPolygon({2, 2.5f}, uniform(0.5f, 1.f), 6, uniform(0, 6)));
      room.areas.push_back(Area(paths));
      room.areas.push_back(Area({Box(5, 0, 9, 5), RegularPolygon({7, 2.5f}, 0.8f, 4, uniform(0, 6))}));
      // Another collider on the walkable layer: a disc and a box over part of the first floor.
      room.polygonCount = 2;
      room.areas.push_back(Area({Box(3, 3.5f, 4.5f, 4.5f)}));
      ColliderArea disc;
      disc.kind = ColliderArea::Kind::Disc;
      disc.centre = {1, 1};
      disc.radius = 0.3f;
      room.areas.push_back(disc);
      break;
    }
  }
  if (room.areas.empty()) room.areas.push_back(Area(paths));
  // Ends worth trying: every vertex, points beside vertices, inside holes and off the floor.
  for (std::size_t a = 0; a < static_cast<std::size_t>(room.polygonCount); ++a) {
    const auto& areaPaths = room.areas[a].paths;
    for (std::size_t p = 0; p < areaPaths.size(); ++p)
      for (Vector2 v : areaPaths[p]) room.probes.push_back(v);
    for (std::size_t p = 1; p < areaPaths.size(); ++p) {
      Vector2 centre;
      for (Vector2 v : areaPaths[p]) centre = centre + v / static_cast<float>(areaPaths[p].size());
      room.probes.push_back(centre);
    }
  }
  room.probes.push_back({-0.5f, 2.f});
  room.probes.push_back({4.f, 7.f});
  for (int i = 0; i < 12; ++i) room.probes.push_back({uniform(0.f, 8.f), uniform(0.f, 5.f)});
  return room;
}

inline std::string Name(Kind kind) {
  switch (kind) {
    case Kind::ConvexHoles:
      return "convex holes";
    case Kind::ConcaveOutline:
      return "concave outline";
    case Kind::NarrowGaps:
      return "narrow gaps";
    case Kind::ExtraVertices:
      return "collinear and repeated vertices";
    case Kind::Symmetric:
      return "symmetric";
    case Kind::SeveralAreas:
      return "several areas";
  }
  return "?";
}

inline constexpr Kind kAllKinds[] = {Kind::ConvexHoles,   Kind::ConcaveOutline, Kind::NarrowGaps,
                                     Kind::ExtraVertices, Kind::Symmetric,      Kind::SeveralAreas};

}  // namespace PX::SeededRooms
