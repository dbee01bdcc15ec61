// The 2D physics queries among 100 colliders (boxes, circles, concave polygons with a hole), against raw
// Box2D doing the same work: its dynamic tree's box query and the same exact test, with no transform sync
// and no layer or order rules. Each query benchmark prints "ratio_to_box2d", the reference timed in the
// same run over the same points; "allocs" counts heap allocations in the measured loop (target 0).
// Also: rebuilding a polygon's world area after a change, and trigger contacts of 50 colliders with 10
// moving.

#include <benchmark/benchmark.h>

#include <box2d/b2_dynamic_tree.h>

#include <chrono>
#include <vector>

#include "platform/physics2d/AreaTests.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/world/World.h"
#include "support/HeapCounter.h"

namespace {

using namespace PX::Platform;
using PX::Bench::AllocationCount;

std::vector<Vector2> Ring(Vector2 c, float r, int n, float phase = 0) {
  std::vector<Vector2> path;
  for (int i = 0; i < n; ++i) {
    float a = phase + 6.2831853f * i / n;
    float rr = (i % 2) ? r : r * 0.6f;  // a star: concave
    path.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
  }
  return path;
}

// 100 colliders on a 10 x 10 grid, 2 apart, each about 2.4 across so neighbours overlap.
struct Fixture {
  World world;
  std::vector<Vector2> points;

  Fixture() {
    for (int i = 0; i < 100; ++i) {
      Object& o = world.CreateObject("C" + std::to_string(i));
      o.GetTransform().SetLocalPosition({float(i % 10) * 2, float(i / 10) * 2, 0});
      if (i % 5 == 0) {
        o.AddComponent<CircleCollider2D>()->SetRadius(1.2f);
      } else if (i % 3 == 0) {
        auto* p = o.AddComponent<PolygonCollider2D>();
        p->SetPath(0, Ring({0, 0}, 1.2f, 12));
        p->SetPath(1, Ring({0, 0}, 0.3f, 6));
      } else {
        o.AddComponent<BoxCollider2D>()->SetSize({2.4f, 2.4f});
      }
    }
    for (int i = 0; i < 64; ++i)
      points.push_back({float((i * 37) % 200) / 10.f, float((i * 53) % 200) / 10.f});
  }
};

// Raw Box2D: the same boxes in a dynamic tree, then the exact test on the same world areas.
struct Reference {
  b2DynamicTree tree;
  std::vector<const ColliderArea*> areas;
  std::vector<int> found;

  explicit Reference(Fixture& f) {
    for (Collider2D* c : f.world.FindAll<Collider2D>()) {
      Bounds2D b = c->Bounds();
      b2AABB box;
      box.lowerBound = {b.min.x, b.min.y};
      box.upperBound = {b.max.x, b.max.y};
      areas.push_back(&c->WorldArea());
      tree.CreateProxy(box, reinterpret_cast<void*>(static_cast<std::intptr_t>(areas.size() - 1)));
    }
  }
  bool QueryCallback(int proxy) {
    found.push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(tree.GetUserData(proxy))));
    return true;
  }
  template <class Test>
  int Query(Vector2 lo, Vector2 hi, Test test) {
    found.clear();
    b2AABB box;
    box.lowerBound = {lo.x, lo.y};
    box.upperBound = {hi.x, hi.y};
    tree.Query(this, box);
    int hits = 0;
    for (int i : found) hits += test(*areas[static_cast<std::size_t>(i)]);
    return hits;
  }
};

template <class Ours, class Raw>
void RunQuery(benchmark::State& state, Ours ours, Raw raw) {
  Fixture f;
  Reference ref(f);
  std::size_t k = 0;
  {
    AllocationCount allocations(state, "allocs");
    for (auto _ : state) {
      benchmark::DoNotOptimize(ours(f.world.Physics(), f.points[k++ & 63]));
    }
  }
  // The reference, timed over as many queries.
  const std::int64_t n = std::max<std::int64_t>(state.iterations(), 100000);
  auto time = [&](auto&& fn) {
    auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < n; ++i) benchmark::DoNotOptimize(fn(f.points[std::size_t(i) & 63]));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  double oursTime = time([&](Vector2 p) { return ours(f.world.Physics(), p); });
  double rawTime = time([&](Vector2 p) { return raw(ref, p); });
  state.counters["ratio_to_box2d"] = oursTime / rawTime;
}

void BM_OverlapPoint100(benchmark::State& state) {
  RunQuery(
      state, [](Physics2D& ph, Vector2 p) { return ph.OverlapPoint(p).size(); },
      [](Reference& r, Vector2 p) {
        return r.Query(p, p, [&](const ColliderArea& a) { return AreaContainsPoint(a, p); });
      });
}
BENCHMARK(BM_OverlapPoint100);

void BM_OverlapCircle100(benchmark::State& state) {
  constexpr float kR = 0.2f;
  RunQuery(
      state, [](Physics2D& ph, Vector2 p) { return ph.OverlapCircle(p, kR).size(); },
      [](Reference& r, Vector2 p) {
        return r.Query(p - Vector2{kR, kR}, p + Vector2{kR, kR},
                       [&](const ColliderArea& a) { return AreaOverlapsDisc(a, p, kR); });
      });
}
BENCHMARK(BM_OverlapCircle100);

void BM_Raycast001_100(benchmark::State& state) {
  RunQuery(
      state,
      [](Physics2D& ph, Vector2 p) {
        return ph.Raycast(p, {1, 0}, 0.01f).size();
      },
      [](Reference& r, Vector2 p) {
        return r.Query(p, p + Vector2{0.01f, 0}, [&](const ColliderArea& a) {
          float d;
          Vector2 n;
          return AreaRaycast(a, p, {1, 0}, 0.01f, d, n);
        });
      });
}
BENCHMARK(BM_Raycast001_100);

// A polygon with holes changed by SetPath, then its world area rebuilt (what the next query does).
void RebuildPolygon(benchmark::State& state, int outlinePoints, int holes, int holePoints) {
  World world;
  auto* p = world.CreateObject("Mesh").AddComponent<PolygonCollider2D>();
  std::vector<std::vector<Vector2>> paths{Ring({0, 0}, 50, outlinePoints)};
  for (int h = 0; h < holes; ++h)
    paths.push_back(Ring({float(h % 10) * 8 - 36, float(h / 10) * 8 - 36}, 1.5f, holePoints));
  for (auto _ : state) {
    for (std::size_t i = 0; i < paths.size(); ++i) p->SetPath(int(i), paths[i]);
    benchmark::DoNotOptimize(p->OverlapPoint({0.1f, 0.1f}));
  }
}
void BM_Rebuild40PointsWith3Holes(benchmark::State& state) {
  RebuildPolygon(state, 16, 3, 8);
}
BENCHMARK(BM_Rebuild40PointsWith3Holes);
void BM_Rebuild450PointsWith100Holes(benchmark::State& state) {
  RebuildPolygon(state, 50, 100, 4);
}
BENCHMARK(BM_Rebuild450PointsWith100Holes);

// 50 colliders (10 triggers, 40 solid), 10 of them moving each step.
void BM_Triggers50With10Movers(benchmark::State& state) {
  World world;
  std::vector<Transform*> movers;
  for (int i = 0; i < 50; ++i) {
    Object& o = world.CreateObject("T" + std::to_string(i));
    o.GetTransform().SetLocalPosition({float(i % 10) * 1.5f, float(i / 10) * 1.5f, 0});
    auto* c = o.AddComponent<CircleCollider2D>();
    c->SetRadius(0.8f);
    c->isTrigger = i % 5 == 0;
    if (i % 5 == 1) movers.push_back(&o.GetTransform());
  }
  world.Physics().Step();
  float t = 0;
  AllocationCount allocations(state, "allocs");
  for (auto _ : state) {
    t += 0.02f;
    for (Transform* m : movers) m->SetLocalPosition(m->LocalPosition() + Vector3{std::sin(t) * 0.05f, 0, 0});
    world.Physics().Step();
  }
}
BENCHMARK(BM_Triggers50With10Movers);

}  // namespace

BENCHMARK_MAIN();
