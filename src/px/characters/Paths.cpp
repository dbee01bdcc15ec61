/*
 * Answers where a character goes next along a list of nodes, where the walk starts and ends, and
 * how long it is. GetNextNode holds the rule for each path type and gives -1 when no node follows;
 * the other queries have to agree with it, so a new path type must be fitted into them as well.
 * BuildNavPath turns the same component into a one-way path through given points.
 */
#include "px/characters/Paths.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/time/Rng.h"
#include "px/core/Resources.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/Cutscene.h"

namespace PX {

namespace {

// Random nodes come from the running engine's generator, so a seeded run replays exactly.
struct PathsFallbackRng {
  Platform::Rng rng{0};
};

Platform::Rng& PathsRng() {
  if (Platform::Engine* engine = Resources::ActiveEngine()) return engine->GetRng();
  return Platform::Runtime::Current().State<PathsFallbackRng>().rng;
}

float PlanarDistance(Vector3 a, Vector3 b) {
  return (Vector2{a.x, a.y} - Vector2{b.x, b.y}).Length();
}

}  // namespace

void Paths::Created() {
  Super::Created();
  // Moves the existing nodes up by one but leaves nodeCommands as it is, so command 0 belongs to
  // this start point and command 1 to the node that was listed first.
  nodes.insert(nodes.begin(), GetObject().GetTransform().Position());
}

int Paths::GetNextNode(int currentNode, int prevNode, bool playerControlled) const {
  const int count = static_cast<int>(nodes.size());
  const int last = count - 1;
  if (count <= 1) return -1;
  if (playerControlled) {
    if (currentNode == 0) return 1;
    return currentNode < last ? currentNode + 1 : -1;
  }
  switch (pathType) {
    case PathType::Loop:
      return currentNode >= last ? 0 : currentNode + 1;
    case PathType::PingPong:
      // Coming from a higher node means walking back: at 2 from 3 the next is 1, and node 0 turns
      // round to 1.
      if (currentNode < prevNode) return currentNode <= 0 ? 1 : currentNode - 1;
      return currentNode < last ? currentNode + 1 : currentNode - 1;
    case PathType::ReverseOnly:
      return currentNode - 1;
    case PathType::ForwardOnly:
      return currentNode < last ? currentNode + 1 : -1;
    case PathType::IsRandom: {
      // One draw over the other nodes, so the result never equals the current one.
      int pick = PathsRng().Range(0, count - 1);
      // With 4 nodes and currentNode 2, picks 0 and 1 stand and pick 2 becomes 3.
      return pick >= currentNode ? pick + 1 : pick;
    }
  }
  return -1;
}

bool Paths::WillStopAtNextNode(int currentNode) const {
  // Asks as if walking forwards. On a random path the question itself takes a draw, so an added
  // call shifts the later ones.
  return GetNextNode(currentNode, currentNode - 1, false) == -1;
}

bool Paths::Ends() const {
  if (nodes.size() <= 1) return true;
  return pathType == PathType::ForwardOnly || pathType == PathType::ReverseOnly;
}

int Paths::FirstNode() const {
  return pathType == PathType::ReverseOnly ? std::max(static_cast<int>(nodes.size()) - 1, 0) : 0;
}

int Paths::FinalNode() const {
  return pathType == PathType::ReverseOnly ? 0 : std::max(static_cast<int>(nodes.size()) - 1, 0);
}

int Paths::NodeBeforeFinal() const {
  if (nodes.size() <= 1) return 0;
  return pathType == PathType::ReverseOnly ? 1 : static_cast<int>(nodes.size()) - 2;
}

void Paths::BuildNavPath(const std::vector<Vector3>& points) {
  affectY = false;
  nodePause = 0.f;
  pathType = PathType::ForwardOnly;
  nodeCommands.clear();
  const Vector3 start = GetObject().GetTransform().Position();
  // The list is emptied before points is read, so points must not be this path's own nodes.
  nodes.clear();
  nodes.push_back(start);
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i == 0 && PlanarDistance(points[i], start) < 0.001f) continue;
    nodes.push_back(points[i]);
  }
}

float Paths::GetLengthToNode(int n) const {
  float length = 0.f;
  for (int i = 1; i <= n && i < static_cast<int>(nodes.size()); ++i)
    length += (nodes[i] - nodes[i - 1]).Length();
  return length;
}

float Paths::GetTotalLength() const {
  return GetLengthToNode(static_cast<int>(nodes.size()) - 1);
}

const NodeCommand* Paths::CommandAt(int n) const {
  // The pointer returned below leads into nodeCommands, so it holds only until that vector
  // changes.
  if (n < 0 || n >= static_cast<int>(nodeCommands.size())) return nullptr;
  const NodeCommand& command = nodeCommands[static_cast<std::size_t>(n)];
  return command.HasCommand() ? &command : nullptr;
}

void Paths::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, nodes, nodeCommands, commandSource, pathType, pathSpeed, teleportToStart, affectY, nodePause);
}

}  // namespace PX
