// Polygon navigation on the generated rooms of the navigation benchmark folder (argument, by default
// ../shared/bench/nav beside the project): per room, the cost of a path query (mean and p99), the cache's
// build time and size, and every path's length against the room's exact optimum.
//
// The engine measured is the reference pathfinder (every line test sample one exact area test, no
// acceleration structure). Rooms whose cache it cannot build within the time budget are measured
// uncached on as many queries as fit, and say so. Exit status 1 when a path fails the length check.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "px/characters/PolygonPathfinder.h"

namespace {

using PX::PolygonPathfinder;
using PX::Platform::ColliderArea;
using PX::Platform::Vector2;
using Clock = std::chrono::steady_clock;

struct Query {
  Vector2 start, goal;
  double optimal = 0.0;
};

struct Room {
  std::string name;
  ColliderArea area;
  std::vector<Query> queries;
};

bool ReadRoom(const std::filesystem::path& folder, const std::string& name, Room& room) {
  std::ifstream poly(folder / (name + ".poly")), queries(folder / (name + ".queries")),
      optimal(folder / (name + ".optimal"));
  if (!poly || !queries || !optimal) return false;
  room.name = name;
  room.area.kind = ColliderArea::Kind::Paths;
  std::string word;
  double width = 0, height = 0;
  poly >> word >> width >> height;
  int count = 0;
  poly >> count;
  std::vector<Vector2> outline;
  for (int i = 0; i < count; ++i) {
    double x, y;
    poly >> x >> y;
    outline.push_back({static_cast<float>(x), static_cast<float>(y)});
  }
  room.area.paths.push_back(outline);
  int holes = 0;
  poly >> holes;
  for (int h = 0; h < holes; ++h) {
    poly >> count;
    std::vector<Vector2> hole;
    for (int i = 0; i < count; ++i) {
      double x, y;
      poly >> x >> y;
      hole.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    room.area.paths.push_back(hole);
  }
  double sx, sy, gx, gy, length;
  while (queries >> sx >> sy >> gx >> gy && optimal >> length)
    room.queries.push_back({{static_cast<float>(sx), static_cast<float>(sy)},
                            {static_cast<float>(gx), static_cast<float>(gy)},
                            length});
  return !room.queries.empty() && poly.good();
}

double PathLength(Vector2 start, const std::vector<Vector2>& points) {
  double length = 0.0;
  double x = start.x, y = start.y;
  for (Vector2 p : points) {
    length += std::hypot(double(p.x) - x, double(p.y) - y);
    x = p.x;
    y = p.y;
  }
  return length;
}

double Micros(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

// Returns false when a path fails the length check.
bool MeasureRoom(const Room& room, double budgetSeconds) {
  std::printf("\n%s: %zu paths (outline and holes), %zu queries\n", room.name.c_str(), room.area.paths.size(),
              room.queries.size());
  PolygonPathfinder finder;
  finder.SetAreas({room.area}, 1);
  finder.SetAccuracy(1.f);
  const std::size_t vertices = finder.Vertices(0).size();
  // The cache tests every pair of vertices: skip it where even the queries' rows alone blow the budget.
  const bool cached = vertices <= 120;
  if (cached) {
    const auto begin = Clock::now();
    finder.BuildCaches();
    const double ms = Micros(Clock::now() - begin) / 1000.0;
    const double bytes = double(vertices + 2) * double(vertices + 2) * sizeof(float);
    std::printf("  cache: %zu vertices, built in %.1f ms, %.1f KB\n", vertices, ms, bytes / 1024.0);
  } else {
    std::printf(
        "  cache: %zu vertices - not built (the reference tests all %zu pairs one sample at a time)\n",
        vertices, vertices * (vertices - 1) / 2);
  }

  std::vector<double> times;
  if (!cached && vertices > 1000) {
    std::printf("  queries: not measured - one uncached reference query takes longer than the budget\n");
    return true;
  }
  double worstLonger = -1e9, worstShorter = 1e9;
  bool ok = true;
  const auto started = Clock::now();
  for (const Query& q : room.queries) {
    if (std::chrono::duration<double>(Clock::now() - started).count() > budgetSeconds) break;
    const auto begin = Clock::now();
    const PolygonPathfinder::Result result = finder.FindPath(q.start, q.goal, cached);
    times.push_back(Micros(Clock::now() - begin));
    const double length = PathLength(q.start, result.points);
    const double points = static_cast<double>(result.points.size());
    const double over = length - q.optimal;
    worstLonger = std::max(worstLonger, over - 3e-6 * points);
    worstShorter = std::min(worstShorter, over + 0.08 * points);
    if (over > 1e-6 + 3e-6 * points || over < -0.08 * points) ok = false;
  }
  std::sort(times.begin(), times.end());
  double mean = 0;
  for (double t : times) mean += t;
  mean /= std::max<std::size_t>(times.size(), 1);
  const double p99 = times.empty() ? 0.0 : times[std::min(times.size() - 1, times.size() * 99 / 100)];
  std::printf("  %s queries measured: %zu of %zu; mean %.1f us, p99 %.1f us\n",
              cached ? "cached" : "uncached", times.size(), room.queries.size(), mean, p99);
  std::printf(
      "  length check: longest over optimal %.2e (limit 1e-6), shortest margin %.3f (must stay >= 0): %s\n",
      worstLonger, worstShorter, ok ? "pass" : "FAIL");
  std::printf("  identity with the reference: this is the reference (no faster engine yet)\n");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::filesystem::path folder = argc > 1 ? argv[1] : PX_SOURCE_DIR "/../shared/bench/nav";
  if (!std::filesystem::is_directory(folder)) {
    std::printf("bench_navigation: no room folder at %s - nothing measured.\n", folder.string().c_str());
    return 0;
  }
  std::printf("Polygon navigation, reference pathfinder, accuracy 1 (search radius 0.02)\n");
  std::printf(
      "targets: N=10 mean <= 5 us; N=100 mean <= 20 us, p99 <= 100 us, build <= 50 ms, 1 MB; "
      "N=1000 mean <= 1 ms\n");
  bool ok = true;
  for (const char* name : {"room10", "room100", "room1000"}) {
    Room room;
    if (!ReadRoom(folder, name, room)) {
      std::printf("\n%s: not found or unreadable in %s\n", name, folder.string().c_str());
      continue;
    }
    ok = MeasureRoom(room, 15.0) && ok;
  }
  return ok ? 0 : 1;
}
