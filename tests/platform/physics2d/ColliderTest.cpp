/*
 * Builds box, circle and polygon colliders on objects in a World and checks points and discs
 * against the area they cover. In a polygon, path 0 is the outline and later paths are holes cut
 * out of it; edges belong to the area. Tests run in world space, after the offset and the object's
 * transform are applied, and a changed path or transform shows in the next query. The last test
 * fills colliders from JSON through the type registry and a JsonFieldReader, as the data files do.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/PlatformTypes.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/JsonFieldReader.h"
#include "platform/physics2d/AreaTests.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/world/TypeRegistry.h"
#include "platform/world/World.h"

namespace PX::Platform {
namespace {

using Path = std::vector<Vector2>;

// Corners run counter-clockwise from (x0, y0) when x0 < x1 and y0 < y1. Outlines and holes are
// both made this way, so it is a path's index and not its direction that makes it a hole.
Path Square(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

class ColliderTest : public ::testing::Test {
 protected:
  // A 4 x 4 square around the origin with a 1 x 1 hole at its centre:
  //   +-------+
  //   |  +-+  |
  //   |  +-+  |
  //   +-------+
  PolygonCollider2D& SquareWithHole(const char* name = "Floor") {
    auto* c = world.CreateObject(name).AddComponent<PolygonCollider2D>();
    c->SetPath(0, Square(-2, -2, 2, 2));
    c->SetPath(1, Square(-0.5f, -0.5f, 0.5f, 0.5f));
    return *c;
  }

  World world;
};

TEST_F(ColliderTest, PointIsInsideTheOutlineAndOutsideTheHoles) {
  PolygonCollider2D& floor = SquareWithHole();
  struct Case {
    Vector2 point;
    bool inside;
    const char* what;
  };
  // Edges and corners count as inside on the outline and on the hole alike. The two cases a
  // hundred-thousandth off an edge make sure that no tolerance widens the area.
  for (const Case& c :
       {Case{{1.5f, 1.5f}, true, "between outline and hole"}, Case{{0, 0}, false, "in the hole"},
        Case{{3, 0}, false, "outside the outline"}, Case{{2, 0}, true, "on the outline's edge"},
        Case{{-2, -2}, true, "on the outline's corner"}, Case{{0.5f, 0}, true, "on the hole's edge"},
        Case{{0.5f, 0.5f}, true, "on the hole's corner"},
        Case{{2.00001f, 0}, false, "just outside the outline (no skin)"},
        Case{{0.49999f, 0}, false, "just inside the hole (no skin)"}}) {
    // The collider's own method and the free function must give the same answer for every point.
    EXPECT_EQ(floor.OverlapPoint(c.point), c.inside) << c.what;
    EXPECT_EQ(AreaContainsPoint(floor, c.point), c.inside) << c.what;
  }
}

TEST_F(ColliderTest, DiscOverlapsWhenAnyPartTouchesTheArea) {
  PolygonCollider2D& floor = SquareWithHole();
  struct Case {
    Vector2 centre;
    float radius;
    bool overlaps;
    const char* what;
  };
  // The hole reaches 0.5 from the origin, so a radius of 0.2 stays clear of the area and 0.5 just
  // touches it. At (3, 3) the nearest point is the corner (2, 2), about 1.41 away, so a test
  // against the bounding box grown by the radius would be wrong. The radius of 10 has its centre
  // in the hole, so testing the centre alone would miss the overlap.
  for (const Case& c :
       {Case{{0, 0}, 0.2f, false, "inside the hole, clear of its edges"},
        Case{{0, 0}, 0.5f, true, "inside the hole, touching its edges"},
        Case{{0, 0}, 0.6f, true, "inside the hole, across its edges"},
        Case{{3, 0}, 1.0f, true, "outside, grazing the outline"},
        Case{{3, 0}, 0.99f, false, "outside, just short of the outline"},
        Case{{3, 3}, 1.0f, false, "outside near a corner: the corner is 1.41 away"},
        Case{{0, 0}, 10.f, true, "around the whole collider"}, Case{{1, 1}, 0.1f, true, "inside the area"}}) {
    EXPECT_EQ(AreaOverlapsDisc(floor, c.centre, c.radius), c.overlaps) << c.what;
  }
}

TEST_F(ColliderTest, HoleCrossingTheOutlineCutsIntoIt) {
  // The hole pokes out of the right edge: the outline's edge inside the hole is not part of the area.
  auto* c = world.CreateObject("Area").AddComponent<PolygonCollider2D>();
  c->SetPath(0, Square(0, 0, 4, 4));
  // The hole spans x from 3 to 5 and the outline ends at x = 4. The strip from 4 to 5 lies in one
  // path only, so counting crossings over both paths together would wrongly take it for area.
  c->SetPath(1, Square(3, 1, 5, 3));
  EXPECT_TRUE(c->OverlapPoint({2.5f, 2}));
  EXPECT_FALSE(c->OverlapPoint({3.5f, 2}));
  EXPECT_FALSE(c->OverlapPoint({4, 2})) << "the outline's edge where the hole covers it";
  // The covered edge at x = 4 is 0.5 away, but the nearest real area is at the corners (4, 1) and
  // (4, 3), about 1.12 away. So 0.9 misses and 1.6 reaches.
  EXPECT_FALSE(AreaOverlapsDisc(*c, {4.5f, 2}, 0.9f)) << "reaches only the covered part of the outline";
  EXPECT_TRUE(AreaOverlapsDisc(*c, {4.5f, 2}, 1.6f));
  // At y = 3.5 the outline's right edge is bare again and exactly 0.5 away.
  EXPECT_TRUE(AreaOverlapsDisc(*c, {4.5f, 3.5f}, 0.5f)) << "touches the outline above the hole";
}

TEST_F(ColliderTest, SelfCrossingPathEnclosesWhatARayCrossesOddTimes) {
  // A bow tie: two triangles meeting at (1, 1).
  auto* c = world.CreateObject("Bow").AddComponent<PolygonCollider2D>();
  c->SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  EXPECT_TRUE(c->OverlapPoint({0.2f, 1}));
  EXPECT_TRUE(c->OverlapPoint({1.8f, 1}));
  // A ray going right from (1, 0.2) crosses the slanted edge at x = 1.8 and the upright one at x =
  // 2. Two crossings are even, so the point is outside, although it is within the bow's bounds.
  EXPECT_FALSE(c->OverlapPoint({1, 0.2f}));
}

TEST_F(ColliderTest, WorldTransformAndOffsetMoveTheArea) {
  Object& o = world.CreateObject("Table");
  o.GetTransform().SetLocalPosition({10, 0, 0});
  o.GetTransform().SetLocalScale({2, 1, 1});
  o.GetTransform().SetLocalEulerAngles({0, 0, 90});
  auto* box = o.AddComponent<BoxCollider2D>();
  box->SetSize({2, 1});
  box->SetOffset({1, 0});
  // Local box x in [0, 2], y in [-0.5, 0.5]; scaled x by 2: [0, 4]; turned 90 degrees: y in [0, 4].
  EXPECT_TRUE(box->OverlapPoint({10, 3.9f}));
  EXPECT_FALSE(box->OverlapPoint({10, -0.1f}));
  // Scale comes first, then the turn, then the move. The turned box is 1 wide around x = 0 and
  // runs from 0 to 4 in y; moving it by 10 gives x from 9.5 to 10.5. The turn brings rounding,
  // hence the small tolerance.
  Bounds2D b = box->Bounds();
  EXPECT_NEAR(b.min.x, 9.5f, 1e-4f);
  EXPECT_NEAR(b.max.x, 10.5f, 1e-4f);
  EXPECT_NEAR(b.min.y, 0, 1e-4f);
  EXPECT_NEAR(b.max.y, 4, 1e-4f);

  // Moving the object is seen by the next test.
  o.GetTransform().SetLocalPosition({0, 0, 0});
  EXPECT_TRUE(box->OverlapPoint({0, 3.9f}));
  EXPECT_FALSE(box->OverlapPoint({10, 3.9f}));
}

TEST_F(ColliderTest, CircleScalesWithTheLargerAxis) {
  Object& o = world.CreateObject("Coin");
  o.GetTransform().SetLocalScale({1, 3, 1});
  auto* circle = o.AddComponent<CircleCollider2D>();
  circle->SetRadius(0.5f);
  circle->SetOffset({1, 0});
  // 0.5 times the larger scale, 3, gives 1.5, and the shape stays a circle instead of becoming an
  // ellipse. The offset follows its own axis, so the centre stays at x = 1 and the right edge is
  // at 2.5.
  EXPECT_FLOAT_EQ(circle->WorldRadius(), 1.5f);
  EXPECT_TRUE(circle->OverlapPoint({2.5f, 0}));
  EXPECT_FALSE(circle->OverlapPoint({2.6f, 0}));
  EXPECT_TRUE(AreaOverlapsDisc(*circle, {3, 0}, 0.5f));
  EXPECT_EQ(circle->Bounds(), (Bounds2D{{-0.5f, -1.5f}, {2.5f, 1.5f}}));
}

TEST_F(ColliderTest, SetPathIsSeenAtOnce) {
  PolygonCollider2D& floor = SquareWithHole();
  EXPECT_FALSE(floor.OverlapPoint({0, 0}));
  // Cutting the count to 1 drops the hole and leaves the outline, so the middle is filled.
  floor.SetPathCount(1);
  EXPECT_TRUE(floor.OverlapPoint({0, 0}));
  // Setting a path past the end grows the list to three. The empty path 1 adds no points, so the
  // total is 4 + 0 + 4 = 8.
  floor.SetPath(2, Square(-1, -1, 1, 1));  // path 1 left empty in between
  EXPECT_EQ(floor.pathCount(), 3);
  EXPECT_FALSE(floor.OverlapPoint({0, 0}));
  EXPECT_EQ(floor.GetTotalPointCount(), 8u);
  EXPECT_EQ(floor.GetPath(2), Square(-1, -1, 1, 1));
  // Asking for a path that does not exist gives an empty one, not an error.
  EXPECT_TRUE(floor.GetPath(7).empty());
  EXPECT_EQ(floor.points(), Square(-2, -2, 2, 2));
}

TEST_F(ColliderTest, UnusablePathsAreReportedAndLeftOut) {
  LogCapture log;
  auto* c = world.CreateObject("Rug").AddComponent<PolygonCollider2D>();
  c->SetPath(0, Square(0, 0, 4, 4));
  c->SetPath(1, {{1, 1}, {2, 2}});                                                // too few points
  c->SetPath(2, {{1, 1}, {2, 2}, {3, 3}});                                        // on one line
  c->SetPath(3, {{1, 1}, {2, std::numeric_limits<float>::quiet_NaN()}, {3, 1}});  // not finite
  // A bad hole is left out by itself and the outline still works. (2, 2) is a point of two of the
  // bad holes and is still inside.
  EXPECT_TRUE(c->OverlapPoint({2, 2}));
  EXPECT_EQ(c->UsablePaths(), std::vector<int>{0});
  // The stored paths are not trimmed: 4 + 2 + 3 + 3 = 12 points, though UsablePaths() lists path 0
  // alone.
  EXPECT_EQ(c->GetTotalPointCount(), 12u) << "kept as given";
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "PolygonCollider2D on 'Rug': hole path 1 has fewer than 3 points"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "hole path 2 has no area"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "hole path 3 has a coordinate that is not a finite number"));
  EXPECT_EQ(log.Count(LogLevel::Error), 3) << "once per change, not per test";

  // An outline that cannot be used is worse than a bad hole: nothing is left to cut from, so the
  // whole collider is empty and its bounds shrink to zero at the origin.
  c->SetPath(0, {{0, 0}, {1, 0}});
  EXPECT_FALSE(c->OverlapPoint({0.5f, 0}));
  EXPECT_TRUE(c->WorldArea().IsEmpty());
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "its outline (path 0) has fewer than 3 points; the collider has no area"));
  EXPECT_EQ(c->Bounds(), (Bounds2D{{0, 0}, {0, 0}}));
}

TEST_F(ColliderTest, CollidersLoadFromDesignersData) {
  RegisterPlatformTypes(Runtime::Current().Types());
  struct Case {
    const char* json;
    const char* type;
  };
  DataReport report(DataMode::Check);
  JsonFieldReader reader("scenes/Study.json", report, Runtime::Current().Types());
  Object& o = world.CreateObject("Desk");

  // Created by type name, as data would ask for it. Component is passed as the base type, and the
  // casts below rely on the result being one.
  auto poly = Runtime::Current().Types().Create("PolygonCollider2D", Component::StaticType());
  ASSERT_TRUE(poly);
  reader.Read(nlohmann::json::parse(R"({"offset": [1, 0], "isTrigger": true,
      "paths": [[[0, 0], [4, 0], [4, 4], [0, 4]], [[1, 1], [2, 1], [2, 2], [1, 2]]]})"),
              "/objects/0/components/1", *poly);
  // release() gives up the pointer so that the object can take ownership as a Component. From here
  // on poly is empty, and polygon is a plain pointer to what the object owns.
  auto* polygon = static_cast<PolygonCollider2D*>(
      o.AdoptComponent(std::unique_ptr<Component>(static_cast<Component*>(poly.release()))));
  EXPECT_TRUE(polygon->isTrigger);
  EXPECT_EQ(polygon->pathCount(), 2);
  // Both points depend on the offset of 1. The outline moves to x from 1 to 5, so 4.5 is inside,
  // and the hole moves to x from 2 to 3, so 2.5 falls in it. Without the offset both answers would
  // turn round.
  EXPECT_TRUE(polygon->OverlapPoint({4.5f, 0.5f}));
  EXPECT_FALSE(polygon->OverlapPoint({2.5f, 1.5f}));

  auto box = Runtime::Current().Types().Create("BoxCollider2D", Component::StaticType());
  reader.Read(nlohmann::json::parse(R"({"size": [3, 1]})"), "/objects/0/components/2", *box);
  EXPECT_EQ(static_cast<BoxCollider2D&>(*box).Size(), (Vector2{3, 1}));
  auto circle = Runtime::Current().Types().Create("CircleCollider2D", Component::StaticType());
  // "shape" is no field of the circle. It is reported under the pointer passed in plus the field's
  // name, and the radius beside it is still read.
  reader.Read(nlohmann::json::parse(R"({"radius": 0.25, "shape": 1})"), "/objects/0/components/3", *circle);
  EXPECT_FLOAT_EQ(static_cast<CircleCollider2D&>(*circle).Radius(), 0.25f);
  // One problem in all, so the polygon and the box were read without complaint into the same
  // report.
  ASSERT_EQ(report.Problems().size(), 1u);
  EXPECT_EQ(report.Problems()[0].pointer, "/objects/0/components/3/shape");
}

}  // namespace
}  // namespace PX::Platform
