#include "px/characters/PolygonNavigator.h"

#include <gtest/gtest.h>

#include <random>

#include "SeededRooms.h"

namespace PX {
namespace {

using Platform::ColliderArea;
using Platform::Vector2;

struct Query {
  Vector2 start, goal;
};

// Pairs of the room's worthwhile points, a different sample per seed.
std::vector<Query> Queries(const SeededRooms::Room& room, unsigned seed, std::size_t count) {
  std::mt19937 rng(seed);
  std::vector<Query> queries;
  for (std::size_t i = 0; i < count; ++i)
    queries.push_back({room.probes[rng() % room.probes.size()], room.probes[rng() % room.probes.size()]});
  return queries;
}

// The fast pathfinder on the areas as it stands, query by query against a fresh reference on them.
void ExpectTheReferencesPaths(PolygonNavigator& fast, const std::vector<ColliderArea>& areas,
                              int polygonCount, float accuracy, const std::vector<Query>& queries,
                              const std::string& what) {
  PolygonPathfinder reference;
  reference.SetAreas(areas, polygonCount);
  reference.SetAccuracy(accuracy);
  reference.BuildCaches();
  for (const Query& q : queries) {
    const auto expected = reference.FindPath(q.start, q.goal, true);
    const auto actual = fast.FindPath(q.start, q.goal);
    ASSERT_EQ(actual.outcome, expected.outcome)
        << what << " from " << q.start.x << ", " << q.start.y << " to " << q.goal.x << ", " << q.goal.y;
    ASSERT_EQ(actual.points, expected.points)
        << what << " from " << q.start.x << ", " << q.start.y << " to " << q.goal.x << ", " << q.goal.y;
    EXPECT_EQ(actual.correctedOrigin, expected.correctedOrigin) << what;
    EXPECT_EQ(actual.correctedTarget, expected.correctedTarget) << what;
  }
}

TEST(PolygonNavigator, GivesTheReferencesPathsPointForPointOnSeededRooms) {
  for (SeededRooms::Kind kind : SeededRooms::kAllKinds) {
    for (unsigned seed : {3u, 4u, 8u, 9u, 10u, 11u}) {
      const SeededRooms::Room room = SeededRooms::Make(kind, seed);
      for (float accuracy : {0.f, 0.5f, 1.f}) {
        PolygonNavigator fast;
        fast.SetAreas(room.areas, room.polygonCount);
        fast.SetAccuracy(accuracy);
        ExpectTheReferencesPaths(fast, room.areas, room.polygonCount, accuracy, Queries(room, seed, 40),
                                 SeededRooms::Name(kind) + " seed " + std::to_string(seed) + " accuracy " +
                                     std::to_string(accuracy));
      }
    }
  }
}

TEST(PolygonNavigator, HolesAddedAndRemovedGiveTheReferencesPathsOnTheNewFloor) {
  const SeededRooms::Room room = SeededRooms::Make(SeededRooms::Kind::ConvexHoles, 5);
  const std::vector<Query> queries = Queries(room, 5, 16);
  PolygonNavigator fast;
  fast.SetAccuracy(1.f);
  std::vector<ColliderArea> areas = room.areas;
  fast.SetAreas(areas, 1);
  ExpectTheReferencesPaths(fast, areas, 1, 1.f, queries, "as made");
  areas[0].paths.erase(areas[0].paths.begin() + 1);
  fast.SetAreas(areas, 1);
  ExpectTheReferencesPaths(fast, areas, 1, 1.f, queries, "a hole removed");
  areas[0].paths.push_back(SeededRooms::Box(3, 2, 5, 3));
  fast.SetAreas(areas, 1);
  ExpectTheReferencesPaths(fast, areas, 1, 1.f, queries, "a hole added");
}

// The floor with a character standing at each centre: a cut-out of that many corners, squashed by yScale.
std::vector<ColliderArea> WithCutOuts(const std::vector<ColliderArea>& floor,
                                      const std::vector<Vector2>& standing, int corners, float yScale) {
  std::vector<ColliderArea> areas = floor;
  for (Vector2 centre : standing) {
    auto cut = SeededRooms::RegularPolygon({}, 0.3f, corners, 0.f);
    for (Vector2& p : cut) p = centre + Vector2{p.x, p.y * yScale};
    areas[0].paths.push_back(cut);
  }
  return areas;
}

// Characters standing on the floor, cut out as the engine cuts them: points round each, squashed or not.
TEST(PolygonNavigator, CharacterCutOutsGiveTheReferencesPathsAsTheyStandAndMove) {
  const SeededRooms::Room room = SeededRooms::Make(SeededRooms::Kind::ConvexHoles, 6);
  const std::vector<Query> queries = Queries(room, 6, 16);
  std::mt19937 rng(6);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  for (int corners : {4, 8, 16}) {
    for (float yScale : {1.f, 0.5f}) {
      PolygonNavigator fast;
      fast.SetAccuracy(1.f);
      std::vector<Vector2> standing = {{uniform(0.5f, 7.5f), uniform(0.5f, 4.5f)},
                                       {uniform(0.5f, 7.5f), uniform(0.5f, 4.5f)},
                                       {uniform(0.5f, 7.5f), uniform(0.5f, 4.5f)}};
      auto withCutOuts = [&] { return WithCutOuts(room.areas, standing, corners, yScale); };
      const std::string what = std::to_string(corners) + " points, y scale " + std::to_string(yScale);
      fast.SetAreas(withCutOuts(), 1, 3);
      ExpectTheReferencesPaths(fast, withCutOuts(), 1, 1.f, queries, what + ", standing");
      standing[1] = {uniform(0.5f, 7.5f), uniform(0.5f, 4.5f)};
      fast.SetAreas(withCutOuts(), 1, 3);
      ExpectTheReferencesPaths(fast, withCutOuts(), 1, 1.f, queries, what + ", one moved");
      fast.SetAreas(room.areas, 1, 0);
      ExpectTheReferencesPaths(fast, room.areas, 1, 1.f, queries, what + ", all gone");
    }
  }
}

// A character walking across the room in steps while two stand: after each step the lines it now crosses
// are blocked and those it left may be clear again, while the answers it cannot touch are kept.
TEST(PolygonNavigator, ACharacterWalkingAcrossTheRoomGivesTheReferencesPathsAtEveryStep) {
  for (unsigned seed : {7u, 12u}) {
    const SeededRooms::Room room = SeededRooms::Make(SeededRooms::Kind::ConvexHoles, seed);
    const std::vector<Query> queries = Queries(room, seed, 24);
    std::mt19937 rng(seed);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    for (int corners : {4, 8}) {
      std::vector<Vector2> standing = {{0.5f, uniform(0.5f, 4.5f)},
                                       {uniform(0.5f, 7.5f), uniform(0.5f, 4.5f)},
                                       {uniform(0.5f, 7.5f), uniform(0.5f, 4.5f)}};
      auto withCutOuts = [&] { return WithCutOuts(room.areas, standing, corners, 0.5f); };
      PolygonNavigator fast;
      fast.SetAccuracy(1.f);
      const Vector2 walkTo{7.5f, uniform(0.5f, 4.5f)};
      const Vector2 walkFrom = standing[0];
      for (int step = 0; step <= 8; ++step) {
        standing[0] = walkFrom + (walkTo - walkFrom) * (static_cast<float>(step) / 8.f);
        // Every other step a second character shifts a little too.
        if (step % 2 == 1) standing[1] = standing[1] + Vector2{uniform(-0.4f, 0.4f), uniform(-0.4f, 0.4f)};
        fast.SetAreas(withCutOuts(), 1, 3);
        ExpectTheReferencesPaths(fast, withCutOuts(), 1, 1.f, queries,
                                 "seed " + std::to_string(seed) + ", " + std::to_string(corners) +
                                     " points, step " + std::to_string(step));
      }
    }
  }
}

// The way round a long wall is many times the straight line: the first search widens its limit until it
// finds it; an end walled in is found to have no path without a search over the whole floor.
TEST(PolygonNavigator, FindsTheLongWayRoundAWallAndNoWayFromAWalledInEnd) {
  const ColliderArea room =
      SeededRooms::Area({SeededRooms::Box(0, 0, 50, 12), SeededRooms::Box(1, 5.9f, 49, 6.1f),
                         SeededRooms::Box(14, 8, 15, 11), SeededRooms::Box(16, 8, 17, 11),
                         SeededRooms::Box(14.9f, 8, 16.1f, 8.2f), SeededRooms::Box(14.9f, 10.8f, 16.1f, 11)});
  const std::vector<Query> queries = {
      {{25, 5.5f}, {25, 6.5f}},     // round either end of the wall, about 49 for a straight line of 1
      {{2, 5.5f}, {18, 6.5f}},      // round the near end
      {{10, 5.5f}, {15.5f, 9.5f}},  // walled in by four boxes
      {{15.5f, 9.5f}, {3, 3}},
  };
  PolygonNavigator fast;
  fast.SetAreas({room}, 1);
  fast.SetAccuracy(1.f);
  ExpectTheReferencesPaths(fast, {room}, 1, 1.f, queries, "a long wall");
}

// A pocket open at the top, closed by a character standing in its mouth, then open again when it leaves.
TEST(PolygonNavigator, ACharacterStandingInAPocketsMouthWallsItIn) {
  std::vector<ColliderArea> areas = {
      SeededRooms::Area({SeededRooms::Box(0, 0, 20, 12), SeededRooms::Box(14, 6, 15, 11),
                         SeededRooms::Box(16, 6, 17, 11), SeededRooms::Box(14.9f, 6, 16.1f, 6.2f)})};
  const std::vector<Query> queries = {{{3, 3}, {15.5f, 8}}, {{15.5f, 7}, {3, 9}}, {{15.5f, 7}, {15.5f, 10}}};
  PolygonNavigator fast;
  fast.SetAccuracy(1.f);
  fast.SetAreas(areas, 1);
  ExpectTheReferencesPaths(fast, areas, 1, 1.f, queries, "open");
  auto standing = SeededRooms::RegularPolygon({15.5f, 11.f}, 0.8f, 8, 0.f);
  areas[0].paths.push_back(standing);
  fast.SetAreas(areas, 1, 1);
  ExpectTheReferencesPaths(fast, areas, 1, 1.f, queries, "walled in");
  areas[0].paths.pop_back();
  fast.SetAreas(areas, 1, 0);
  ExpectTheReferencesPaths(fast, areas, 1, 1.f, queries, "open again");
}

}  // namespace
}  // namespace PX
