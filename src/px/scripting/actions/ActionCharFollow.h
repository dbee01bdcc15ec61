#pragma once
// "Character: NPC follow": makes a non-player character follow another character or the player (walking
// when farther than followDistance, running beyond followDistanceMax), or stop following.

#include <memory>

#include "platform/world/EnumInfo.h"
#include "px/characters/NPC.h"
#include "px/scripting/Action.h"

namespace PX {

enum class FollowType { StartFollowing = 0, StopFollowing = 1 };
PX_ENUM_NAMES(FollowType, StartFollowing, StopFollowing)

class ActionCharFollow : public Action {
  PX_ACTION(ActionCharFollow, Action)

  Ref<NPC> npcToMove;
  int npcToMoveID = 0;
  int npcToMoveParameterID = -1;
  FollowType followType = FollowType::StartFollowing;
  bool followPlayer = false;  // follow the current player instead of charToFollow
  Ref<Char> charToFollow;
  int charToFollowID = 0;
  int charToFollowParameterID = -1;
  float updateFrequency = 2.f;  // seconds between looks at where the target is
  float followDistance = 1.f;
  float followDistanceMax = 15.f;
  bool faceWhenIdle = false;
  bool randomDirection = false;

  ActionCharFollow() { DescribeKind("ActionCharFollow"); }
  static std::unique_ptr<ActionCharFollow> CreateNew_Start(NPC* npc, Char* target, float frequency = 2.f,
                                                           float distance = 1.f, float distanceMax = 15.f);
  static std::unique_ptr<ActionCharFollow> CreateNew_Stop(NPC* npc);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override;

 private:
  Ref<NPC> runtimeNPC_;
  Ref<Char> runtimeTarget_;
};

}  // namespace PX
