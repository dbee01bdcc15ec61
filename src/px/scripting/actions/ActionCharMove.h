#pragma once
// "Character: Move along path": sends a character along a designer's path (optionally teleporting it to
// the path's start first), or stops it where it is. The list can wait for the walk, but only on a path that
// ends: a looping, ping-pong or random path goes on for ever, so the list goes on at once. Skipping puts the
// character on the path's last node facing the way it last walked.

#include <memory>

#include "px/characters/Paths.h"
#include "px/scripting/Action.h"
#include "px/scripting/actions/CharTarget.h"

namespace PX {

class ActionCharMove : public Action {
  PX_ACTION(ActionCharMove, Action)

  CharTarget target;
  Ref<Paths> movePath;
  int movePathID = 0;
  int movePathParameterID = -1;
  bool stopMoving = false;  // stop where it stands instead (the path is not used)
  bool doTeleport = false;  // start on the path's first node instead of walking to it

  ActionCharMove() { DescribeKind("ActionCharMove"); }
  static std::unique_ptr<ActionCharMove> CreateNew(Char* character, Paths* path, bool teleportToStart = false,
                                                   bool waitUntilFinish = true);
  static std::unique_ptr<ActionCharMove> CreateNew_Stop(Char* character);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void Skip() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override;

 private:
  // Sets the path going; false when there is nothing to do.
  bool Start(Char& character, Paths& path);

  Ref<Char> runtimeChar_;
  Ref<Paths> runtimePath_;
};

}  // namespace PX
