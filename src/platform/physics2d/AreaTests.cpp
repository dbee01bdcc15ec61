#include "platform/physics2d/AreaTests.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/physics2d/Collider2D.h"

namespace PX::Platform {
namespace {

struct P {
  double x, y;
};
P ToP(Vector2 v) {
  return {v.x, v.y};
}
P Sub(P a, P b) {
  return {a.x - b.x, a.y - b.y};
}
double Cross(P a, P b) {
  return a.x * b.y - a.y * b.x;
}
double Dot(P a, P b) {
  return a.x * b.x + a.y * b.y;
}

// Parameters along one edge; on the stack unless an edge is crossed very many times.
class Crossings {
 public:
  void Reset(double t0, double t1) {
    n_ = 0;
    spill_.clear();
    Add(t0), Add(t1);
  }
  void Add(double t) {
    if (n_ < kInline) {
      inline_[n_++] = t;
      return;
    }
    if (spill_.empty()) spill_.assign(inline_.begin(), inline_.end());
    spill_.push_back(t);
    ++n_;
  }
  double* begin() { return spill_.empty() ? inline_.data() : spill_.data(); }
  double* end() { return begin() + n_; }
  std::size_t size() const { return n_; }
  double operator[](std::size_t i) { return begin()[i]; }

 private:
  static constexpr std::size_t kInline = 32;
  std::array<double, kInline> inline_;
  std::vector<double> spill_;
  std::size_t n_ = 0;
};

using Path = std::vector<Vector2>;
using Paths = std::vector<Path>;

double SegmentDistanceSquared(P p, P a, P b) {
  P ab = Sub(b, a), ap = Sub(p, a);
  double len2 = Dot(ab, ab);
  double t = len2 > 0 ? std::clamp(Dot(ap, ab) / len2, 0.0, 1.0) : 0.0;
  P q{a.x + ab.x * t - p.x, a.y + ab.y * t - p.y};
  return Dot(q, q);
}

bool OnBoundary(const Path& path, P p) {
  const double tol2 = kAreaTouchTolerance * kAreaTouchTolerance;
  for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++)
    if (SegmentDistanceSquared(p, ToP(path[j]), ToP(path[i])) <= tol2) return true;
  return false;
}

// Even-odd: a ray towards +x crosses the path an odd number of times.
bool CrossingParity(const Path& path, P p) {
  bool inside = false;
  for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
    P a = ToP(path[j]), b = ToP(path[i]);
    if ((a.y > p.y) != (b.y > p.y)) {
      double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

bool InsideOrOn(const Path& path, P p) {
  return path.size() >= 3 && (CrossingParity(path, p) || OnBoundary(path, p));
}
bool StrictlyInside(const Path& path, P p) {
  return path.size() >= 3 && CrossingParity(path, p) && !OnBoundary(path, p);
}

// Inside the outline or on it, and strictly inside no hole: the area with its edges.
bool ClosedAreaContains(const Paths& paths, P p) {
  if (paths.empty() || !InsideOrOn(paths[0], p)) return false;
  for (std::size_t h = 1; h < paths.size(); ++h)
    if (StrictlyInside(paths[h], p)) return false;
  return true;
}

// The part of segment ab inside the disc (c, r), as parameters t0 <= t1 on it; false when it misses.
bool ClipToDisc(P a, P b, P c, double r, double& t0, double& t1) {
  P d = Sub(b, a), f = Sub(a, c);
  double A = Dot(d, d);
  double reach = r + kAreaTouchTolerance;
  if (A == 0) {
    t0 = t1 = 0;
    return Dot(f, f) <= reach * reach;
  }
  double B = 2 * Dot(f, d), C = Dot(f, f) - reach * reach;
  double disc = B * B - 4 * A * C;
  if (disc < 0) return false;
  double s = std::sqrt(disc);
  t0 = std::max(0.0, (-B - s) / (2 * A));
  t1 = std::min(1.0, (-B + s) / (2 * A));
  return t0 <= t1;
}

// Where segment ab meets segment cd, as a parameter on ab; false when they do not cross (parallel
// overlaps are left out: their ends are other edges' crossings or ends already).
bool CrossingOn(P a, P b, P c, P d, double& t) {
  P r = Sub(b, a), s = Sub(d, c);
  double denom = Cross(r, s);
  if (denom == 0) return false;
  P ca = Sub(c, a);
  t = Cross(ca, s) / denom;
  double u = Cross(ca, r) / denom;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

bool AnyEdgePieceInArea(const Paths& paths, P c, double r) {
  Crossings ts;
  for (std::size_t pi = 0; pi < paths.size(); ++pi) {
    const Path& path = paths[pi];
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      P a = ToP(path[j]), b = ToP(path[i]);
      double t0, t1;
      if (!ClipToDisc(a, b, c, r, t0, t1)) continue;
      // Along this piece, being in the area changes only where another edge crosses it.
      ts.Reset(t0, t1);
      for (std::size_t qi = 0; qi < paths.size(); ++qi) {
        const Path& other = paths[qi];
        for (std::size_t k = 0, l = other.size() - 1; k < other.size(); l = k++) {
          if (qi == pi && k == i) continue;
          double t;
          if (CrossingOn(a, b, ToP(other[l]), ToP(other[k]), t) && t > t0 && t < t1) ts.Add(t);
        }
      }
      std::sort(ts.begin(), ts.end());
      for (std::size_t k = 0; k < ts.size(); ++k) {
        auto at = [&](double t) { return P{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
        if (ClosedAreaContains(paths, at(ts[k]))) return true;
        if (k + 1 < ts.size() && ClosedAreaContains(paths, at((ts[k] + ts[k + 1]) * 0.5))) return true;
      }
    }
  }
  return false;
}

// Some point of an edge of `edges` that lies in both closed areas; the edges are split where any edge of
// either area crosses them, since membership changes only there.
bool EdgeOfFirstInBoth(const Paths& edges, const Paths& other) {
  Crossings ts;
  for (std::size_t pi = 0; pi < edges.size(); ++pi) {
    const Path& path = edges[pi];
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      P a = ToP(path[j]), b = ToP(path[i]);
      ts.Reset(0.0, 1.0);
      for (const Paths* set : {&edges, &other})
        for (const Path& q : *set)
          for (std::size_t k = 0, l = q.size() - 1; k < q.size(); l = k++) {
            double t;
            if (CrossingOn(a, b, ToP(q[l]), ToP(q[k]), t) && t > 0 && t < 1) ts.Add(t);
          }
      std::sort(ts.begin(), ts.end());
      auto at = [&](double t) { return P{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; };
      for (std::size_t k = 0; k < ts.size(); ++k) {
        for (double t : {ts[k], k + 1 < ts.size() ? (ts[k] + ts[k + 1]) * 0.5 : ts[k]}) {
          P q = at(t);
          if (ClosedAreaContains(edges, q) && ClosedAreaContains(other, q)) return true;
        }
      }
    }
  }
  return false;
}

// The nearest crossing of the ray with an edge whose crossing point is on the area's boundary.
bool PathsRaycast(const Paths& paths, P o, P d, double maxT, double& bestT, P& bestNormal) {
  bool found = false;
  for (const Path& path : paths) {
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      P a = ToP(path[j]), b = ToP(path[i]);
      P e = Sub(b, a);
      double denom = Cross(d, e);
      if (denom == 0) continue;  // parallel: its ends are other edges' crossings
      P ao = Sub(a, o);
      double t = Cross(ao, e) / denom;
      double u = Cross(ao, d) / denom;
      if (t < 0 || t > maxT || u < 0 || u > 1 || (found && t >= bestT)) continue;
      if (!ClosedAreaContains(paths, P{o.x + d.x * t, o.y + d.y * t})) continue;
      double len = std::sqrt(Dot(e, e));
      P n{e.y / len, -e.x / len};
      if (Dot(n, d) > 0) n = {-n.x, -n.y};
      bestT = t, bestNormal = n, found = true;
    }
  }
  return found;
}

}  // namespace

bool AreasOverlap(const ColliderArea& a, const ColliderArea& b) {
  using K = ColliderArea::Kind;
  if (a.kind == K::Empty || b.kind == K::Empty) return false;
  if (a.kind == K::Disc) return AreaOverlapsDisc(b, a.centre, a.radius);
  if (b.kind == K::Disc) return AreaOverlapsDisc(a, b.centre, b.radius);
  // Two closed areas meet exactly when the boundary of one meets the other (one inside the other included:
  // then all of the inner one's boundary is in the outer one).
  return EdgeOfFirstInBoth(a.paths, b.paths) || EdgeOfFirstInBoth(b.paths, a.paths);
}

bool AreaRaycast(const ColliderArea& area, Vector2 origin, Vector2 direction, float distance,
                 float& hitDistance, Vector2& normal) {
  if (AreaContainsPoint(area, origin)) {
    hitDistance = 0.f;
    normal = -direction;
    return true;
  }
  P o = ToP(origin), d = ToP(direction);
  double bestT = 0;
  P n{0, 0};
  switch (area.kind) {
    case ColliderArea::Kind::Empty:
      return false;
    case ColliderArea::Kind::Disc: {
      P f = Sub(o, ToP(area.centre));
      double r = area.radius;
      double B = Dot(f, d), C = Dot(f, f) - r * r;
      double disc = B * B - C;
      if (disc < 0) return false;
      double t = -B - std::sqrt(disc);
      if (t < 0 || t > distance) return false;
      bestT = t;
      P hit{o.x + d.x * t - area.centre.x, o.y + d.y * t - area.centre.y};
      double len = std::sqrt(Dot(hit, hit));
      n = len > 0 ? P{hit.x / len, hit.y / len} : P{-d.x, -d.y};
      break;
    }
    case ColliderArea::Kind::Paths:
      if (!PathsRaycast(area.paths, o, d, distance, bestT, n)) return false;
      break;
  }
  hitDistance = static_cast<float>(bestT);
  normal = {static_cast<float>(n.x), static_cast<float>(n.y)};
  return true;
}

bool PathsContainPoint(const Paths& paths, Vector2 point) {
  return ClosedAreaContains(paths, ToP(point));
}

bool PathsOverlapDisc(const Paths& paths, Vector2 centre, float radius) {
  if (paths.empty() || !(radius >= 0.f)) return false;
  P c = ToP(centre);
  // Either the centre is in the area, or the disc reaches the area across one of its edges.
  return ClosedAreaContains(paths, c) || AnyEdgePieceInArea(paths, c, radius);
}

bool AreaContainsPoint(const ColliderArea& area, Vector2 point) {
  switch (area.kind) {
    case ColliderArea::Kind::Empty:
      return false;
    case ColliderArea::Kind::Disc: {
      P d = Sub(ToP(point), ToP(area.centre));
      double reach = double(area.radius) + kAreaTouchTolerance;
      return Dot(d, d) <= reach * reach;
    }
    case ColliderArea::Kind::Paths:
      return PathsContainPoint(area.paths, point);
  }
  return false;
}

bool AreaOverlapsDisc(const ColliderArea& area, Vector2 centre, float radius) {
  if (!(radius >= 0.f)) return false;
  switch (area.kind) {
    case ColliderArea::Kind::Empty:
      return false;
    case ColliderArea::Kind::Disc: {
      P d = Sub(ToP(centre), ToP(area.centre));
      double reach = double(area.radius) + radius + kAreaTouchTolerance;
      return Dot(d, d) <= reach * reach;
    }
    case ColliderArea::Kind::Paths:
      return PathsOverlapDisc(area.paths, centre, radius);
  }
  return false;
}

bool AreaContainsPoint(const Collider2D& collider, Vector2 point) {
  return AreaContainsPoint(collider.WorldArea(), point);
}

bool AreaOverlapsDisc(const Collider2D& collider, Vector2 centre, float radius) {
  return AreaOverlapsDisc(collider.WorldArea(), centre, radius);
}

Bounds2D ColliderArea::Bounds(Vector2 fallback) const {
  switch (kind) {
    case Kind::Empty:
      break;
    case Kind::Disc:
      return {centre - Vector2{radius, radius}, centre + Vector2{radius, radius}};
    case Kind::Paths: {
      Bounds2D b{paths[0][0], paths[0][0]};
      for (Vector2 p : paths[0]) b.Encapsulate(p);
      return b;
    }
  }
  return {fallback, fallback};
}

}  // namespace PX::Platform
