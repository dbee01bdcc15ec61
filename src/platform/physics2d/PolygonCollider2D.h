#pragma once
// A polygon with holes: path 0 is the outline, every further path a hole; the area is inside the outline
// and outside every hole. Paths are in the object's space (offset applied), can be changed at run time,
// and a change is seen by the next test or query.
//
// A path with fewer than 3 points, a non-finite coordinate or no area (all its points on one line) is
// reported (naming the object and the path) and left out of the area; it stays stored as given. Without
// a usable outline the collider has no area at all. An empty hole path is skipped without a report: it is
// room made for a hole not set yet.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/physics2d/Collider2D.h"

namespace PX::Platform {

class PolygonCollider2D final : public Collider2D {
  PX_TYPE(PolygonCollider2D, Collider2D)

  PolygonCollider2D();

  // --- Paths ---
  int pathCount() const { return static_cast<int>(paths_.size()); }
  // Grows with empty paths or drops the last ones; negative counts as 0.
  void SetPathCount(int count);
  // A copy of path `index`; empty when there is no such path.
  std::vector<Vector2> GetPath(int index) const;
  const std::vector<std::vector<Vector2>>& Paths() const { return paths_; }
  // Replaces path `index`, adding empty paths before it when needed; a negative index is refused (logged).
  void SetPath(int index, std::vector<Vector2> points);
  // The outline (path 0).
  const std::vector<Vector2>& points() const;
  // Makes the collider one outline and no holes.
  void SetPoints(std::vector<Vector2> points);
  // Points over every path.
  std::size_t GetTotalPointCount() const;

  // Which paths make the area (the outline first); path numbers as stored.
  const std::vector<int>& UsablePaths() const;
  // What is wrong with the paths, one message a faulty path ("hole path 2 has no area; ..."), without
  // logging: for the data checker.
  std::vector<std::string> PathFaults() const;

  void VisitFields(FieldVisitor& v) override;

 protected:
  void BuildWorldArea(ColliderArea& out) const override;

 private:
  void CheckPaths() const;
  // Fills `usable` and, when given, the messages of the faulty paths.
  void SortPaths(std::vector<int>& usable, std::vector<std::string>* faults) const;

  std::vector<std::vector<Vector2>> paths_;
  mutable std::vector<int> usable_;
  mutable std::uint64_t checkedVersion_ = 0;
};

}  // namespace PX::Platform
