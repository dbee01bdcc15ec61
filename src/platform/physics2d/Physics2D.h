#pragma once
// The 2D physics of one world: every active, enabled collider, the queries on them, and trigger tracking.
//
// The broad phase is Box2D's dynamic AABB tree, one proxy per collider; what it finds is then tested
// exactly on the collider's raw world area (AreaTests.h), so a query agrees with the area tests at every
// edge: no polygon skin, no internal edges between convex pieces, a ray that starts inside a collider hits
// it at distance 0, and a ray of zero length or direction is a point query.
//
// Colliders follow their object's world transform; the broad phase is brought up to date before every
// query and every step. Queries see triggers; they do not see inactive or disabled colliders; a collider's
// layer is read when the query runs. Results are in collider creation order (object creation order, then
// the collider's place on its object); ray hits by distance, then creation order. Each query returns a
// buffer the next query of its kind reuses.
//
// Triggers: after each fixed step's FixedTick hooks, every pair of colliders on different objects, at
// least one of them a trigger, that share a point is a contact. Exited first (pairs now apart, or whose
// collider was disabled or destroyed: the one left hears it), then Entered, then Stayed, each in creation
// order, to the components of both objects.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/physics2d/Bounds2D.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/RaycastHit2D.h"
#include "platform/world/Ref.h"

class b2DynamicTree;

namespace PX::Platform {

class Collider2D;
class Component;
class World;

class Physics2D {
 public:
  explicit Physics2D(World& world);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The layers of those names; a name the world does not know is reported once and adds nothing.
  LayerMask Mask(std::initializer_list<std::string_view> layerNames);
  LayerMask Mask(const std::vector<std::string>& layerNames);

  // The colliders whose area holds the point.
  const std::vector<Collider2D*>& OverlapPoint(Vector2 point, LayerMask mask = LayerMask::All());
  // The colliders the disc reaches (each collider once, however many pieces it has).
  const std::vector<Collider2D*>& OverlapCircle(Vector2 centre, float radius,
                                                LayerMask mask = LayerMask::All());
  // One hit per collider the ray reaches within `distance`.
  const std::vector<RaycastHit2D>& Raycast(Vector2 origin, Vector2 direction, float distance,
                                           LayerMask mask = LayerMask::All());

  // Trigger tracking for one fixed step (the engine calls it after the FixedTick hooks).
  void Step();
  // Brings the broad phase up to the colliders' current world areas.
  void SyncTransforms();

  std::size_t ColliderCount() const { return count_; }

  // Colliders call it when their shape or offset changes (a move of their object is counted by the world).
  void NoteShapeChanged() { ++shapeChanges_; }

  // Called by colliders as they become active and enabled, and as they stop.
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);

 private:
  struct Entry {
    Collider2D* collider = nullptr;
    int proxy = -1;
    std::uint64_t order = 0;
    Bounds2D bounds;
    std::uint64_t areaBuilds = 0;  // the collider's rebuild count the bounds were taken at
  };
  struct Pair {
    std::uint64_t orderA = 0, orderB = 0;  // orderA < orderB
    Ref<Collider2D> a, b;
    bool operator<(const Pair& o) const { return orderA != o.orderA ? orderA < o.orderA : orderB < o.orderB; }
    bool SameAs(const Pair& o) const { return orderA == o.orderA && orderB == o.orderB; }
  };
  enum class Contact { Exited, Entered, Stayed };
  struct Event {
    Contact contact;
    Ref<Collider2D> a, b;
  };

  static std::uint64_t CreationOrder(const Collider2D& collider);
  bool Sees(const Entry& entry, LayerMask mask) const;
  template <class Fn>
  void QueryBox(Bounds2D box, Fn&& fn);
  void SortByOrder(std::vector<Collider2D*>& colliders) const;
  void FindContacts();
  void TellExited(const Pair& pair, const Collider2D& leaving);
  static void Tell(Contact contact, Collider2D& self, Collider2D& other);

  World& world_;
  std::unique_ptr<b2DynamicTree> tree_;
  std::vector<Entry> entries_;  // by slot; free slots have no collider
  std::vector<int> freeSlots_;
  std::size_t count_ = 0;
  // The world's transform changes and the shape changes the broad phase was last brought up to.
  std::uint64_t syncedTransformChanges_ = ~std::uint64_t{0};
  std::uint64_t shapeChanges_ = 0;
  std::uint64_t syncedShapeChanges_ = 0;
  std::unordered_set<std::string> reportedLayers_;

  std::vector<int> candidates_;
  std::vector<Collider2D*> overlapResults_;
  std::vector<RaycastHit2D> rayResults_;
  std::vector<Pair> contacts_;
  std::vector<Pair> nextContacts_;
  std::vector<Event> events_;
};

}  // namespace PX::Platform
