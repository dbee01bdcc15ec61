/*
 * Makes an NPC start or stop following a character. AssignValues settles the NPC and the target,
 * then Run passes the request to the NPC and returns 0 in each case, so the action itself does not
 * wait. The following that results is carried on by the NPC, not here.
 */
#include "px/scripting/actions/ActionCharFollow.h"

#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/actions/CharTarget.h"

namespace PX {

// followType keeps its default, StartFollowing, and faceWhenIdle and randomDirection stay false
// unless set on the returned action.
std::unique_ptr<ActionCharFollow> ActionCharFollow::CreateNew_Start(NPC* npc, Char* target, float frequency,
                                                                    float distance, float distanceMax) {
  auto action = std::make_unique<ActionCharFollow>();
  action->npcToMove = npc;
  action->charToFollow = target;
  action->updateFrequency = frequency;
  action->followDistance = distance;
  action->followDistanceMax = distanceMax;
  return action;
}

std::unique_ptr<ActionCharFollow> ActionCharFollow::CreateNew_Stop(NPC* npc) {
  auto action = std::make_unique<ActionCharFollow>();
  action->npcToMove = npc;
  action->followType = FollowType::StopFollowing;
  return action;
}

void ActionCharFollow::AssignValues(Parameters parameters) {
  runtimeNPC_ = npcToMove;
  if (CheckParameterType(parameters, npcToMoveParameterID, {ParameterType::SceneObject}, "npcToMove"))
    runtimeNPC_ =
        ParameterBinding::AssignFile<NPC>(parameters, npcToMoveParameterID, npcToMoveID, npcToMove.Get());
  // The current player wins over charToFollow and its parameter; the early return keeps the lines
  // below from overwriting it.
  if (followPlayer) {
    runtimeTarget_ = KickStarter::player();
    return;
  }
  runtimeTarget_ = charToFollow;
  if (CheckParameterType(parameters, charToFollowParameterID, {ParameterType::SceneObject}, "charToFollow"))
    runtimeTarget_ = ParameterBinding::AssignFile<Char>(parameters, charToFollowParameterID, charToFollowID,
                                                        charToFollow.Get());
}

float ActionCharFollow::Run() {
  NPC* npc = runtimeNPC_.Get();
  // Checked before the target comparison, so two null pointers cannot pass for an NPC that follows
  // itself.
  if (!npc) {
    LogError("Cannot change who an NPC follows - no NPC is set, or it no longer exists.");
    return 0.f;
  }
  if (followType == FollowType::StopFollowing) {
    npc->FollowStop();
    return 0.f;
  }
  Char* target = runtimeTarget_.Get();
  // The same character can arrive by both fields, for instance through two parameters bound to one
  // object.
  if (target == npc) {
    LogWarning("NPC " + npc->Name() + " cannot follow itself.");
    npc->StopFollowing();
    return 0.f;
  }
  npc->FollowAssign(target, followPlayer, updateFrequency, followDistance, followDistanceMax, faceWhenIdle,
                    randomDirection);
  return 0.f;
}

// Links are reported only for what Run will use: a stop action, or one that follows the player,
// leaves charToFollow out even if it is set.
void ActionCharFollow::CollectDataLinks(ActionDataLinks& links) const {
  CollectObjectLink(links, npcToMove, npcToMoveParameterID, npcToMoveID, "npcToMoveID");
  if (followType == FollowType::StartFollowing && !followPlayer)
    CollectObjectLink(links, charToFollow, charToFollowParameterID, charToFollowID, "charToFollowID");
}

void ActionCharFollow::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, npcToMove, npcToMoveID, npcToMoveParameterID, followType, followPlayer, charToFollow,
            charToFollowID, charToFollowParameterID, updateFrequency, followDistance, followDistanceMax,
            faceWhenIdle, randomDirection);
}

}  // namespace PX
