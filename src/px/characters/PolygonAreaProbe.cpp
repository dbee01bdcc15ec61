/*
 * Tells whether discs of a radius fixed at build time touch a polygon area whose path 0 is the
 * outline and whose further paths are holes. Build sorts edges, paths and hole cores into a grid,
 * so a query reads one cell's short lists. Quick answers are tried first, a clean edge close by
 * for yes and a hole's core for no; the full disc test settles the rest. Build must come before
 * SetExtraHoles, since it clears the extra holes and sets the reach they use. Queries are const
 * but write shared stamps and a scratch list, so one probe takes one query at a time.
 */
#include "px/characters/PolygonAreaProbe.h"

#include <limits>

#include "platform/physics2d/AreaTests.h"

namespace PX {

using Platform::Vector2;

namespace {

// Projects the point onto the segment and clamps to its ends. For the point (5, 3) and the segment
// (0, 0) to (4, 0), t is 20 / 16 = 1.25, clamped to 1, so the nearest point is (4, 0) and the
// result 1 + 9 = 10. A segment of no length counts as its first end.
double SegmentDistanceSquared(double px, double py, double ax, double ay, double bx, double by) {
  const double ex = bx - ax, ey = by - ay;
  const double length2 = ex * ex + ey * ey;
  double t = length2 > 0 ? ((px - ax) * ex + (py - ay) * ey) / length2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = ax + ex * t - px, dy = ay + ey * t - py;
  return dx * dx + dy * dy;
}

double SegmentsDistanceSquared(double ax, double ay, double bx, double by, double cx, double cy, double dx,
                               double dy) {
  // Crossing segments are 0 apart; otherwise the nearest pair has an end of one of them.
  auto orient = [](double px, double py, double qx, double qy, double rx, double ry) {
    return (qx - px) * (ry - py) - (qy - py) * (rx - px);
  };
  const double o1 = orient(ax, ay, bx, by, cx, cy), o2 = orient(ax, ay, bx, by, dx, dy);
  const double o3 = orient(cx, cy, dx, dy, ax, ay), o4 = orient(cx, cy, dx, dy, bx, by);
  // Only a true crossing, with each segment's ends strictly on both sides of the other, is settled
  // here. Segments that merely touch or lie along each other have an end on the other one, so the
  // minimum below finds their 0.
  if (((o1 < 0) != (o2 < 0)) && ((o3 < 0) != (o4 < 0)) && o1 != 0 && o2 != 0 && o3 != 0 && o4 != 0)
    return 0.0;
  return std::min(
      {SegmentDistanceSquared(ax, ay, cx, cy, dx, dy), SegmentDistanceSquared(bx, by, cx, cy, dx, dy),
       SegmentDistanceSquared(cx, cy, ax, ay, bx, by), SegmentDistanceSquared(dx, dy, ax, ay, bx, by)});
}

// The t where lo <= alpha + beta t <= hi, intersected into [from, to].
bool ClipLinear(double alpha, double beta, double lo, double hi, double& from, double& to) {
  // A coordinate that does not change along the line is within the limits for every t or for none,
  // so from and to stay as they are.
  if (beta == 0.0) return alpha >= lo && alpha <= hi;
  double t0 = (lo - alpha) / beta, t1 = (hi - alpha) / beta;
  // A negative beta turns the limits round: with alpha 2, beta -1 and limits 0 to 1 the two values
  // are 2 and 1, and the range is 1 to 2.
  if (t0 > t1) std::swap(t0, t1);
  from = std::max(from, t0);
  to = std::min(to, t1);
  return from <= to;
}

}  // namespace

// Starts from nothing each time, so a probe can be built again for another area. Path, edge and
// core numbers kept from an earlier build mean nothing afterwards.
void PolygonAreaProbe::Build(const Platform::ColliderArea& area, float radius) {
  radius_ = radius;
  bounds_ = area.Bounds({});
  edges_.clear();
  cells_.clear();
  corePlanes_.clear();
  cores_.clear();
  coreOfPath_.assign(area.paths.size(), -1);
  const auto& paths = area.paths;
  double largest = 1.0;
  for (const Path& path : paths)
    for (Vector2 p : path) largest = std::max({largest, std::abs(double(p.x)), std::abs(double(p.y))});
  // Float rounding of sample points grows with the coordinates; the margin keeps a far sample far.
  margin_ = 1e-4 + 1e-6 * largest;
  // With coordinates up to 1000 the margin is 0.0001 + 0.001 = 0.0011. Anything farther from a
  // sample than the reach cannot change that sample's answer, which is what lets a cell leave it
  // out.
  reach_ = double(radius) + Platform::kAreaTouchTolerance + margin_;

  std::vector<int> pathOfEdge;
  for (std::size_t p = 0; p < paths.size(); ++p) {
    const Path& path = paths[p];
    // Edge i of a path ends at its point i and starts at the point before, the last one for i = 0.
    // The edges of a path lie together and the paths follow in order; the clean-edge pass at the
    // end of Build counts on both.
    for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
      edges_.push_back({path[j].x, path[j].y, path[i].x, path[i].y, false});
      pathOfEdge.push_back(static_cast<int>(p));
    }
  }

  // A grid of about one edge a cell, over the box and the reach round it.
  const double grow = reach_ + margin_;
  originX_ = double(bounds_.min.x) - grow;
  originY_ = double(bounds_.min.y) - grow;
  const double width = double(bounds_.max.x) + grow - originX_,
               height = double(bounds_.max.y) + grow - originY_;
  // A box of 20 by 5 with 4 edges gives sqrt(100 / 4) = 5, so 4 columns and 1 row. The lower
  // limits on the next line keep a cell wide against the reach, so that an edge is not listed in a
  // great many cells, and keep small edges from driving up the cell count.
  cellSize_ = std::sqrt(width * height / double(std::max<std::size_t>(edges_.size(), 1)));
  cellSize_ = std::max({cellSize_, 4 * grow, std::sqrt(width * height / 1e6)});
  columns_ = std::max(1, static_cast<int>(std::ceil(width / cellSize_)));
  rows_ = std::max(1, static_cast<int>(std::ceil(height / cellSize_)));
  cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));

  // Calls f(cell) for every cell meeting the box grown by `grow`.
  auto forCells = [&](double minX, double minY, double maxX, double maxY, auto&& f) {
    // Clamping puts whatever sticks out of the grid into the border cells. Growing the box means
    // that a point in a cell finds in that cell's lists everything within reach of it, even what
    // lies wholly in the next cell; a list may hold more than is needed but not less.
    const int x0 =
        std::clamp(static_cast<int>(std::floor((minX - grow - originX_) / cellSize_)), 0, columns_ - 1);
    const int x1 =
        std::clamp(static_cast<int>(std::floor((maxX + grow - originX_) / cellSize_)), 0, columns_ - 1);
    const int y0 =
        std::clamp(static_cast<int>(std::floor((minY - grow - originY_) / cellSize_)), 0, rows_ - 1);
    const int y1 =
        std::clamp(static_cast<int>(std::floor((maxY + grow - originY_) / cellSize_)), 0, rows_ - 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) f(CellIndex(x, y));
  };

  // Marks the cells that an edge of path 0 may reach. They need the real outline; the others lie
  // wholly inside or wholly outside it.
  std::vector<char> nearOutline(cells_.size(), 0);
  for (std::size_t e = 0; e < edges_.size(); ++e) {
    const Edge& edge = edges_[e];
    forCells(std::min(edge.ax, edge.bx), std::min(edge.ay, edge.by), std::max(edge.ax, edge.bx),
             std::max(edge.ay, edge.by), [&](int c) {
               cells_[static_cast<std::size_t>(c)].edges.push_back(static_cast<std::int32_t>(e));
               if (pathOfEdge[e] == 0) nearOutline[static_cast<std::size_t>(c)] = 1;
             });
  }
  // The outline, or the box that stands in for it where none of its edges is within reach.
  if (!paths.empty()) {
    for (int y = 0; y < rows_; ++y) {
      for (int x = 0; x < columns_; ++x) {
        Cell& cell = cells_[static_cast<std::size_t>(CellIndex(x, y))];
        if (nearOutline[static_cast<std::size_t>(CellIndex(x, y))]) {
          cell.paths.push_back(paths[0]);
          continue;
        }
        const double minX = originX_ + x * cellSize_ - grow - 1e-3,
                     minY = originY_ + y * cellSize_ - grow - 1e-3;
        const double maxX = minX + cellSize_ + 2 * (grow + 1e-3), maxY = minY + cellSize_ + 2 * (grow + 1e-3);
        const Vector2 centre{static_cast<float>((minX + maxX) / 2), static_cast<float>((minY + maxY) / 2)};
        if (!Platform::PathsContainPoint({paths[0]}, centre)) continue;  // out of the area: nothing
        // Casting to float may round a side inwards, so each side is moved one float outwards.
        const float x0 = std::nextafter(static_cast<float>(minX), -std::numeric_limits<float>::infinity());
        const float y0 = std::nextafter(static_cast<float>(minY), -std::numeric_limits<float>::infinity());
        const float x1 = std::nextafter(static_cast<float>(maxX), std::numeric_limits<float>::infinity());
        const float y1 = std::nextafter(static_cast<float>(maxY), std::numeric_limits<float>::infinity());
        cell.paths.push_back({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
      }
    }
  }
  for (std::size_t h = 1; h < paths.size(); ++h) {
    if (paths[h].empty()) continue;
    Platform::Bounds2D box{paths[h][0], paths[h][0]};
    for (Vector2 p : paths[h]) box.Encapsulate(p);
    // A cell without paths lies outside the outline and must stay empty: queries take an empty
    // list as no overlap, and elsewhere the first path has to be the outline or its box, not a
    // hole.
    forCells(box.min.x, box.min.y, box.max.x, box.max.y, [&](int c) {
      Cell& cell = cells_[static_cast<std::size_t>(c)];
      if (!cell.paths.empty()) cell.paths.push_back(paths[h]);
    });
    const std::size_t before = cores_.size();
    AddCore(paths[h]);
    // AddCore adds one core or none. A hole without one keeps -1 in coreOfPath_ and is still
    // handled by the full disc test.
    if (cores_.size() == before) continue;
    coreOfPath_[h] = static_cast<std::int32_t>(before);
    forCells(box.min.x, box.min.y, box.max.x, box.max.y, [&](int c) {
      cells_[static_cast<std::size_t>(c)].cores.push_back(static_cast<std::int32_t>(before));
    });
  }
  coreSeen_.assign(cores_.size(), 0);
  walkStamp_ = 0;
  extraHoles_.clear();
  extraBoxes_.clear();
  extraScratchCell_ = -1;

  // An edge is clean when no edge but its two neighbours comes within a thousandth of it, neither
  // neighbour folds back along it, and its middle is in the area: then all of it is.
  const double apart2 = 1e-3 * 1e-3;
  // The number of the current path's first edge. It moves on by the path's point count even when
  // no edge of that path turns out clean.
  std::size_t first = 0;
  for (std::size_t p = 0; p < paths.size(); ++p) {
    const std::size_t n = paths[p].size();
    for (std::size_t i = 0; i < n; ++i) {
      Edge& edge = edges_[first + i];
      const double ex = edge.bx - edge.ax, ey = edge.by - edge.ay;
      if (n < 3 || ex * ex + ey * ey < apart2) continue;
      const std::size_t before = first + (i + n - 1) % n, after = first + (i + 1) % n;
      const Edge& prev = edges_[before];
      const Edge& next = edges_[after];
      // Neighbours share a corner with the edge, so their distance to it is 0 by nature. The far
      // ends are measured instead: those of the neighbours to this edge, and those of this edge to
      // the neighbours. A repeated point makes a neighbour of no length and fails here too.
      if (SegmentDistanceSquared(prev.ax, prev.ay, edge.ax, edge.ay, edge.bx, edge.by) < apart2 ||
          SegmentDistanceSquared(next.bx, next.by, edge.ax, edge.ay, edge.bx, edge.by) < apart2 ||
          SegmentDistanceSquared(edge.bx, edge.by, prev.ax, prev.ay, prev.bx, prev.by) < apart2 ||
          SegmentDistanceSquared(edge.ax, edge.ay, next.ax, next.ay, next.bx, next.by) < apart2)
        continue;
      const double mx = (edge.ax + edge.bx) / 2, my = (edge.ay + edge.by) / 2;
      const Cell& home = cells_[static_cast<std::size_t>(CellAt(mx, my))];
      bool alone = true;
      forCells(std::min(edge.ax, edge.bx), std::min(edge.ay, edge.by), std::max(edge.ax, edge.bx),
               std::max(edge.ay, edge.by), [&](int c) {
                 if (!alone) return;
                 for (std::int32_t o : cells_[static_cast<std::size_t>(c)].edges) {
                   const auto other = static_cast<std::size_t>(o);
                   if (other == first + i || other == before || other == after) continue;
                   const Edge& x = edges_[other];
                   if (SegmentsDistanceSquared(edge.ax, edge.ay, edge.bx, edge.by, x.ax, x.ay, x.bx, x.by) <
                       apart2) {
                     alone = false;
                     return;
                   }
                 }
               });
      // An edge not proved clean stays marked false, which costs only the shortcut: its discs go
      // to the full test.
      if (!alone || home.paths.empty()) continue;
      edge.clean = Platform::PathsContainPoint(home.paths, {static_cast<float>(mx), static_cast<float>(my)});
    }
    first += n;
  }
}

// Stores a convex hole shrunk by depth, as one half-plane per edge, so that a point can be proved
// deep inside with a few products. Holes with fewer than three distinct corners, or that are not
// convex, add nothing.
void PolygonAreaProbe::AddCore(const Path& hole) {
  // The corners, repeated points dropped.
  std::vector<Vector2> corners;
  for (Vector2 p : hole)
    if (corners.empty() || !(p == corners.back())) corners.push_back(p);
  while (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
  const std::size_t n = corners.size();
  if (n < 3) return;
  auto edgeX = [&](std::size_t i) { return double(corners[(i + 1) % n].x) - corners[i].x; };
  auto edgeY = [&](std::size_t i) { return double(corners[(i + 1) % n].y) - corners[i].y; };
  // Convex and simple: every turn the same way, one full turn in all.
  double turning = 0.0;
  int side = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const double cross = edgeX(i) * edgeY(j) - edgeY(i) * edgeX(j);
    const double dot = edgeX(i) * edgeX(j) + edgeY(i) * edgeY(j);
    // 1 for a left turn, -1 for a right turn. Corners along a straight side turn by 0 and are
    // allowed as long as the path goes on forwards.
    const int turn = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    if (turn == 0 && dot <= 0) return;  // folds back
    if (turn != 0 && side != 0 && turn != side) return;
    if (turn != 0) side = turn;
    turning += std::atan2(cross, dot);
  }
  // Turning the same way throughout is not enough: a five-pointed star does so too, but goes round
  // twice, about 12.57 against 6.28 for a simple shape. The 0.5 leaves room for rounding.
  if (side == 0 || std::abs(turning) > 2 * 3.14159265358979323846 + 0.5) return;
  // Inwards is to the left of each edge going round anticlockwise.
  const double depth = reach_ + margin_;
  const auto first = static_cast<std::int32_t>(corePlanes_.size());
  for (std::size_t i = 0; i < n; ++i) {
    const double ex = edgeX(i), ey = edgeY(i);
    const double length = std::sqrt(ex * ex + ey * ey);
    const double nx = -ey / length * side, ny = ex / length * side;
    // The side factor makes the normal point inwards for either winding. For a square from (0, 0)
    // to (10, 10) and a depth of 1, the bottom edge gives y >= 1 and the right edge -x >= -9, so
    // the core runs from 1 to 9. In a hole narrower than twice the depth the half-planes share no
    // point, and no sample passes.
    corePlanes_.push_back({nx, ny, nx * corners[i].x + ny * corners[i].y + depth});
  }
  double cx = 0, cy = 0;
  for (Vector2 p : corners) cx += p.x, cy += p.y;
  cx /= double(n), cy /= double(n);
  double radius = 0;
  for (Vector2 p : corners) radius = std::max(radius, std::hypot(p.x - cx, p.y - cy));
  // The circle about the mean of the corners holds the whole hole, slightly enlarged against
  // rounding, so lines that miss it can be dismissed before the planes are tried.
  cores_.push_back({first, static_cast<std::int32_t>(n), cx, cy, radius * (1 + 1e-9) + margin_});
}

bool PolygonAreaProbe::InCore(const Core& core, Vector2 p) const {
  const double x = p.x, y = p.y;
  for (std::int32_t i = core.first; i < core.first + core.count; ++i) {
    const HalfPlane& h = corePlanes_[static_cast<std::size_t>(i)];
    if (!(h.nx * x + h.ny * y >= h.c)) return false;
  }
  return true;
}

// Whether one of the points a + direction * (k * step), with k from 0 to count - 1, lies in the
// core. The direction has to be of unit length, as the circle test reads t as a distance.
bool PolygonAreaProbe::CoreHoldsSample(std::int32_t c, Vector2 a, Vector2 direction, float step,
                                       int count) const {
  std::uint32_t& seen = coreSeen_[static_cast<std::size_t>(c)];
  // The same core can be listed in several cells of the line. One already tried in this query held
  // no sample, or the query would have ended there.
  if (seen == walkStamp_) return false;
  seen = walkStamp_;
  const Core& core = cores_[static_cast<std::size_t>(c)];
  const double ax = a.x, ay = a.y, ux = direction.x, uy = direction.y;
  const double tLast = static_cast<float>(count - 1) * step;
  // A line passing wide of the hole's circle misses it.
  const double along = std::clamp((core.cx - ax) * ux + (core.cy - ay) * uy, 0.0, tLast);
  const double offX = ax + ux * along - core.cx, offY = ay + uy * along - core.cy;
  if (offX * offX + offY * offY > core.radius * core.radius) return false;
  // The line's t-range in the core...
  double from = 0.0, to = tLast;
  for (std::int32_t i = core.first; i < core.first + core.count && from <= to; ++i) {
    const HalfPlane& h = corePlanes_[static_cast<std::size_t>(i)];
    const double along = h.nx * ux + h.ny * uy, at = h.nx * ax + h.ny * ay;
    // The line runs along this plane: either all of it is on the inner side, or none is and the
    // range is made empty.
    if (along == 0.0) {
      if (at < h.c) to = -1.0;
    } else if (along > 0) {
      from = std::max(from, (h.c - at) / along);
    } else {
      to = std::min(to, (h.c - at) / along);
    }
  }
  if (from > to) return false;
  // ...and the samples in it, each checked as it is rounded.
  for (int k = std::max(0, static_cast<int>(std::ceil(from / step)) - 1); k < count; ++k) {
    // k starts one sample early in case the division rounded up: with a step of 0.5 and from 1.2
    // it starts at 2 (t = 1.0), then 3 (t = 1.5). InCore decides on the rounded point, so the
    // early one does no harm.
    const float t = static_cast<float>(k) * step;
    if (double(t) > to) break;
    if (InCore(core, a + direction * t)) return true;
  }
  return false;
}

bool PolygonAreaProbe::SampleDeepInHole(Vector2 a, Vector2 direction, float step, int count, int firstPath,
                                        int secondPath) const {
  if (count <= 0 || cores_.empty()) return false;
  // A new stamp makes all cores untried without clearing the array. When the counter wraps to 0,
  // old stamps could match again, so that once the array is cleared.
  if (++walkStamp_ == 0) {
    std::fill(coreSeen_.begin(), coreSeen_.end(), 0);
    walkStamp_ = 1;
  }
  // The caller's two path numbers are tried first, as a hit ends the query early. Numbers out of
  // range and paths without a core, the outline among them, are passed over.
  for (int path : {firstPath, secondPath}) {
    if (path < 0 || static_cast<std::size_t>(path) >= coreOfPath_.size()) continue;
    const std::int32_t c = coreOfPath_[static_cast<std::size_t>(path)];
    if (c >= 0 && CoreHoldsSample(c, a, direction, step, count)) return true;
  }
  // With few holes, trying each costs less than walking the line's cells.
  if (cores_.size() <= kFewCores) {
    for (std::size_t c = 0; c < cores_.size(); ++c)
      if (CoreHoldsSample(static_cast<std::int32_t>(c), a, direction, step, count)) return true;
    return false;
  }
  // Cores are listed in every cell their hole's grown box meets, so the cells under the line name
  // each core it could enter.
  CellWalk walk(*this, a.x, a.y, direction.x, direction.y, 0.0, static_cast<float>(count - 1) * step);
  int index;
  Span cellSpan;
  while (walk.Next(index, cellSpan))
    for (std::int32_t c : cells_[static_cast<std::size_t>(index)].cores)
      if (CoreHoldsSample(c, a, direction, step, count)) return true;
  return false;
}

void PolygonAreaProbe::SetExtraHoles(std::vector<Path> holes) {
  extraHoles_ = std::move(holes);
  extraBoxes_.clear();
  // Boxes are grown as far as a disc can be affected, so a sample outside a hole's box needs no
  // test against that hole. There is one box per hole, in the same order.
  const auto grow = static_cast<float>(reach_ + margin_);
  for (const Path& hole : extraHoles_) {
    if (hole.empty()) {
      extraBoxes_.push_back({{1, 1}, {0, 0}});  // meets nothing
      continue;
    }
    Platform::Bounds2D box{hole[0], hole[0]};
    for (Vector2 p : hole) box.Encapsulate(p);
    extraBoxes_.push_back({box.min - Vector2{grow, grow}, box.max + Vector2{grow, grow}});
  }
  // The scratch list still holds the former extra holes, so it is marked as belonging to no cell.
  extraScratchCell_ = -1;
}

const std::vector<PolygonAreaProbe::Path>* PolygonAreaProbe::PathsWithExtras(int cell) const {
  const Cell& home = cells_[static_cast<std::size_t>(cell)];
  if (home.paths.empty()) return nullptr;  // out of the area and its reach
  // Copying the paths is the dear part, and samples along a line mostly stay in one cell, so the
  // joined list is kept until the cell changes. The returned pointer is good only until a call for
  // another cell.
  if (extraScratchCell_ != cell) {
    extraScratch_ = home.paths;
    extraScratch_.insert(extraScratch_.end(), extraHoles_.begin(), extraHoles_.end());
    extraScratchCell_ = cell;
  }
  return &extraScratch_;
}

// Checks the area's own holes first, then the area itself in runs of samples, and tests against
// the extra holes just those samples near one. Extra holes can only take area away, so a sample
// that fails without them needs no further test.
bool PolygonAreaProbe::AllSamplesOverlapWithExtras(Vector2 a, Vector2 direction, float step, int count,
                                                   int firstPath, int secondPath) const {
  // A sample deep in one of the area's own holes is deep in a hole with the extra ones too.
  if (SampleDeepInHole(a, direction, step, count, firstPath, secondPath)) return false;
  auto overlaps = [](int, int, bool overlaps) { return overlaps; };
  if (extraHoles_.empty()) return VisitSamples(a, direction, step, count, overlaps);
  // The t-ranges of the line within reach of each extra hole's box.
  double near[2 * 16];
  std::vector<double> manyNear;
  double* ranges = near;
  std::size_t rangeCount = 0;
  // Up to 16 boxes fit in the local array; more of them go to the heap.
  if (extraBoxes_.size() > 16) {
    manyNear.resize(2 * extraBoxes_.size());
    ranges = manyNear.data();
  }
  const double tLast = static_cast<float>(count - 1) * step;
  for (const Platform::Bounds2D& box : extraBoxes_) {
    double from = 0.0, to = tLast;
    if (!ClipLinear(a.x, direction.x, box.min.x, box.max.x, from, to) ||
        !ClipLinear(a.y, direction.y, box.min.y, box.max.y, from, to))
      continue;
    ranges[2 * rangeCount] = from;
    ranges[2 * rangeCount + 1] = to;
    ++rangeCount;
  }
  if (rangeCount == 0) return VisitSamples(a, direction, step, count, overlaps);
  // The margin as a number of samples, to widen the ranges below; the lower limit avoids dividing
  // by a step of 0.
  const double slack = margin_ / std::max(double(step), 1e-9);
  return VisitSamples(a, direction, step, count, [&](int first, int last, bool overlapsArea) {
    if (!overlapsArea) return false;
    for (std::size_t r = 0; r < rangeCount; ++r) {
      const double from = ranges[2 * r], to = ranges[2 * r + 1];
      // With a step of 0.5, a range of 1.2 to 2.6 and a slack of 0.002, k0 is floor(2.398) = 2 and
      // k1 is ceil(5.202) = 6, both then held within this run. Where ranges overlap a sample is
      // tested twice, with the same answer.
      const int k0 = std::max(first, static_cast<int>(std::floor(from / step - slack)));
      const int k1 = std::min(last, static_cast<int>(std::ceil(to / step + slack)));
      for (int k = k0; k <= k1; ++k) {
        const Vector2 p = a + direction * (static_cast<float>(k) * step);
        const std::vector<Path>* paths = PathsWithExtras(CellAt(p.x, p.y));
        if (!paths || !Platform::PathsOverlapDisc(*paths, p, radius_)) return false;
      }
    }
    return true;
  });
}

bool PolygonAreaProbe::ExactDiscOverlapsWithExtras(Vector2 centre, float radius) const {
  // This test also turns away a radius above the built one, for which the cell's lists would be
  // too short.
  if (!ExactDiscOverlaps(centre, radius)) return false;
  if (extraHoles_.empty()) return true;
  const std::vector<Path>* paths = PathsWithExtras(CellAt(centre.x, centre.y));
  return paths && Platform::PathsOverlapDisc(*paths, centre, radius);
}

int PolygonAreaProbe::CellAt(double x, double y) const {
  // A point on the far border would fall one cell beyond it: with origin 0, cells of 5 and 4
  // columns, x = 20 gives 4, clamped to 3. Points outside the grid land in a border cell as well,
  // so callers have to rule them out where that matters.
  const int cx = std::clamp(static_cast<int>(std::floor((x - originX_) / cellSize_)), 0, columns_ - 1);
  const int cy = std::clamp(static_cast<int>(std::floor((y - originY_) / cellSize_)), 0, rows_ - 1);
  return CellIndex(cx, cy);
}

bool PolygonAreaProbe::Overlaps(Vector2 centre) const {
  if (!InBox(centre) || cells_.empty()) return false;
  return NearOverlap(cells_[static_cast<std::size_t>(CellAt(centre.x, centre.y))], centre);
}

bool PolygonAreaProbe::ExactOverlaps(Vector2 centre) const {
  if (!InBox(centre) || cells_.empty()) return false;
  return ExactInCell(cells_[static_cast<std::size_t>(CellAt(centre.x, centre.y))], centre);
}

bool PolygonAreaProbe::ExactDiscOverlaps(Vector2 centre, float radius) const {
  // The cells list only what is within reach of the built radius, so a larger disc could touch
  // something its cell does not name. Written as a negation, the first test also turns away a
  // radius that is not a number.
  if (cells_.empty() || !(radius >= 0.f) || radius > radius_) return false;
  // Off the grid the disc is farther than the reach from the area's box.
  const double x = centre.x, y = centre.y;
  if (x < originX_ || y < originY_ || x > originX_ + columns_ * cellSize_ || y > originY_ + rows_ * cellSize_)
    return false;
  const Cell& cell = cells_[static_cast<std::size_t>(CellAt(x, y))];
  return !cell.paths.empty() && Platform::PathsOverlapDisc(cell.paths, centre, radius);
}

bool PolygonAreaProbe::ExactInCell(const Cell& cell, Vector2 centre) const {
  return !cell.paths.empty() && Platform::PathsOverlapDisc(cell.paths, centre, radius_);
}

// A clean edge lies wholly in the area, so a disc that comes well within its radius of the edge
// must overlap. The margin is taken off so that rounding cannot decide it; discs nearer the limit
// are left to the full test.
bool PolygonAreaProbe::DeepByCleanEdge(std::int32_t e, Vector2 centre) const {
  const Edge& edge = edges_[static_cast<std::size_t>(e)];
  const double inner = double(radius_) - margin_;
  return edge.clean &&
         SegmentDistanceSquared(centre.x, centre.y, edge.ax, edge.ay, edge.bx, edge.by) <= inner * inner;
}

bool PolygonAreaProbe::NearOverlap(const Cell& cell, Vector2 centre) const {
  if (!InBox(centre)) return false;
  // The edges can only give a quick yes. Finding none near says nothing, since the centre may be
  // far inside the area.
  for (std::int32_t e : cell.edges)
    if (DeepByCleanEdge(e, centre)) return true;
  return ExactInCell(cell, centre);
}

// Finds the stretch of the line that the edge could matter to. For a line along x from (0, 0), r =
// 1 and an edge from (0, -3) to (8, 5), the sides are -3 and 5, s runs from 0.25 to 0.5, t from 2
// to 4, and the span is 1 to 5. When it returns false, span is left untouched.
bool PolygonAreaProbe::EdgeSpan(const Edge& edge, double ax, double ay, double ux, double uy,
                                Span& span) const {
  // u is a unit vector to float precision; the slack covers the rest.
  const double r = (reach_ + margin_) * (1 + 1e-6);
  // The part of the edge within r of the line (by its ends' signed distances to it)...
  const double sideA = ux * (edge.ay - ay) - uy * (edge.ax - ax),
               sideB = ux * (edge.by - ay) - uy * (edge.bx - ax);
  if ((sideA > r && sideB > r) || (sideA < -r && sideB < -r)) return false;
  double s0 = 0.0, s1 = 1.0;
  const double ds = sideB - sideA;
  // An edge parallel to the line keeps its full length; it passed the test above, so it is within
  // r throughout.
  if (ds != 0.0) {
    double lo = (-r - sideA) / ds, hi = (r - sideA) / ds;
    if (lo > hi) std::swap(lo, hi);
    s0 = std::max(s0, lo);
    s1 = std::min(s1, hi);
    if (s0 > s1) return false;
  }
  // ...projected onto the line and widened by r: every point of the line within r of the edge is in it.
  const double tA = ux * (edge.ax - ax) + uy * (edge.ay - ay), tB = ux * (edge.bx - ax) + uy * (edge.by - ay);
  const double t0 = tA + s0 * (tB - tA), t1 = tA + s1 * (tB - tA);
  span = {std::min(t0, t1) - r, std::max(t0, t1) + r};
  return true;
}

PolygonAreaProbe::CellWalk::CellWalk(const PolygonAreaProbe& grid, double ax, double ay, double ux, double uy,
                                     double t0, double t1)
    : grid_(grid), ax_(ax), ay_(ay), ux_(ux), uy_(uy), t_(t0), t1_(t1) {
  // Clip to the grid's box.
  const double maxX = grid.originX_ + grid.columns_ * grid.cellSize_;
  const double maxY = grid.originY_ + grid.rows_ * grid.cellSize_;
  if (grid.cells_.empty() || !ClipLinear(ax, ux, grid.originX_, maxX, t_, t1_) ||
      !ClipLinear(ay, uy, grid.originY_, maxY, t_, t1_)) {
    done_ = true;
    return;
  }
  // The first cell is the one where the clipped line starts, which is not the cell of a when a
  // lies outside the grid.
  const double sx = ax + ux * t_, sy = ay + uy * t_;
  cx_ = std::clamp(static_cast<int>(std::floor((sx - grid.originX_) / grid.cellSize_)), 0, grid.columns_ - 1);
  cy_ = std::clamp(static_cast<int>(std::floor((sy - grid.originY_) / grid.cellSize_)), 0, grid.rows_ - 1);
  stepX_ = ux > 0 ? 1 : (ux < 0 ? -1 : 0);
  stepY_ = uy > 0 ? 1 : (uy < 0 ? -1 : 0);
  tMaxX_ = NextBoundary(cx_, stepX_, grid.originX_, ax, ux);
  tMaxY_ = NextBoundary(cy_, stepY_, grid.originY_, ay, uy);
}

// The t at which the line leaves column or row c. Going up with a = 2, u = 1 and cells of 5 from
// 0, cell 0 ends at (5 - 2) / 1 = 3; going down with a = 7 and u = -0.5, cell 1 ends at (5 - 7) /
// -0.5 = 4. Working from the origin each time keeps rounding from adding up.
double PolygonAreaProbe::CellWalk::NextBoundary(int c, int step, double origin, double a, double u) const {
  if (step == 0) return std::numeric_limits<double>::infinity();
  return (origin + (step > 0 ? c + 1 : c) * grid_.cellSize_ - a) / u;
}

bool PolygonAreaProbe::CellWalk::Next(int& cell, Span& span) {
  if (done_) return false;
  const double exit = std::min({tMaxX_, tMaxY_, t1_});
  cell = grid_.CellIndex(cx_, cy_);
  // Each span starts where the last one ended, so they cover the line without gaps. The maximum
  // keeps a boundary that rounding put slightly behind t_ from giving a backward span.
  span = {t_, std::max(t_, exit)};
  t_ = span.to;
  if (exit >= t1_) {
    done_ = true;
  } else if (tMaxX_ <= tMaxY_) {
    // Through an exact corner the walk steps in x first, and the cell between gets a span of no
    // length.
    cx_ += stepX_;
    done_ = cx_ < 0 || cx_ >= grid_.columns_;
    tMaxX_ = NextBoundary(cx_, stepX_, grid_.originX_, ax_, ux_);
  } else {
    cy_ += stepY_;
    done_ = cy_ < 0 || cy_ >= grid_.rows_;
    tMaxY_ = NextBoundary(cy_, stepY_, grid_.originY_, ay_, uy_);
  }
  return true;
}

std::size_t PolygonAreaProbe::MemoryBytes() const {
  // Counts capacities, since that is what the vectors hold on the heap. The vector objects
  // themselves are already in sizeof(*this) and sizeof(Cell).
  std::size_t bytes = sizeof(*this) + edges_.capacity() * sizeof(Edge) + cells_.capacity() * sizeof(Cell);
  for (const Cell& cell : cells_) {
    bytes += cell.edges.capacity() * sizeof(std::int32_t) + cell.paths.capacity() * sizeof(Path);
    for (const Path& path : cell.paths) bytes += path.capacity() * sizeof(Vector2);
    bytes += cell.cores.capacity() * sizeof(std::int32_t);
  }
  bytes += corePlanes_.capacity() * sizeof(HalfPlane) + cores_.capacity() * sizeof(Core) +
           coreSeen_.capacity() * sizeof(std::uint32_t);
  return bytes;
}

}  // namespace PX
