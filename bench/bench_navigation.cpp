// Polygon navigation on the generated rooms of the navigation benchmark folder (argument, by default
// ../shared/bench/nav beside the project): per room, the cost of a path query (mean and p99), the cache's
// build time and size, every path's length against the room's exact optimum, whether the fast engine's
// paths are the reference pathfinder's point for point (room10 all, room100 the first 100, room1000 its ten
// shortest queries needing a path, against a reference computing each weight as its search reads it), and
// the cost with five characters cut out of the floor. Further arguments name the rooms to measure (room10,
// room100, room1000; by default all three);
// "--no-reference" and "--no-evasion" leave those parts out and "--repeat N" runs the fast queries N times
// (for profiling the fast engine's plain queries alone).
// Exit status 1 when a path fails the length check or differs from the reference's.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "px/characters/PolygonNavigator.h"
#include "px/characters/PolygonPathfinder.h"

namespace {

using PX::PolygonNavigator;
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

struct Timing {
  double mean = 0, p99 = 0;
  std::size_t count = 0;
};

Timing Summarise(std::vector<double> times) {
  Timing timing;
  timing.count = times.size();
  if (times.empty()) return timing;
  std::sort(times.begin(), times.end());
  for (double t : times) timing.mean += t;
  timing.mean /= double(times.size());
  timing.p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
  return timing;
}

// Path lengths against the exact optimum: never longer than it (beyond float rounding), never shorter than
// the line test's corner tolerance allows.
struct LengthCheck {
  double worstLonger = -1e9, worstShorter = 1e9;
  bool ok = true;
  void Add(const Query& q, const std::vector<Vector2>& points) {
    const double length = PathLength(q.start, points);
    const double n = static_cast<double>(points.size());
    const double over = length - q.optimal;
    worstLonger = std::max(worstLonger, over - 3e-6 * n);
    worstShorter = std::min(worstShorter, over + 0.08 * n);
    if (over > 1e-6 + 3e-6 * n || over < -0.08 * n) ok = false;
  }
};

// Five characters standing on the floor, cut out as four-point holes round them, as the engine makes them.
std::vector<std::vector<Vector2>> CutOuts(const Room& room, int moved) {
  std::vector<std::vector<Vector2>> cuts;
  const float radius = 0.15f;
  for (std::size_t i = 0; cuts.size() < 5 && i < room.queries.size(); ++i) {
    Vector2 centre = room.queries[i * 7 % room.queries.size()].goal;
    if (static_cast<int>(cuts.size()) == moved)
      centre = room.queries[(i * 7 + 3) % room.queries.size()].start;
    cuts.push_back({centre + Vector2{0, radius}, centre + Vector2{radius, 0}, centre + Vector2{0, -radius},
                    centre + Vector2{-radius, 0}});
  }
  return cuts;
}

// Returns false when a path fails the length check or differs from the reference's.
struct Options {
  bool reference = true, evasion = true;
  int repeat = 1;
};

// Identity with the reference on a sample of a room too large for its full cache: the shortest queries
// that need a path, the reference reading each weight only when its search does.
bool LazyIdentity(const Room& room, const std::vector<std::vector<Vector2>>& paths,
                  const std::vector<PolygonNavigator::Outcome>& outcomes, std::size_t sample) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < room.queries.size(); ++i)
    if (outcomes[i] == PolygonNavigator::Outcome::Path) order.push_back(i);
  auto straight = [&](std::size_t i) { return (room.queries[i].goal - room.queries[i].start).Length(); };
  std::sort(order.begin(), order.end(),
            [&](std::size_t x, std::size_t y) { return straight(x) < straight(y); });
  order.resize(std::min(order.size(), sample));
  PolygonPathfinder reference;
  reference.SetAreas({room.area}, 1);
  reference.SetAccuracy(1.f);
  reference.UseEdgeGrid(true);
  std::size_t same = 0;
  const auto begin = Clock::now();
  for (std::size_t i : order)
    if (reference.FindPathLazily(room.queries[i].start, room.queries[i].goal).points == paths[i]) ++same;
  std::printf(
      "  identity with the reference (each weight computed when its search reads it), the %zu shortest "
      "queries needing a path (straight %.2f to %.2f): %zu the same point for point in %.1f s: %s\n",
      order.size(), order.empty() ? 0.0 : double(straight(order.front())),
      order.empty() ? 0.0 : double(straight(order.back())), same,
      std::chrono::duration<double>(Clock::now() - begin).count(), same == order.size() ? "pass" : "FAIL");
  return same == order.size();
}

bool MeasureRoom(const Room& room, std::size_t identityQueries, bool referenceGrid, std::size_t lazySample,
                 const Options& options) {
  std::printf("\n%s: %zu paths (outline and holes), %zu queries\n", room.name.c_str(), room.area.paths.size(),
              room.queries.size());
  PolygonNavigator navigator;
  navigator.SetAreas({room.area}, 1);
  navigator.SetAccuracy(1.f);
  const std::size_t vertices = navigator.Vertices(0).size();
  auto begin = Clock::now();
  navigator.BuildCaches();
  const double buildMs = Micros(Clock::now() - begin) / 1000.0;
  std::printf("  fast engine: %zu vertices, graph and grid built in %.1f ms, %.1f KB\n", vertices, buildMs,
              double(navigator.MemoryBytes()) / 1024.0);

  std::vector<double> times;
  std::vector<std::vector<Vector2>> paths;
  std::vector<PolygonNavigator::Outcome> outcomes;
  LengthCheck lengths;
  const auto started = Clock::now();
  for (int round = 0; round < options.repeat; ++round) {
    for (const Query& q : room.queries) {
      begin = Clock::now();
      PolygonNavigator::Result result = navigator.FindPath(q.start, q.goal);
      times.push_back(Micros(Clock::now() - begin));
      if (round > 0) continue;
      lengths.Add(q, result.points);
      outcomes.push_back(result.outcome);
      paths.push_back(std::move(result.points));
    }
  }
  const double allSeconds = std::chrono::duration<double>(Clock::now() - started).count() + buildMs / 1000.0;
  const Timing fast = Summarise(times);
  std::printf("  fast queries: %zu; mean %.1f us, p99 %.1f us (build and all queries %.1f s)\n", fast.count,
              fast.mean, fast.p99, allSeconds);
  std::printf(
      "  length check: longest over optimal %.2e (limit 1e-6), shortest margin %.3f (must stay >= 0): %s\n",
      lengths.worstLonger, lengths.worstShorter, lengths.ok ? "pass" : "FAIL");
  bool ok = lengths.ok;

  // The reference on the same queries: its cost, and whether every path is the same point for point.
  if (identityQueries > 0) {
    PolygonPathfinder reference;
    reference.SetAreas({room.area}, 1);
    reference.SetAccuracy(1.f);
    reference.UseEdgeGrid(referenceGrid);
    begin = Clock::now();
    reference.BuildCaches();
    const double referenceBuildMs = Micros(Clock::now() - begin) / 1000.0;
    std::vector<double> referenceTimes;
    std::size_t same = 0;
    const std::size_t n = std::min(identityQueries, room.queries.size());
    for (std::size_t i = 0; i < n; ++i) {
      begin = Clock::now();
      const PolygonPathfinder::Result result =
          reference.FindPath(room.queries[i].start, room.queries[i].goal, true);
      referenceTimes.push_back(Micros(Clock::now() - begin));
      if (result.points == paths[i]) ++same;
    }
    const Timing slow = Summarise(referenceTimes);
    std::printf(
        "  reference%s: cache %.1f ms; %zu queries, mean %.1f us, p99 %.1f us (%.0fx the fast mean)\n",
        referenceGrid ? " (each sample tested against the holes near it)" : "", referenceBuildMs, slow.count,
        slow.mean, slow.p99, slow.mean / std::max(fast.mean, 1e-9));
    std::printf("  identity with the reference: %zu of %zu paths the same point for point: %s\n", same, n,
                same == n ? "pass" : "FAIL");
    ok = ok && same == n;
  } else if (lazySample > 0 && options.reference) {
    ok = LazyIdentity(room, paths, outcomes, lazySample) && ok;
  } else {
    std::printf("  identity with the reference: not measured here (the reference's cache takes too long)\n");
  }

  if (!options.evasion) return ok;
  // Character evasion: five characters standing (their cut-outs kept while they stand), then one moves.
  auto withCuts = [&](int moved) {
    ColliderArea area = room.area;
    for (auto& cut : CutOuts(room, moved)) area.paths.push_back(std::move(cut));
    return area;
  };
  const std::size_t evasionQueries = std::min<std::size_t>(200, room.queries.size());
  navigator.SetAreas({withCuts(-1)}, 1, 5);
  std::vector<double> evasionTimes;
  for (std::size_t i = 0; i < evasionQueries; ++i) {
    begin = Clock::now();
    navigator.FindPath(room.queries[i].start, room.queries[i].goal);
    evasionTimes.push_back(Micros(Clock::now() - begin));
  }
  std::vector<double> firstAfterMove;
  for (int moved = 0; moved < 5; ++moved) {
    const Query& q = room.queries[static_cast<std::size_t>(moved) * 11 % room.queries.size()];
    begin = Clock::now();
    navigator.SetAreas({withCuts(moved)}, 1, 5);
    navigator.FindPath(q.start, q.goal);
    firstAfterMove.push_back(Micros(Clock::now() - begin));
  }
  const Timing evasion = Summarise(evasionTimes), moved = Summarise(firstAfterMove);
  const Timing plain =
      Summarise({times.begin(), times.begin() + static_cast<std::ptrdiff_t>(evasionQueries)});
  std::printf(
      "  evasion, 5 standing, first %zu queries: mean %.1f us, p99 %.1f us (%.2fx plain on the same, %.1f "
      "us); first query after one moves: mean %.1f us (%.2fx plain)\n",
      evasionQueries, evasion.mean, evasion.p99, evasion.mean / std::max(plain.mean, 1e-9), plain.mean,
      moved.mean, moved.mean / std::max(plain.mean, 1e-9));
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
  std::printf(
      "Polygon navigation, fast engine against the reference pathfinder, accuracy 1 (search radius 0.02)\n");
  std::printf(
      "targets: N=10 mean <= 5 us; N=100 mean <= 20 us, p99 <= 100 us, build <= 50 ms, 1 MB; "
      "N=1000 mean <= 1 ms\n");
  bool ok = true;
  struct Measured {
    const char* name;
    std::size_t identityQueries;
    bool referenceGrid;
    std::size_t lazySample;  // without identityQueries: queries compared with a lazily computed reference
  };
  const Measured rooms[] = {{"room10", 1000, false, 0}, {"room100", 100, true, 0}, {"room1000", 0, true, 10}};
  Options options;
  std::vector<std::string> names;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-reference")
      options.reference = false;
    else if (arg == "--no-evasion")
      options.evasion = false;
    else if (arg == "--repeat" && i + 1 < argc)
      options.repeat = std::clamp(std::atoi(argv[++i]), 1, 1000);
    else
      names.push_back(arg);
  }
  auto chosen = [&](const char* name) {
    return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const auto& [name, identityQueries, referenceGrid, lazySample] : rooms) {
    if (!chosen(name)) continue;
    Room room;
    if (!ReadRoom(folder, name, room)) {
      std::printf("\n%s: not found or unreadable in %s\n", name, folder.string().c_str());
      continue;
    }
    ok = MeasureRoom(room, options.reference ? identityQueries : 0, referenceGrid, lazySample, options) && ok;
  }
  return ok ? 0 : 1;
}
