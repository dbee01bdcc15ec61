/*
 * Keeps one world's enabled colliders in numbered slots and answers point, disc and ray queries
 * about them. A query first syncs boxes that changed, asks a Box2D tree for slots whose boxes may
 * meet the query's, puts them in creation order and runs the exact area test on each. A step
 * searches around each trigger in the same way, compares the sorted pairs with those of the step
 * before and calls the component hooks. Results live in reused member vectors, so a returned list
 * lasts only until the next query of its kind.
 */
#include "platform/physics2d/Physics2D.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/physics2d/AreaTests.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/world/Object.h"
#include "platform/world/World.h"

namespace PX::Platform {
namespace {

b2AABB ToAabb(const Bounds2D& b) {
  b2AABB box;
  box.lowerBound = {b.min.x, b.min.y};
  box.upperBound = {b.max.x, b.max.y};
  return box;
}

// Box2D's tree calls back with a proxy id; collects them.
struct Collector {
  const b2DynamicTree* tree;
  std::vector<int>* out;
  bool QueryCallback(int proxy) {
    // The user data is the slot number Add stored there, not an address.
    out->push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(tree->GetUserData(proxy))));
    return true;
  }
};

}  // namespace

Physics2D::Physics2D(World& world) : world_(world), tree_(std::make_unique<b2DynamicTree>()) {}
Physics2D::~Physics2D() = default;

// A name the world does not know adds no bit, so a mask of unknown names alone equals None.
LayerMask Physics2D::Mask(std::initializer_list<std::string_view> layerNames) {
  LayerMask mask = LayerMask::None();
  for (std::string_view name : layerNames) {
    int layer = world_.LayerIndex(name);
    if (layer >= 0) {
      mask = mask | LayerMask::Layer(layer);
    } else if (reportedLayers_.emplace(name).second) {
      Log::Error("Physics: there is no layer named '" + std::string(name) + "'; queries on it find nothing");
    }
  }
  return mask;
}

LayerMask Physics2D::Mask(const std::vector<std::string>& layerNames) {
  LayerMask mask = LayerMask::None();
  for (const std::string& name : layerNames) mask = mask | Mask({std::string_view(name)});
  return mask;
}

// The object's creation index sits above the low 16 bits and the component's place fills them:
// index 3 with the collider at place 2 gives 3 * 65536 + 2 = 196610.
std::uint64_t Physics2D::CreationOrder(const Collider2D& collider) {
  const Object& object = collider.GetObject();
  std::uint64_t place = 0;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i)
    if (object.ComponentAt(i) == &collider) place = i;
  return (object.CreationIndex() << 16) | (place & 0xFFFF);
}

void Physics2D::Add(Collider2D& collider) {
  if (collider.physicsSlot_ >= 0) return;
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<int>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[static_cast<std::size_t>(slot)];
  e.collider = &collider;
  e.order = CreationOrder(collider);
  e.bounds = collider.Bounds();
  // Read after Bounds, which may rebuild the area and raise the count; the other way round, the
  // next sync would take that rebuild for a change.
  e.areaBuilds = collider.AreaBuilds();
  // The proxy carries the slot rather than a pointer to the entry, because entries_ may move its
  // storage as it grows.
  e.proxy = tree_->CreateProxy(ToAabb(e.bounds), reinterpret_cast<void*>(static_cast<std::intptr_t>(slot)));
  collider.physicsSlot_ = slot;
  ++count_;
}

void Physics2D::Remove(Collider2D& collider) {
  if (collider.physicsSlot_ < 0) return;
  Entry& e = entries_[static_cast<std::size_t>(collider.physicsSlot_)];
  tree_->DestroyProxy(e.proxy);
  freeSlots_.push_back(collider.physicsSlot_);
  // The emptied entry stays in place so that other slots keep their numbers; loops over entries_
  // skip it by its null collider.
  e = Entry{};
  collider.physicsSlot_ = -1;
  --count_;
  // A disabled collider's contacts end at the next step; a destroyed one's end now, while it still exists
  // for the one left to be told about.
  if (!collider.IsDestroyed()) return;
  Ref<Collider2D> gone(collider);
  for (std::size_t i = 0; i < contacts_.size();) {
    if (contacts_[i].a == gone || contacts_[i].b == gone) {
      // Copied out and erased before the hooks run, so the next step does not report the same end
      // again. The index stays put because the following pair has moved into this place.
      Pair pair = contacts_[i];
      contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(i));
      TellExited(pair, collider);
    } else {
      ++i;
    }
  }
}

void Physics2D::TellExited(const Pair& pair, const Collider2D& leaving) {
  Collider2D* a = pair.a.Get();
  Collider2D* b = pair.b.Get();
  if (!a || !b) return;
  Collider2D& survivor = a == &leaving ? *b : *a;
  Collider2D& other = a == &leaving ? *a : *b;
  if (!survivor.IsDestroyed()) Tell(Contact::Exited, survivor, other);
}

void Physics2D::SyncTransforms() {
  // Nothing moved and no shape changed since the last sync (colliders added since have fresh bounds).
  if (world_.TransformChanges() == syncedTransformChanges_ && shapeChanges_ == syncedShapeChanges_) return;
  syncedTransformChanges_ = world_.TransformChanges();
  syncedShapeChanges_ = shapeChanges_;
  for (Entry& e : entries_) {
    if (!e.collider) continue;
    // Asked for its side effect: it brings the build count compared below up to date.
    e.collider->WorldArea();
    if (e.collider->AreaBuilds() == e.areaBuilds) continue;
    e.areaBuilds = e.collider->AreaBuilds();
    Bounds2D b = e.collider->Bounds();
    if (b == e.bounds) continue;
    e.bounds = b;
    tree_->MoveProxy(e.proxy, ToAabb(b), b2Vec2(0, 0));
  }
}

bool Physics2D::Sees(const Entry& entry, LayerMask mask) const {
  return entry.collider && mask.Contains(entry.collider->GetObject().Layer());
}

// The tree pads its boxes, so `fn` can be given entries that miss `box` and has to test them
// itself. It must not start another query, which would refill candidates_ during the walk.
template <class Fn>
void Physics2D::QueryBox(Bounds2D box, Fn&& fn) {
  candidates_.clear();
  Collector collector{tree_.get(), &candidates_};
  tree_->Query(&collector, ToAabb(box));
  // Creation order, whatever order the tree keeps.
  std::sort(candidates_.begin(), candidates_.end(), [this](int x, int y) {
    return entries_[static_cast<std::size_t>(x)].order < entries_[static_cast<std::size_t>(y)].order;
  });
  for (int slot : candidates_) fn(entries_[static_cast<std::size_t>(slot)]);
}

const std::vector<Collider2D*>& Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
  SyncTransforms();
  overlapResults_.clear();
  QueryBox({point, point}, [&](const Entry& e) {
    if (Sees(e, mask) && AreaContainsPoint(e.collider->WorldArea(), point))
      overlapResults_.push_back(e.collider);
  });
  return overlapResults_;
}

const std::vector<Collider2D*>& Physics2D::OverlapCircle(Vector2 centre, float radius, LayerMask mask) {
  SyncTransforms();
  overlapResults_.clear();
  if (!(radius >= 0.f) || !std::isfinite(radius)) return overlapResults_;
  Vector2 reach{radius, radius};
  QueryBox({centre - reach, centre + reach}, [&](const Entry& e) {
    if (Sees(e, mask) && AreaOverlapsDisc(e.collider->WorldArea(), centre, radius))
      overlapResults_.push_back(e.collider);
  });
  return overlapResults_;
}

const std::vector<RaycastHit2D>& Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                    LayerMask mask) {
  SyncTransforms();
  rayResults_.clear();
  Vector2 unit = direction.Normalized();
  // A zero, negative or NaN distance, or a direction with no length, turns the ray into a point
  // test at the origin.
  bool isPoint = !(distance > 0.f) || unit.SqrLength() == 0.f || !std::isfinite(distance);
  if (isPoint) distance = 0.f, unit = {};
  Vector2 end = origin + unit * distance;
  Bounds2D box{{std::min(origin.x, end.x), std::min(origin.y, end.y)},
               {std::max(origin.x, end.x), std::max(origin.y, end.y)}};
  QueryBox(box, [&](const Entry& e) {
    if (!Sees(e, mask)) return;
    const ColliderArea& area = e.collider->WorldArea();
    RaycastHit2D hit;
    hit.collider = e.collider;
    if (isPoint) {
      if (!AreaContainsPoint(area, origin)) return;
      hit.point = origin;
    } else {
      if (!AreaRaycast(area, origin, unit, distance, hit.distance, hit.normal)) return;
      hit.point = origin + unit * hit.distance;
    }
    rayResults_.push_back(hit);
  });
  // Already in creation order; an insertion sort is stable (and, unlike std::stable_sort, needs no buffer).
  for (std::size_t i = 1; i < rayResults_.size(); ++i) {
    RaycastHit2D hit = rayResults_[i];
    std::size_t j = i;
    // Strictly greater, so hits at equal distances keep their creation order: distances 3, 1, 1
    // become 1, 1, 3 with the two 1s unswapped.
    for (; j > 0 && rayResults_[j - 1].distance > hit.distance; --j) rayResults_[j] = rayResults_[j - 1];
    rayResults_[j] = hit;
  }
  return rayResults_;
}

// Collects each touching pair that has at least one trigger. Two triggers find each other twice,
// so only the earlier one records the pair: with orders 5 and 9, the search from 9 skips 5 and the
// search from 5 keeps 9. Colliders on the same object never pair.
void Physics2D::FindContacts() {
  nextContacts_.clear();
  for (const Entry& self : entries_) {
    if (!self.collider || !self.collider->isTrigger) continue;
    QueryBox(self.bounds, [&](const Entry& other) {
      if (!other.collider || &other.collider->GetObject() == &self.collider->GetObject()) return;
      if (other.collider->isTrigger && other.order < self.order) return;  // met from the other trigger
      if (!AreasOverlap(self.collider->WorldArea(), other.collider->WorldArea())) return;
      // The earlier collider goes first whichever one is the trigger, so a lasting pair looks the
      // same in every step and Step can match it.
      bool selfFirst = self.order < other.order;
      const Entry& first = selfFirst ? self : other;
      const Entry& second = selfFirst ? other : self;
      nextContacts_.push_back(
          {first.order, second.order, Ref<Collider2D>(first.collider), Ref<Collider2D>(second.collider)});
    });
  }
  std::sort(nextContacts_.begin(), nextContacts_.end());
}

void Physics2D::Step() {
  SyncTransforms();
  FindContacts();
  events_.clear();
  // Both lists are sorted: one walk finds what ended, what began and what goes on.
  std::size_t i = 0, j = 0;
  // Events are queued as all ends, then all beginnings, then all that go on: old pairs P, Q and
  // new pairs Q, R give Exited for P, Entered for R and Stayed for Q.
  for (const Pair& old : contacts_) {
    while (j < nextContacts_.size() && nextContacts_[j] < old) ++j;
    if (j == nextContacts_.size() || !nextContacts_[j].SameAs(old))
      events_.push_back({Contact::Exited, old.a, old.b});
  }
  j = 0;
  for (const Pair& now : nextContacts_) {
    while (i < contacts_.size() && contacts_[i] < now) ++i;
    bool known = i < contacts_.size() && contacts_[i].SameAs(now);
    if (!known) events_.push_back({Contact::Entered, now.a, now.b});
  }
  for (const Pair& now : nextContacts_) {
    while (j < contacts_.size() && contacts_[j] < now) ++j;
    if (j < contacts_.size() && contacts_[j].SameAs(now)) events_.push_back({Contact::Stayed, now.a, now.b});
  }
  // Swapped before any hook runs, so that when a hook destroys a collider, Remove searches this
  // step's contacts and tells the survivors.
  contacts_.swap(nextContacts_);

  // Hooks may enable, disable or destroy colliders; every event checks its colliders again.
  for (std::size_t k = 0; k < events_.size(); ++k) {
    Event ev = events_[k];
    Collider2D* a = ev.a.Get();
    Collider2D* b = ev.b.Get();
    if (!a || !b) continue;
    if (ev.contact == Contact::Exited) {
      // Each side is checked alone: a collider disabled since the last step gets no call, while
      // its partner still hears of the end.
      if (a->physicsSlot_ >= 0) Tell(Contact::Exited, *a, *b);
      if (b->physicsSlot_ >= 0) Tell(Contact::Exited, *b, *a);
      continue;
    }
    if (a->physicsSlot_ < 0 || b->physicsSlot_ < 0) continue;
    Tell(ev.contact, *a, *b);
    // Checked again because the hooks just called may have taken either collider out of the
    // physics.
    if (b->physicsSlot_ >= 0 && a->physicsSlot_ >= 0) Tell(ev.contact, *b, *a);
  }
}

void Physics2D::Tell(Contact contact, Collider2D& self, Collider2D& other) {
  Object& object = self.GetObject();
  // The count and the active state are read afresh on each pass, since a hook may change the
  // components that follow.
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.ComponentAt(i);
    if (!c || !c->IsActiveAndEnabled()) continue;
    switch (contact) {
      case Contact::Exited:
        c->Exited(other);
        break;
      case Contact::Entered:
        c->Entered(other);
        break;
      case Contact::Stayed:
        c->Stayed(other);
        break;
    }
  }
}

}  // namespace PX::Platform
