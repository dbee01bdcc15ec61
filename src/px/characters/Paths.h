#pragma once
// A list of points a character walks along. Node 0 is the path object's own position (set when it is
// created); designers write the nodes after it. Characters also rebuild their own path for the result of
// every pathfinding query.

#include <vector>

#include "px/characters/NodeCommand.h"
#include "px/characters/PathSpeed.h"
#include "px/characters/PathType.h"
#include "px/scripting/ActionListSource.h"

namespace PX {

class Paths : public Component {
  PX_TYPE(Paths, Component)

  std::vector<Vector3> nodes;
  std::vector<NodeCommand> nodeCommands;  // one per node; missing ones do nothing
  ActionListSource commandSource = ActionListSource::InScene;
  PathType pathType = PathType::ForwardOnly;
  PathSpeed pathSpeed = PathSpeed::Walk;
  bool teleportToStart = false;
  bool affectY = false;
  float nodePause = 0.f;  // seconds at each node

  // The node after currentNode, having come from prevNode; -1 when the path ends there.
  int GetNextNode(int currentNode, int prevNode, bool playerControlled) const;
  bool WillStopAtNextNode(int currentNode) const;
  // Makes this the path through the points from the object's position (a pathfinding result).
  void BuildNavPath(const std::vector<Vector3>& points);
  // The length walked from node 0 to node n, and to the last node.
  float GetLengthToNode(int n) const;
  float GetTotalLength() const;
  Vector3 Destination() const { return nodes.empty() ? Vector3{} : nodes.back(); }
  // Whether a character sent along the path gets to an end: looping, ping-pong and random paths of two
  // or more nodes go on for ever.
  bool Ends() const;
  // The node a walk along the path starts from and the node it ends on (the last, or node 0 walking in
  // reverse), and the one walked from just before that end.
  int FirstNode() const;
  int FinalNode() const;
  int NodeBeforeFinal() const;
  // The command of node n, or null when it has none.
  const NodeCommand* CommandAt(int n) const;

  void VisitFields(FieldVisitor& v) override;
  void Created() override;
};

}  // namespace PX
