#include "platform/physics2d/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/Object.h"

namespace PX::Platform {
namespace {

// The shape a new collider has: a unit square, so that one added without data still has an area.
std::vector<Vector2> UnitSquare() {
  return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
}

// Empty when the path can make an area; otherwise why not.
std::string PathFault(const std::vector<Vector2>& path) {
  if (path.size() < 3) return "has fewer than 3 points";
  for (Vector2 p : path)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "has a coordinate that is not a finite number";
  // Some point must stand off the line through the first point and the farthest from it.
  const Vector2 a = path[0];
  Vector2 far = a;
  double farDistance = 0;
  for (Vector2 p : path) {
    double d = (double(p.x) - a.x) * (double(p.x) - a.x) + (double(p.y) - a.y) * (double(p.y) - a.y);
    if (d > farDistance) farDistance = d, far = p;
  }
  if (farDistance == 0) return "has no area";
  const double dx = double(far.x) - a.x, dy = double(far.y) - a.y;
  for (Vector2 p : path) {
    double cross = dx * (double(p.y) - a.y) - dy * (double(p.x) - a.x);
    // Relative to the path's size, so a tiny but real triangle still counts.
    if (std::fabs(cross) > 1e-12 * farDistance) return {};
  }
  return "has no area";
}

}  // namespace

PolygonCollider2D::PolygonCollider2D() : paths_{UnitSquare()} {}

void PolygonCollider2D::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  Field(v, "paths", paths_);
  // A reader may have replaced the paths; the next test checks them again.
  MarkShapeChanged();
}

void PolygonCollider2D::SetPathCount(int count) {
  paths_.resize(static_cast<std::size_t>(std::max(count, 0)));
  MarkShapeChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) return {};
  return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
  if (index < 0) {
    Log::Error("PolygonCollider2D on '" + Name() + "': path index " + std::to_string(index) +
               " is negative; nothing changed");
    return;
  }
  if (index >= pathCount()) paths_.resize(static_cast<std::size_t>(index) + 1);
  paths_[static_cast<std::size_t>(index)] = std::move(points);
  MarkShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::points() const {
  static const std::vector<Vector2> kNone;
  return paths_.empty() ? kNone : paths_[0];
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
  paths_.assign(1, std::move(points));
  MarkShapeChanged();
}

std::size_t PolygonCollider2D::GetTotalPointCount() const {
  std::size_t n = 0;
  for (const auto& path : paths_) n += path.size();
  return n;
}

const std::vector<int>& PolygonCollider2D::UsablePaths() const {
  CheckPaths();
  return usable_;
}

void PolygonCollider2D::SortPaths(std::vector<int>& usable, std::vector<std::string>* faults) const {
  usable.clear();
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    // An empty hole is a path made room for and not filled yet (SetPathCount, then SetPath): no fault.
    if (i > 0 && paths_[i].empty()) continue;
    std::string fault = PathFault(paths_[i]);
    if (fault.empty()) {
      usable.push_back(static_cast<int>(i));
      continue;
    }
    if (faults) {
      std::string what = i == 0 ? "its outline (path 0)" : "hole path " + std::to_string(i);
      faults->push_back(what + " " + fault +
                        (i == 0 ? "; the collider has no area" : "; the path is ignored"));
    }
    if (i == 0) break;  // holes of no outline make nothing
  }
}

std::vector<std::string> PolygonCollider2D::PathFaults() const {
  std::vector<int> usable;
  std::vector<std::string> faults;
  SortPaths(usable, &faults);
  return faults;
}

void PolygonCollider2D::CheckPaths() const {
  if (checkedVersion_ == ShapeVersion()) return;
  checkedVersion_ = ShapeVersion();
  std::vector<std::string> faults;
  SortPaths(usable_, &faults);
  for (const std::string& fault : faults) Log::Error("PolygonCollider2D on '" + Name() + "': " + fault);
}

void PolygonCollider2D::BuildWorldArea(ColliderArea& out) const {
  CheckPaths();
  out.paths.resize(usable_.size());
  out.kind = usable_.empty() ? ColliderArea::Kind::Empty : ColliderArea::Kind::Paths;
  for (std::size_t k = 0; k < usable_.size(); ++k) {
    const std::vector<Vector2>& local = paths_[static_cast<std::size_t>(usable_[k])];
    std::vector<Vector2>& world = out.paths[k];
    world.resize(local.size());
    for (std::size_t i = 0; i < local.size(); ++i) world[i] = ToWorld(local[i]);
  }
}

}  // namespace PX::Platform
