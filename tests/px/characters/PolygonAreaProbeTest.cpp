#include "px/characters/PolygonAreaProbe.h"

#include <gtest/gtest.h>

#include <random>

#include "SeededRooms.h"
#include "platform/physics2d/AreaTests.h"

namespace PX {
namespace {

using Platform::ColliderArea;
using Platform::Vector2;

// The answer one overlap count of the reference's line test gives: its box check, then the exact test.
bool ReferenceOverlaps(const ColliderArea& area, Vector2 c, float radius) {
  const Platform::Bounds2D box = area.Bounds({});
  if (c.x + radius < box.min.x || c.x - radius > box.max.x || c.y + radius < box.min.y ||
      c.y - radius > box.max.y)
    return false;
  return Platform::AreaOverlapsDisc(area, c, radius);
}

// Points on every edge pushed out by about the radius either way, where the answer turns, and anywhere.
std::vector<Vector2> PointsNearEdges(const ColliderArea& area, float radius, std::mt19937& rng) {
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  std::vector<Vector2> points;
  for (const auto& path : area.paths) {
    for (std::size_t i = 0; i < path.size(); ++i) {
      const Vector2 a = path[i], b = path[(i + 1) % path.size()];
      const Vector2 along = b - a;
      const Vector2 normal = Vector2{-along.y, along.x}.Normalized();
      for (float offset : {radius, -radius, radius * 1.0001f, radius * 0.9999f, 0.f, 2.5f * radius})
        points.push_back(a + along * uniform(0.f, 1.f) + normal * offset);
      points.push_back(a + Vector2{radius * 0.7071f, radius * 0.7071f});
    }
  }
  const Platform::Bounds2D box = area.Bounds({});
  for (int i = 0; i < 200; ++i)
    points.push_back(
        {uniform(box.min.x - 0.2f, box.max.x + 0.2f), uniform(box.min.y - 0.2f, box.max.y + 0.2f)});
  return points;
}

TEST(PolygonAreaProbe, AnswersAsTheExactAreaTestOnEveryKindOfRoom) {
  for (SeededRooms::Kind kind : SeededRooms::kAllKinds) {
    for (unsigned seed : {1u, 2u}) {
      const SeededRooms::Room room = SeededRooms::Make(kind, seed);
      std::mt19937 rng(seed);
      for (float radius : {0.02f, 0.06f, 0.1f}) {
        for (const ColliderArea& area : room.areas) {
          if (area.kind != ColliderArea::Kind::Paths) continue;
          PolygonAreaProbe probe;
          probe.Build(area, radius);
          for (Vector2 c : PointsNearEdges(area, radius, rng))
            ASSERT_TRUE(probe.Overlaps(c) == ReferenceOverlaps(area, c, radius) &&
                        probe.ExactOverlaps(c) == ReferenceOverlaps(area, c, radius))
                << SeededRooms::Name(kind) << " seed " << seed << " radius " << radius << " at " << c.x
                << ", " << c.y;
          // Whether a path's end is on the floor: a smaller disc, and no box check.
          for (Vector2 c : PointsNearEdges(area, 0.005f, rng))
            ASSERT_EQ(probe.ExactDiscOverlaps(c, 0.005f), Platform::AreaOverlapsDisc(area, c, 0.005f))
                << SeededRooms::Name(kind) << " seed " << seed << " at " << c.x << ", " << c.y;
        }
      }
    }
  }
}

TEST(PolygonAreaProbe, VisitsEverySampleOfALineOnceInOrderWithTheExactAnswer) {
  for (SeededRooms::Kind kind : SeededRooms::kAllKinds) {
    const SeededRooms::Room room = SeededRooms::Make(kind, 7);
    const ColliderArea& area = room.areas[0];
    for (float radius : {0.02f, 0.06f, 0.1f}) {
      PolygonAreaProbe probe;
      probe.Build(area, radius);
      const float step = 100.f * radius * radius;
      const auto& points = room.probes;
      for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        const Vector2 a = points[i], b = points[(i * 7 + 3) % points.size()];
        const float length = (b - a).Length();
        if (!(length > 0.f)) continue;
        const Vector2 direction = (b - a) / length;
        int count = 0;
        while (static_cast<float>(count) * step < length) ++count;
        int next = 0;
        probe.VisitSamples(a, direction, step, count, [&](int first, int last, bool overlaps) {
          EXPECT_EQ(first, next);
          EXPECT_LE(first, last);
          for (int k = first; k <= last; ++k)
            EXPECT_EQ(overlaps,
                      ReferenceOverlaps(area, a + direction * (static_cast<float>(k) * step), radius))
                << SeededRooms::Name(kind) << " radius " << radius << " sample " << k << " of " << count;
          next = last + 1;
          return true;
        });
        EXPECT_EQ(next, count);
      }
    }
  }
}

// A line is claimed blocked only through a sample whose disc the exact test finds meeting nothing.
TEST(PolygonAreaProbe, FindsASampleDeepInAHoleOnlyWhereTheExactTestFindsNoOverlap) {
  int claimed = 0;
  for (SeededRooms::Kind kind : SeededRooms::kAllKinds) {
    for (unsigned seed : {3u, 4u}) {
      const SeededRooms::Room room = SeededRooms::Make(kind, seed);
      const ColliderArea& area = room.areas[0];
      std::mt19937 rng(seed);
      for (float radius : {0.02f, 0.06f, 0.1f}) {
        PolygonAreaProbe probe;
        probe.Build(area, radius);
        const float step = 100.f * radius * radius;
        const auto& points = room.probes;
        for (int line = 0; line < 300; ++line) {
          const Vector2 a = points[rng() % points.size()], b = points[rng() % points.size()];
          const float length = (b - a).Length();
          if (!(length > 0.f)) continue;
          const Vector2 direction = (b - a) / length;
          int count = 0;
          while (static_cast<float>(count) * step < length) ++count;
          if (!probe.SampleDeepInHole(a, direction, step, count)) continue;
          ++claimed;
          bool someSampleMeetsNothing = false;
          for (int k = 0; k < count && !someSampleMeetsNothing; ++k)
            someSampleMeetsNothing =
                !ReferenceOverlaps(area, a + direction * (static_cast<float>(k) * step), radius);
          ASSERT_TRUE(someSampleMeetsNothing)
              << SeededRooms::Name(kind) << " seed " << seed << " radius " << radius << " from " << a.x
              << ", " << a.y << " to " << b.x << ", " << b.y;
        }
      }
    }
  }
  EXPECT_GT(claimed, 100);  // the shortcut is taken, not only never wrong
}

// Characters standing on the floor laid over a built probe as extra holes: small boxes on the holes' edges
// and in the gaps, where a line's samples turn from meeting the floor to not.
TEST(PolygonAreaProbe, ExtraHolesGiveTheExactAnswersOfTheAreaWithThem) {
  for (SeededRooms::Kind kind : SeededRooms::kAllKinds) {
    for (unsigned seed : {5u, 6u}) {
      const SeededRooms::Room room = SeededRooms::Make(kind, seed);
      std::mt19937 rng(seed);
      auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
      const ColliderArea& area = room.areas[0];
      for (float radius : {0.02f, 0.1f}) {
        std::vector<std::vector<Vector2>> extras;
        for (int i = 0; i < 6; ++i) {
          const auto& path = area.paths[rng() % area.paths.size()];
          const Vector2 a = path[rng() % path.size()], b = path[rng() % path.size()];
          const Vector2 centre =
              a + (b - a) * uniform(0.f, 1.f) + Vector2{uniform(-1.f, 1.f), uniform(-1.f, 1.f)} * radius;
          const float half = uniform(0.5f, 4.f) * radius;
          extras.push_back(
              SeededRooms::Box(centre.x - half, centre.y - half, centre.x + half, centre.y + half));
        }
        ColliderArea withExtras = area;
        withExtras.paths.insert(withExtras.paths.end(), extras.begin(), extras.end());
        PolygonAreaProbe probe;
        probe.Build(area, radius);
        probe.SetExtraHoles(extras);
        const float step = 100.f * radius * radius;
        for (int line = 0; line < 200; ++line) {
          const auto& hole = extras[rng() % extras.size()];
          const Vector2 a = room.probes[rng() % room.probes.size()];
          const Vector2 b = hole[rng() % 4] + Vector2{uniform(-3.f, 3.f), uniform(-3.f, 3.f)} * radius;
          const float length = (b - a).Length();
          if (!(length > 0.f)) continue;
          const Vector2 direction = (b - a) / length;
          int count = 0;
          while (static_cast<float>(count) * step < length) ++count;
          bool expected = true;
          for (int k = 0; k < count && expected; ++k)
            expected = ReferenceOverlaps(withExtras, a + direction * (static_cast<float>(k) * step), radius);
          ASSERT_EQ(probe.AllSamplesOverlapWithExtras(a, direction, step, count), expected)
              << SeededRooms::Name(kind) << " seed " << seed << " radius " << radius << " from " << a.x
              << ", " << a.y << " to " << b.x << ", " << b.y;
          ASSERT_EQ(probe.ExactDiscOverlapsWithExtras(b, 0.005f),
                    Platform::AreaOverlapsDisc(withExtras, b, 0.005f))
              << SeededRooms::Name(kind) << " seed " << seed << " at " << b.x << ", " << b.y;
        }
      }
    }
  }
}

// A sample just inside a hole meets the floor only across the hole's edge; a character standing over that
// edge, though not within the radius of the sample, takes it away.
TEST(PolygonAreaProbe, AnExtraHoleOverTheEdgeASampleReachesBlocksIt) {
  const ColliderArea area = SeededRooms::Area({SeededRooms::Box(0, 0, 10, 10), SeededRooms::Box(4, 4, 6, 6)});
  PolygonAreaProbe probe;
  probe.Build(area, 0.02f);
  const Vector2 a{5.982f, 4.8f}, direction{0.f, 1.f};
  ASSERT_TRUE(probe.AllSamplesOverlapWithExtras(a, direction, 0.04f, 10));
  const std::vector<Vector2> character = SeededRooms::Box(5.995f, 4.5f, 6.5f, 5.5f);
  probe.SetExtraHoles({character});
  ColliderArea withCharacter = area;
  withCharacter.paths.push_back(character);
  ASSERT_FALSE(ReferenceOverlaps(withCharacter, a + direction * 0.2f, 0.02f));
  EXPECT_FALSE(probe.AllSamplesOverlapWithExtras(a, direction, 0.04f, 10));
}

// A five-pointed star drawn as one path: every turn goes the same way, but its middle is outside it by the
// even-odd rule, so a line across the middle is clear and the star has no deep core.
TEST(PolygonAreaProbe, AStarShapedHoleHasNoDeepCore) {
  std::vector<Vector2> star;
  for (int i = 0; i < 5; ++i) {
    const float angle = 1.5707963f + 2.f * 3.14159265f * static_cast<float>(i * 2 % 5) / 5.f;
    star.push_back(Vector2{5.f, 5.f} + Vector2{std::cos(angle), std::sin(angle)} * 3.f);
  }
  ColliderArea area = SeededRooms::Area({SeededRooms::Box(0, 0, 10, 10), star});
  PolygonAreaProbe probe;
  probe.Build(area, 0.02f);
  const Vector2 a{4.f, 5.f}, direction{1.f, 0.f};
  // From x = 4 to 6 across the star's middle pentagon, which is in the area.
  EXPECT_FALSE(probe.SampleDeepInHole(a, direction, 0.04f, 50));
  ASSERT_TRUE(ReferenceOverlaps(area, {5.f, 5.f}, 0.02f));
  // A convex hole there is found.
  ColliderArea square =
      SeededRooms::Area({SeededRooms::Box(0, 0, 10, 10), SeededRooms::Box(4.5f, 4, 5.5f, 6)});
  probe.Build(square, 0.02f);
  EXPECT_TRUE(probe.SampleDeepInHole(a, direction, 0.04f, 50));
}

}  // namespace
}  // namespace PX
