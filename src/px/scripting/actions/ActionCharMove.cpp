/*
 * Starts a character along a path, or takes it off one, and can hold the list until the walk ends.
 * AssignValues fixes the character and path, and the first Run calls Start and sets isRunning if
 * there is a walk to wait for. Later Runs compare the character's current path with the one it was
 * given and finish when they differ. Skip goes straight to the end state where the path has one.
 */
#include "px/scripting/actions/ActionCharMove.h"

namespace PX {

std::unique_ptr<ActionCharMove> ActionCharMove::CreateNew(Char* character, Paths* path, bool teleportToStart,
                                                          bool waitUntilFinish) {
  auto action = std::make_unique<ActionCharMove>();
  action->target.charToMove = character;
  action->movePath = path;
  action->doTeleport = teleportToStart;
  action->willWait = waitUntilFinish;
  return action;
}

std::unique_ptr<ActionCharMove> ActionCharMove::CreateNew_Stop(Char* character) {
  auto action = std::make_unique<ActionCharMove>();
  action->target.charToMove = character;
  action->stopMoving = true;
  return action;
}

void ActionCharMove::AssignValues(Parameters parameters) {
  runtimeChar_ = target.Resolve(*this, parameters);
  runtimePath_ = movePath;
  if (CheckParameterType(parameters, movePathParameterID, {ParameterType::SceneObject}, "movePath"))
    runtimePath_ =
        ParameterBinding::AssignFile<Paths>(parameters, movePathParameterID, movePathID, movePath.Get());
}

bool ActionCharMove::Start(Char& character, Paths& path) {
  // The first node is used as an index below, so an empty path has to be turned away before that.
  if (path.nodes.empty()) {
    LogWarning("Cannot move " + character.Name() + " along path '" + path.Name() + "' - it has no nodes.");
    return false;
  }
  const int first = path.FirstNode();
  if (!doTeleport) {
    character.SetPath(&path, path.pathSpeed, first, first);
    return true;
  }
  // Already on the first node: the walk starts towards the next one.
  character.Teleport(path.nodes[static_cast<std::size_t>(first)]);
  // A negative result means there is no node to walk to after the first, so the teleport was the
  // whole move. It still counts as started.
  const int next = path.GetNextNode(first, first, false);
  if (next < 0) {
    character.EndPath();
    return true;
  }
  const Vector3 from = path.nodes[static_cast<std::size_t>(first)];
  const Vector3 to = path.nodes[static_cast<std::size_t>(next)];
  character.SetLookDirection({to.x - from.x, 0.f, to.y - from.y}, true);
  character.SetPath(&path, path.pathSpeed, next, first);
  return true;
}

float ActionCharMove::Run() {
  Char* character = runtimeChar_.Get();
  if (!isRunning) {
    if (!character) {
      LogError("Cannot move a character - no character is set, or it no longer exists.");
      return 0.f;
    }
    if (stopMoving) {
      character->EndPath();
      return 0.f;
    }
    Paths* path = runtimePath_.Get();
    if (!path) {
      LogError("Cannot move " + character->Name() + " - no path is set, or it no longer exists.");
      return 0.f;
    }
    // Waiting needs all three: a walk that started, willWait, and a path that ends. Without the
    // last, the wait could go on for ever.
    if (!Start(*character, *path) || !willWait || !path->Ends()) return 0.f;
    isRunning = true;
    return defaultPauseTime;
  }
  // A character that is gone, or that has been given another path meanwhile, ends the wait as
  // well, so the list is not held up.
  if (character && runtimePath_ && character->GetPath() == runtimePath_.Get()) return defaultPauseTime;
  isRunning = false;
  return 0.f;
}

void ActionCharMove::Skip() {
  isRunning = false;
  Char* character = runtimeChar_.Get();
  if (!character) return;
  if (stopMoving) {
    character->Halt(false);
    character->EndPath();
    return;
  }
  Paths* path = runtimePath_.Get();
  if (!path || path->nodes.empty()) return;
  if (!path->Ends()) {
    // An endless walk cannot be skipped to its end: it is started as it would have been.
    Start(*character, *path);
    return;
  }
  const Vector3 last = path->nodes[static_cast<std::size_t>(path->FinalNode())];
  // Must be read before the teleport: on a one-node path it is the character's present position,
  // which would otherwise already be the last node.
  const Vector3 before = path->nodes.size() > 1
                             ? path->nodes[static_cast<std::size_t>(path->NodeBeforeFinal())]
                             : character->GetObject().GetTransform().Position();
  character->EndPath();
  character->Halt(false);
  character->Teleport(last);
  // With last at (3, 4) and before at (3, 0) the look direction is (0, 0, 4), up on screen. Equal
  // points give no direction, so the facing is left alone.
  if (last.x != before.x || last.y != before.y)
    character->SetLookDirection({last.x - before.x, 0.f, last.y - before.y}, true);
}

void ActionCharMove::CollectDataLinks(ActionDataLinks& links) const {
  target.CollectDataLinks(links);
  if (!stopMoving) CollectObjectLink(links, movePath, movePathParameterID, movePathID, "movePathID");
}

void ActionCharMove::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  PX_FIELDS(v, movePath, movePathID, movePathParameterID, stopMoving, doTeleport);
}

}  // namespace PX
