/*
 * Checks a world's 2D physics: overlap queries, layer masks, raycasts and trigger contacts. The
 * tests build small scenes of colliders, run a query or Step, and compare names, distances or
 * journal entries with values worked out by hand. Queries pick up changes without a Step, whereas
 * the contact hooks come from Step, apart from the exit sent when an object is destroyed. Results
 * are compared in order, so the order in which a test creates its objects matters.
 */
#include "platform/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/world/World.h"

namespace PX::Platform {
namespace {

std::vector<Vector2> Square(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Keeps the query's order, so a comparison checks the order too.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
  std::vector<std::string> names;
  for (const Collider2D* c : colliders) names.push_back(c->GetObject().Name());
  return names;
}

// Notes every trigger hook its object hears, as "self>other:Hook".
class ContactLog : public Component {
  PX_TYPE(ContactLog, Component)
  std::vector<std::string>* journal = nullptr;
  // The logs of a test share one journal, which shows the order of hooks across objects. The
  // pointer is used unchecked, so it must be set before a hook can fire.
  void Note(const char* hook, Component& other) {
    journal->push_back(GetObject().Name() + ">" + other.GetObject().Name() + ":" + hook);
  }
  void Entered(Component& other) override { Note("Entered", other); }
  void Stayed(Component& other) override { Note("Stayed", other); }
  void Exited(Component& other) override { Note("Exited", other); }
};

class Physics2DTest : public ::testing::Test {
 protected:
  // `at` is the centre: the default box at (5, 0) spans x 4.5 to 5.5.
  BoxCollider2D& Box(const char* name, Vector2 at, Vector2 size = {1, 1}) {
    Object& o = world.CreateObject(name);
    o.GetTransform().SetLocalPosition(at);
    auto* box = o.AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return *box;
  }
  Physics2D& physics() { return world.Physics(); }

  World world;
};

TEST_F(Physics2DTest, OverlapsComeInCreationOrderAndSkipDisabledOnes) {
  Box("C", {0, 0});
  Box("A", {0.2f, 0}).isTrigger = true;  // triggers are seen too
  BoxCollider2D& b = Box("B", {-0.2f, 0});
  Box("Far", {5, 0});
  EXPECT_EQ(Names(physics().OverlapPoint({0, 0})), (std::vector<std::string>{"C", "A", "B"}));
  b.SetEnabled(false);
  EXPECT_EQ(Names(physics().OverlapPoint({0, 0})), (std::vector<std::string>{"C", "A"}));
  b.SetEnabled(true);
  // Deactivating the object hides its collider as disabling the component does. B, enabled again,
  // is back in its old place in the order.
  world.FindObject("C")->SetActive(false);
  EXPECT_EQ(Names(physics().OverlapCircle({0, 0}, 0.1f)), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Names(physics().OverlapCircle({4, 0}, 0.5f)), (std::vector<std::string>{"Far"})) << "touching";
}

TEST_F(Physics2DTest, ConcaveColliderCountsOnceAndHolesAreEmpty) {
  // An L whose two arms a disc reaches at once.
  auto* l = world.CreateObject("L").AddComponent<PolygonCollider2D>();
  // The notch's corner is (1, 1). A disc at (1.5, 1.5) is 0.5 from either arm, so radius 0.8 meets
  // both. From (2, 2) the arms are 1 away, out of reach of radius 0.5.
  l->SetPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
  EXPECT_EQ(physics().OverlapCircle({1.5f, 1.5f}, 0.8f).size(), 1u);
  EXPECT_TRUE(physics().OverlapCircle({2, 2}, 0.5f).empty()) << "in the notch, clear of both arms";

  l->SetPath(1, Square(0.2f, 0.2f, 0.8f, 0.8f));
  EXPECT_TRUE(physics().OverlapPoint({0.5f, 0.5f}).empty()) << "the new hole is seen at once";
}

// The broad phase skips its sync while nothing moved; every kind of change must still reach the next query.
TEST_F(Physics2DTest, EveryMoveOrShapeChangeReachesTheNextQuery) {
  struct Case {
    const char* change;
    void (*apply)(Object& parent, BoxCollider2D& box, Object& other);
  };
  const Case cases[] = {
      {"own position",
       [](Object&, BoxCollider2D& b, Object&) {
         b.GetTransform().SetPosition({5, 0, 0});
       }},
      {"parent's position",
       [](Object& p, BoxCollider2D&, Object&) {
         p.GetTransform().SetLocalPosition({5, 0, 0});
       }},
      {"parent's scale",
       [](Object& p, BoxCollider2D&, Object&) {
         // The unit box becomes 12 wide, spans x -6 to 6 and so covers (5, 0).
         p.GetTransform().SetLocalScale({12, 1, 1});
       }},
      {"new parent",
       [](Object&, BoxCollider2D& b, Object& o) { b.GetTransform().SetParent(&o.GetTransform(), false); }},
      {"size",
       [](Object&, BoxCollider2D& b, Object&) {
         b.SetSize({12, 1});
       }},
      {"offset",
       [](Object&, BoxCollider2D& b, Object&) {
         b.SetOffset({5, 0});
       }},
      {"rotation",
       [](Object&, BoxCollider2D& b, Object&) {
         // Upright, the box spans x -0.5 to 0.5; turned by 90 degrees it reaches x = 6. The new
         // size is synced before the turn, or a sync caused by the size could hide a missed
         // rotation.
         b.SetSize({1, 12});
         b.GetWorld().Physics().OverlapPoint({5, 0});  // synced while upright: nothing at (5, 0)
         b.GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, 90}));
       }},
  };
  for (const Case& c : cases) {
    World fresh;
    Object& parent = fresh.CreateObject("Parent");
    Object& other = fresh.CreateObject("Other");
    // The "new parent" case moves the box here with its local position (0, 0) kept, which puts it
    // at (5, 0).
    other.GetTransform().SetLocalPosition({5, 0, 0});
    Object& child = fresh.CreateObject("Box");
    child.GetTransform().SetParent(&parent.GetTransform());
    auto* box = child.AddComponent<BoxCollider2D>();
    // This query also makes the broad phase sync before the change. Without it the first sync
    // would come afterwards and find the change anyway.
    ASSERT_TRUE(fresh.Physics().OverlapPoint({5, 0}).empty()) << c.change;
    c.apply(parent, *box, other);
    EXPECT_EQ(fresh.Physics().OverlapPoint({5, 0}).size(), 1u) << c.change;
  }
}

TEST_F(Physics2DTest, LayerMasksReadTheLayerAtQueryTime) {
  LogCapture log;
  world.DefineLayer("NavMesh");
  BoxCollider2D& floor = Box("Floor", {0, 0});
  EXPECT_TRUE(physics().OverlapPoint({0, 0}, physics().Mask({"NavMesh"})).empty());
  floor.GetObject().SetLayerByName("NavMesh");
  // An unknown name costs an error but does not spoil the mask, as NavMesh still matches. Asking
  // for Hotspot again below adds no second error.
  EXPECT_EQ(physics().OverlapPoint({0, 0}, physics().Mask({"NavMesh", "Hotspot"})).size(), 1u);
  physics().Mask({"Hotspot"});
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Joined();
  EXPECT_TRUE(log.Contains("there is no layer named 'Hotspot'"));
}

TEST_F(Physics2DTest, RaysHitEachColliderOnceByDistance) {
  Box("Near", {2, 0});
  Box("Far", {5, 0});
  auto* ring = world.CreateObject("Ring").AddComponent<PolygonCollider2D>();  // a square frame round x = 8
  ring->SetPath(0, Square(7, -1, 9, 1));
  ring->SetPath(1, Square(7.5f, -0.5f, 8.5f, 0.5f));
  // The direction has length 2, yet distances are in world units: the near box begins at 2 - 0.5 =
  // 1.5. The ray crosses the ring's edges at x = 7, 7.5, 8.5 and 9, but reports the first alone.
  const auto& hits = physics().Raycast({0, 0}, {2, 0}, 20);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->GetObject().Name(), "Near");
  EXPECT_FLOAT_EQ(hits[0].distance, 1.5f);
  EXPECT_EQ(hits[0].point, (Vector2{1.5f, 0}));
  EXPECT_EQ(hits[0].normal, (Vector2{-1, 0}));
  EXPECT_FLOAT_EQ(hits[1].distance, 4.5f);
  EXPECT_FLOAT_EQ(hits[2].distance, 7.f) << "the ring once, at its outer edge";
  EXPECT_EQ(physics().Raycast({0, 0}, {1, 0}, 1.4f).size(), 0u);
}

TEST_F(Physics2DTest, RayFromInsideOrOfZeroLengthIsAPointTest) {
  Box("Desk", {0, 0}, {2, 2});
  // The box spans x -1 to 1, so the ray starts inside it. The hit is then the start itself, with a
  // normal pointing back against the ray.
  const auto& inside = physics().Raycast({0.5f, 0}, {1, 0}, 3);
  ASSERT_EQ(inside.size(), 1u);
  EXPECT_EQ(inside[0].distance, 0.f);
  EXPECT_EQ(inside[0].point, (Vector2{0.5f, 0}));
  EXPECT_EQ(inside[0].normal, (Vector2{-1, 0}));
  EXPECT_EQ(physics().Raycast({0.5f, 0}, {0, 0}, 3).size(), 1u) << "zero direction";
  EXPECT_EQ(physics().Raycast({0.5f, 0}, {1, 0}, 0).size(), 1u) << "zero length";
  EXPECT_EQ(physics().Raycast({3, 0}, {0, 0}, 0).size(), 0u);
  // The navigation's short probe: 0.01 long, starting 0.005 to the left.
  EXPECT_EQ(physics().Raycast({0.995f, 0}, {1, 0}, 0.01f).size(), 1u);
}

TEST_F(Physics2DTest, TriggersReportExitThenEnterThenStay) {
  std::vector<std::string> journal;
  auto logOn = [&](Collider2D& c) { c.GetObject().AddComponent<ContactLog>()->journal = &journal; };
  BoxCollider2D& zone = Box("Zone", {0, 0}, {2, 2});
  zone.isTrigger = true;
  BoxCollider2D& walker = Box("Walker", {5, 0});
  BoxCollider2D& cat = Box("Cat", {0.5f, 0});
  logOn(zone), logOn(walker), logOn(cat);

  physics().Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone>Cat:Entered", "Cat>Zone:Entered"}));
  journal.clear();
  // Walker now spans x 0.9 to 1.9, across the zone's edge at 1. Cat leaves in the same step, which
  // shows that exits are told before enters.
  walker.GetTransform().SetLocalPosition({1.4f, 0});  // touching the zone's edge
  cat.GetTransform().SetLocalPosition({5, 0});
  physics().Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone>Cat:Exited", "Cat>Zone:Exited", "Zone>Walker:Entered",
                                               "Walker>Zone:Entered"}));
  journal.clear();
  physics().Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone>Walker:Stayed", "Walker>Zone:Stayed"}));

  journal.clear();
  walker.SetEnabled(false);  // the survivor hears at the next step
  physics().Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone>Walker:Exited"}));

  journal.clear();
  cat.GetTransform().SetLocalPosition({0, 0});
  physics().Step();
  // Note reads the other object's name, so the exit has to arrive before the cat is gone. The pair
  // is forgotten with it, leaving the next step nothing to tell.
  world.DestroyNow(cat.GetObject());  // the survivor hears at once, while the cat still exists
  EXPECT_EQ(journal, (std::vector<std::string>{"Zone>Cat:Entered", "Cat>Zone:Entered", "Zone>Cat:Exited"}));
  journal.clear();
  physics().Step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(Physics2DTest, NoContactsWithoutATriggerOrOnOneObject) {
  std::vector<std::string> journal;
  BoxCollider2D& a = Box("A", {0, 0});
  Box("B", {0, 0}).GetObject().AddComponent<ContactLog>()->journal = &journal;
  // The circle overlaps A's own box as well as B, but a contact needs two different objects. The
  // two boxes coincide and yield nothing, since neither is a trigger.
  auto* own = a.GetObject().AddComponent<CircleCollider2D>();
  own->isTrigger = true;
  a.GetObject().AddComponent<ContactLog>()->journal = &journal;
  physics().Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"A>B:Entered", "B>A:Entered"}))
      << "only the trigger circle and B; nothing between A's own colliders";
}

}  // namespace
}  // namespace PX::Platform
