#pragma once
// A character the player does not control. It can follow another character (or the player), walking
// when farther than followDistance and running beyond followDistanceMax, and it can step out of the
// player's way when the player comes closer than minPlayerDistance.

#include <string>

#include "platform/app/StateHasher.h"
#include "px/characters/Char.h"

namespace PX {

class Player;

class NPC : public Char {
  PX_TYPE(NPC, Char)

 public:
  // Stepping aside: when the player comes nearer than minPlayerDistance, the NPC walks that far away from
  // it, or else to one side or the other, wherever the walkable area lets it walk straight.
  bool moveOutOfPlayersWay = false;
  float minPlayerDistance = 1.f;
  bool isEvadingPlayer = false;  // walking out of the player's way (not designers' data)

  // Following: who, how often it looks where they are, and how close it keeps.
  Ref<Char> followTarget;
  bool followTargetIsPlayer = false;
  float followFrequency = 0.f;  // seconds
  float followUpdateTimer = 0.f;
  float followDistance = 0.f;
  float followDistanceMax = 0.f;
  bool followFaceWhenIdle = false;
  bool followRandomDirection = false;  // go to a reachable point near the target, not the target itself

  // The layers it is put on when turned on and off.
  std::string LayerOn = "Default";
  std::string LayerOff = "Ignore Raycast";

  // Starts following (the player when targetIsPlayer); each number must be above zero and a target given,
  // otherwise it says why and stops following.
  void FollowAssign(Char* target, bool targetIsPlayer, float frequency, float distance, float distanceMax,
                    bool faceWhenIdle = false, bool randomDirection = false);
  // Forgets whom it follows; a walk already under way goes on.
  void StopFollowing();
  // Stops following and stops where it stands.
  void FollowStop();
  Char* GetFollowTarget() const;
  bool IsFollowing() const { return following_; }

  // Puts the NPC on LayerOn or LayerOff.
  void TurnOn();
  void TurnOff();

  // Takes the NPC out of sight and out of the way, as a stand-in for the player does when that player
  // takes its place: it stops following and walking where it stands and is moved kHiddenDrop units down
  // the scene, far beyond any camera and walkable area, with everything on its object. With a player
  // given, only when the NPC stands where that player stands (within the arrival threshold); with none,
  // always. Teleporting it (a script, a loaded save) brings it back.
  void HideFromView(const Player* player);
  static constexpr float kHiddenDrop = 10000.f;

  void _Update() override;
  void VisitFields(FieldVisitor& v) override;
  // What it follows and how far its following and stepping aside have got, for the state hash.
  void HashFollowState(Platform::StateHasher& h) const;

 private:
  void StepAsideUpdate();
  void FollowTick();
  // Looks where the target is and walks (or runs) towards it when it is too far.
  void FollowUpdate();
  void FaceFollowTarget();
  void SetLayer(const std::string& layer);

  bool following_ = false;
  bool followChecked_ = false;  // a follow target written by the designers is checked on the first frame
  float evadeRetryTimer_ = 0.f;
};

}  // namespace PX
