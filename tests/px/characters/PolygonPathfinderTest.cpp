/*
 * Tests the sampling pathfinder by hand-worked cases, most of them in a 10 by 10 room with one
 * rectangular hole, and then by comparing its two search modes on seeded rooms. A finder is given
 * its areas and accuracy first; BuildCaches comes after both and before a cached FindPath. Line
 * tests decide whether the straight way is open, and only when it is blocked does a search over
 * corners supply intermediate points.
 */
#include "px/characters/PolygonPathfinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "SeededRooms.h"

namespace PX {
namespace {

using Platform::ColliderArea;
using Platform::Vector2;

// The first path is the outline and each later path cuts a hole in it, which is the order
// RoomWithPillar relies on.
ColliderArea Polygon(std::vector<std::vector<Vector2>> paths) {
  ColliderArea area;
  area.kind = ColliderArea::Kind::Paths;
  area.paths = std::move(paths);
  return area;
}

//  10 +--------------------+
//     |        +--+        |
//     |        |  |        |
//   5 |  S     |  |     G  |      S (2, 5), G (8, 5); the hole 4..6 x 3..9
//     |        |  |        |
//   3 |        +--+        |
//   0 +--------------------+
//     0        4  6        10
PolygonPathfinder RoomWithPillar(float accuracy = 1.f) {
  PolygonPathfinder finder;
  finder.SetAreas({Polygon({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{4, 3}, {6, 3}, {6, 9}, {4, 9}}})}, 1);
  finder.SetAccuracy(accuracy);
  return finder;
}

// The line at y 1 passes under the hole, which starts at y 3. A straight result holds only the
// target, whereas a searched path also begins with its start point.
TEST(PolygonPathfinder, AClearLineIsTheTargetAlone) {
  PolygonPathfinder finder = RoomWithPillar();
  const auto result = finder.FindPath({1, 1}, {9, 1}, false);
  EXPECT_EQ(result.outcome, PolygonPathfinder::Outcome::Straight);
  EXPECT_EQ(result.points, (std::vector<Vector2>{{9, 1}}));
}

TEST(PolygonPathfinder, APathGoesRoundAHoleByItsNearerCorners) {
  for (bool cached : {false, true}) {
    PolygonPathfinder finder = RoomWithPillar();
    if (cached) finder.BuildCaches();
    EXPECT_FALSE(finder.IsLineClear({2, 5}, {8, 5}));
    const auto result = finder.FindPath({2, 5}, {8, 5}, cached);
    EXPECT_EQ(result.outcome, PolygonPathfinder::Outcome::Path);
    EXPECT_EQ(result.points, (std::vector<Vector2>{{2, 5}, {4, 3}, {6, 3}, {8, 5}})) << "cached: " << cached;
  }
}

TEST(PolygonPathfinder, EndsInAHoleOrOffTheMeshArePulledOntoItsEdges) {
  PolygonPathfinder finder = RoomWithPillar();
  const auto inHole = finder.FindPath({2, 5}, {5, 5}, false);
  const Vector2 target = inHole.correctedTarget;
  // The middle of the hole is 1 away from both its left and right side, so either side is a valid
  // answer.
  EXPECT_TRUE(target.x == 4.f || target.x == 6.f) << target.x;
  // The edges are sampled at intervals, so the corrected point need not sit at exactly y 5.
  EXPECT_NEAR(target.y, 5.f, 0.31f);
  EXPECT_EQ(inHole.points.back(), target);

  const auto offMesh = finder.FindPath({-1, 5}, {8, 5}, false);
  EXPECT_EQ(offMesh.correctedOrigin, (Vector2{0, 5})) << "the nearest sample of the outline";
  EXPECT_EQ(offMesh.points.front(), (Vector2{0, 5}));
}

// The radius falls linearly from 0.1 at accuracy 0 to 0.02 at accuracy 1, so 0.5 gives 0.06.
// Unclamped, 1.25 would give 0.1 - 0.08 * 1.25 = 0, and larger values a negative radius.
TEST(PolygonPathfinder, AccuracyOutsideZeroToOneIsClampedSoLineTestsEnd) {
  EXPECT_FLOAT_EQ(RoomWithPillar(1.25f).SearchRadius(), 0.02f);
  EXPECT_FLOAT_EQ(RoomWithPillar(-2.f).SearchRadius(), 0.1f);
  EXPECT_FLOAT_EQ(RoomWithPillar(0.5f).SearchRadius(), 0.06f);
  EXPECT_FALSE(RoomWithPillar(1.3f).IsLineClear({2, 5}, {8, 5}));
  EXPECT_TRUE(RoomWithPillar(std::nanf("")).IsLineClear({1, 1}, {1, 1})) << "a zero-length line is clear";
}

TEST(PolygonPathfinder, ADiscMeetingTwoWalkableAreasIsNotClear) {
  PolygonPathfinder finder;
  // A second collider on the walkable layer overlapping the floor's right half.
  finder.SetAreas(
      {Polygon({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}), Polygon({{{6, 0}, {10, 0}, {10, 10}, {6, 10}}})}, 1);
  finder.SetAccuracy(1.f);
  EXPECT_EQ(finder.CountOverlaps({8, 5}, 0.02f), 2);
  // This line stops at x 5, short of the overlap that starts at x 6. The next one ends at x 7,
  // inside both areas, and is blocked although there is floor all the way.
  EXPECT_TRUE(finder.IsLineClear({1, 5}, {5, 5}));
  EXPECT_FALSE(finder.IsLineClear({1, 5}, {7, 5}));
}

TEST(PolygonPathfinder, LineIntersectIsNoneForAZeroLineOrAMiss) {
  PolygonPathfinder finder = RoomWithPillar();
  EXPECT_FALSE(finder.GetLineIntersect({2, 2}, {2, 2}).has_value());
  EXPECT_FALSE(finder.GetLineIntersect({20, 20}, {30, 20}).has_value()) << "nothing there to meet";
  const auto hit = finder.GetLineIntersect({2, 5}, {8, 5});
  ASSERT_TRUE(hit.has_value());
  EXPECT_FLOAT_EQ(hit->y, 5.f);
}

TEST(PolygonPathfinder, DijkstraKeepsTheLowerIndexOnATieAndFailsWithoutAPath) {
  // 0 -> 2 -> 1 and 0 -> 3 -> 1 are both 2 long.
  const float x = -1.f;
  // The matrix is row by row, node count squared in size, with -1 where two nodes have no direct
  // link. Nodes 2 and 3 are both 1 from the start, and the route found through 2 is kept because
  // the one through 3 is no shorter.
  const std::vector<float> tie = {0, x, 1, 1,  //
                                  x, 0, 1, 1,  //
                                  1, 1, 0, x,  //
                                  1, 1, x, 0};
  EXPECT_EQ(PolygonPathfinder::ShortestPath(tie, 4, 0, 1), (std::vector<int>{0, 2, 1}));
  const std::vector<float> apart = {0, x, 1,  //
                                    x, 0, x,  //
                                    1, x, 0};
  EXPECT_TRUE(PolygonPathfinder::ShortestPath(apart, 3, 0, 1).empty());
  EXPECT_TRUE(PolygonPathfinder::ShortestPath(apart, 3, 0, 7).empty()) << "an index outside the graph";
}

// Weights read only as the search needs them (and kept between queries) give the cached search's paths,
// on every kind of room, with ties, islands and ends off the floor among the queries.
TEST(PolygonPathfinder, LazyWeightsGiveTheCachedPaths) {
  for (SeededRooms::Kind kind : SeededRooms::kAllKinds) {
    const SeededRooms::Room room = SeededRooms::Make(kind, 12);
    PolygonPathfinder cached, lazy;
    // Both finders get the same areas and accuracy, so any difference in the results comes from
    // how the weights are obtained.
    for (PolygonPathfinder* finder : {&cached, &lazy}) {
      finder->SetAreas(room.areas, room.polygonCount);
      finder->SetAccuracy(0.5f);
    }
    cached.BuildCaches();
    std::mt19937 rng(12);
    // The same lazy finder serves all 30 queries, so weights kept from earlier queries are put to
    // the test by later ones.
    for (int i = 0; i < 30; ++i) {
      const Vector2 a = room.probes[rng() % room.probes.size()], b = room.probes[rng() % room.probes.size()];
      const auto expected = cached.FindPath(a, b, true);
      const auto actual = lazy.FindPathLazily(a, b);
      ASSERT_EQ(actual.outcome, expected.outcome) << SeededRooms::Name(kind) << " query " << i;
      ASSERT_EQ(actual.points, expected.points) << SeededRooms::Name(kind) << " query " << i;
    }
  }
}

}  // namespace
}  // namespace PX
