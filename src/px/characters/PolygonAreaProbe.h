#pragma once
// "Does a disc of the search radius meet this walkable area?", answered exactly as the physics' exact
// area test answers it (after the same box check the line test's broad phase makes), but quickly, and for
// every sample of a line at once.
//
// A grid over the area lists, per cell, the edges within reach of it and a reduced copy of the area's
// paths: the outline (or, where no outline edge is within reach, a box standing in for it) and only the
// holes whose boxes come within reach. The exact test on that copy gives the exact test's answer on the
// whole area for any disc centred in the cell, since a hole out of a disc's reach changes neither the
// inside test of a point in the disc nor any edge piece inside it.
//
// Along a line, a stretch of samples farther than the reach from every edge crosses no edge, so one exact
// test answers for all of it; a sample within the radius (less a margin) of an edge that is wholly part of
// the area's boundary overlaps it; the exact test answers the rest.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/physics2d/AreaTests.h"
#include "platform/physics2d/Bounds2D.h"
#include "platform/physics2d/ColliderArea.h"

namespace PX {

class PolygonAreaProbe {
 public:
  using Vector2 = Platform::Vector2;
  using Path = std::vector<Vector2>;

  // A Paths area and the search radius. `bounds` is the box the line test's broad phase checks against.
  void Build(const Platform::ColliderArea& area, float radius);

  const Platform::Bounds2D& Bounds() const { return bounds_; }
  // The broad-phase box check and the exact disc test, as one overlap count of the line test makes them.
  bool Overlaps(Vector2 centre) const;
  // The same answer from the box check and one exact test on the reduced area of the centre's cell, with
  // none of the shortcuts.
  bool ExactOverlaps(Vector2 centre) const;
  // The exact disc test alone (no box check) for a smaller disc, on the reduced area of its cell.
  bool ExactDiscOverlaps(Vector2 centre, float radius) const;

  // Calls visit(first, last, overlaps) for runs of the samples a + direction * (float(k) * step),
  // k in [0, count), that share one answer, every sample exactly once, in increasing k; stops when visit
  // returns false, and then returns false.
  template <class Visit>
  bool VisitSamples(Vector2 a, Vector2 direction, float step, int count, Visit&& visit) const;

  // Whether one of those samples lies inside a convex hole and farther than the reach from its edges: its
  // disc then meets none of the area (its centre and every edge piece within reach are strictly inside the
  // hole), so a line through it is not clear. Most blocked lines cross a hole through its middle; this
  // finds that with a few half-plane tests a hole, where the sample walk tests edges. False says nothing.
  // The holes of the paths named first (an end's own hole, when the line runs to a vertex) are tried
  // before the walk along the line: a line behind its end's own hole is blocked there.
  bool SampleDeepInHole(Vector2 a, Vector2 direction, float step, int count, int firstPath = -1,
                        int secondPath = -1) const;

  // Holes laid over the built area (characters standing on it), answered with it without building again:
  // they only take from the area, so a sample that misses the area misses it with them, and one out of
  // their reach keeps its answer; the samples within their reach take the exact test on the reduced area
  // with them.
  void SetExtraHoles(std::vector<Path> holes);
  // Whether every one of the samples VisitSamples visits overlaps the area with its extra holes.
  bool AllSamplesOverlapWithExtras(Vector2 a, Vector2 direction, float step, int count, int firstPath = -1,
                                   int secondPath = -1) const;
  // ExactDiscOverlaps on the area with its extra holes.
  bool ExactDiscOverlapsWithExtras(Vector2 centre, float radius) const;

  std::size_t MemoryBytes() const;

 private:
  struct Edge {
    double ax, ay, bx, by;
    bool clean;  // every point of it is in the area, and no other edge comes near it
  };
  struct Cell {
    std::vector<std::int32_t> edges;  // within reach of the cell
    std::vector<Path> paths;          // the reduced area; empty: the cell is out of the area and its reach
    std::vector<std::int32_t> cores;  // the deep cores meeting the cell
  };
  // A point p is deep in a hole when n.p >= c for every half-plane of the hole's core: the hole's edges
  // moved inwards by more than the reach.
  struct HalfPlane {
    double nx, ny, c;
  };
  struct Core {
    std::int32_t first, count;  // its half-planes
    double cx, cy, radius;      // a circle round the hole
  };
  struct Span {
    double from, to;         // a t-range of the line, or a cell's part of it
    std::int32_t edge = -1;  // the edge near the line there
  };

  int CellIndex(int cx, int cy) const { return cy * columns_ + cx; }
  // The cell holding a point, the border cells taking points beyond the grid.
  int CellAt(double x, double y) const;
  // The broad phase's box check, in the same float arithmetic.
  bool InBox(Vector2 c) const {
    return !(c.x + radius_ < bounds_.min.x || c.x - radius_ > bounds_.max.x ||
             c.y + radius_ < bounds_.min.y || c.y - radius_ > bounds_.max.y);
  }
  // The exact test on the cell's reduced area.
  bool ExactInCell(const Cell& cell, Vector2 centre) const;
  // A sample near some edge of its cell.
  bool NearOverlap(const Cell& cell, Vector2 centre) const;
  // Whether the edge is clean and the point within the radius of it, less the margin.
  bool DeepByCleanEdge(std::int32_t edge, Vector2 centre) const;
  // The deep core of a convex hole (none for another shape, where the half-planes need not bound it).
  void AddCore(const Path& hole);
  bool InCore(const Core& core, Vector2 p) const;
  // Whether a sample of the line lies in the core, tried once a walk.
  bool CoreHoldsSample(std::int32_t core, Vector2 a, Vector2 direction, float step, int count) const;
  // The t-range of the line a + u t within `reach_` of the edge, if any.
  bool EdgeSpan(const Edge& edge, double ax, double ay, double ux, double uy, Span& span) const;
  // The cells the segment a + u t, t in [t0, t1], passes, one at a time in order, with their t-ranges.
  class CellWalk {
   public:
    CellWalk(const PolygonAreaProbe& grid, double ax, double ay, double ux, double uy, double t0, double t1);
    bool Next(int& cell, Span& span);

   private:
    const PolygonAreaProbe& grid_;
    double ax_, ay_, ux_, uy_, t_, t1_, tMaxX_ = 0, tMaxY_ = 0;
    int cx_ = 0, cy_ = 0, stepX_ = 0, stepY_ = 0;
    bool done_ = false;
    double NextBoundary(int c, int step, double origin, double a, double u) const;
  };

  static constexpr std::size_t kFewCores = 24;
  float radius_ = 0.f;
  double margin_ = 1e-4;  // room for the rounding of sample points, so a sample found far is far
  double reach_ = 0.0;    // radius + the area test's touch tolerance + the margin
  Platform::Bounds2D bounds_;
  double originX_ = 0, originY_ = 0, cellSize_ = 1;
  int columns_ = 0, rows_ = 0;
  std::vector<Edge> edges_;
  std::vector<Cell> cells_;
  std::vector<HalfPlane> corePlanes_;
  std::vector<Core> cores_;
  std::vector<std::int32_t> coreOfPath_;  // -1: no core

  std::vector<Path> extraHoles_;
  std::vector<Platform::Bounds2D> extraBoxes_;  // grown by the reach
  // The reduced area of one cell with the extra holes, kept for the next sample in the same cell.
  mutable std::vector<Path> extraScratch_;
  mutable int extraScratchCell_ = -1;
  const std::vector<Path>* PathsWithExtras(int cell) const;

  // Scratch of the line walk.
  mutable std::vector<Span> spansScratch_;
  mutable std::vector<std::uint32_t> coreSeen_;  // the walk that last tried each core
  mutable std::uint32_t walkStamp_ = 0;
};

template <class Visit>
bool PolygonAreaProbe::VisitSamples(Vector2 a, Vector2 direction, float step, int count,
                                    Visit&& visit) const {
  if (count <= 0) return true;
  auto sampleT = [&](int k) { return static_cast<float>(k) * step; };
  auto samplePoint = [&](int k) { return a + direction * sampleT(k); };
  const double ax = a.x, ay = a.y, ux = direction.x, uy = direction.y;
  // Samples off the grid are out of the box the broad phase checks: they overlap nothing.
  CellWalk walk(*this, ax, ay, ux, uy, 0.0, double(sampleT(count - 1)));
  int k = 0;
  // The answer of the far stretch running on from the previous cell, while it runs.
  int runAnswer = -1;
  int index;
  Span cellSpan;
  while (walk.Next(index, cellSpan)) {
    const Cell& cell = cells_[static_cast<std::size_t>(index)];
    // The samples of this cell: t in [from, to), the last cell taking the rest up to its end.
    while (k < count && double(sampleT(k)) < cellSpan.from) {
      if (!visit(k, k, false)) return false;  // before the grid
      ++k;
      runAnswer = -1;
    }
    spansScratch_.clear();
    for (std::int32_t e : cell.edges) {
      Span span;
      if (!EdgeSpan(edges_[static_cast<std::size_t>(e)], ax, ay, ux, uy, span)) continue;
      span.edge = e;
      span.from = std::max(span.from, cellSpan.from);
      span.to = std::min(span.to, cellSpan.to);
      if (span.from <= span.to) spansScratch_.push_back(span);
    }
    // Few spans a cell: sorted by insertion.
    for (std::size_t i = 1; i < spansScratch_.size(); ++i)
      for (std::size_t j = i; j > 0 && spansScratch_[j].from < spansScratch_[j - 1].from; --j)
        std::swap(spansScratch_[j], spansScratch_[j - 1]);
    if (!spansScratch_.empty() && spansScratch_.front().from <= cellSpan.from) runAnswer = -1;
    std::size_t next = 0;     // the first near span not yet passed
    double nearUntil = -1.0;  // the end of the near spans passed so far
    while (k < count && double(sampleT(k)) <= cellSpan.to) {
      const double t = sampleT(k);
      while (next < spansScratch_.size() && spansScratch_[next].from <= t) {
        nearUntil = std::max(nearUntil, spansScratch_[next].to);
        ++next;
        runAnswer = -1;  // a near span since the last far sample: the far answer may have changed
      }
      if (t <= nearUntil) {
        // Only the edges whose near spans hold t can be within reach of the sample.
        const Vector2 p = samplePoint(k);
        bool overlaps = false;
        if (InBox(p)) {
          for (std::size_t i = 0; i < next && !overlaps; ++i)
            overlaps = spansScratch_[i].to >= t && DeepByCleanEdge(spansScratch_[i].edge, p);
          if (!overlaps) overlaps = ExactInCell(cell, p);
        }
        if (!visit(k, k, overlaps)) return false;
        ++k;
        continue;
      }
      // A far stretch: up to the next near span or the end of the cell, one answer.
      const double stretchEnd = next < spansScratch_.size() ? spansScratch_[next].from : cellSpan.to;
      // The last sample before the stretch's end: found by division, then settled on the float t.
      int last =
          static_cast<int>(std::clamp(std::ceil(stretchEnd / step) - 1.0, double(k), double(count - 1)));
      while (last > k && !(double(sampleT(last)) < stretchEnd)) --last;
      while (last + 1 < count && double(sampleT(last + 1)) < stretchEnd) ++last;
      if (runAnswer < 0) {
        const Vector2 p = samplePoint(k);
        // Out of every edge's reach the disc meets the area exactly when its centre is in it.
        runAnswer = InBox(p) && !cell.paths.empty() && Platform::PathsContainPoint(cell.paths, p) ? 1 : 0;
      }
      if (!visit(k, last, runAnswer == 1)) return false;
      k = last + 1;
    }
    // A near span after the cell's last sample, or reaching its end, breaks the far stretch.
    if (next < spansScratch_.size() || nearUntil >= cellSpan.to) runAnswer = -1;
  }
  if (k < count) return visit(k, count - 1, false);  // past the grid
  return true;
}

}  // namespace PX
