// Non-player characters following a target and stepping out of the player's way, on a floor 20 x 4 round
// the origin with a pillar hole at (3, 0).
#include "px/characters/NPC.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/base/Log.h"
#include "platform/world/World.h"
#include "px/characters/Paths.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHashParts.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// Distance on the screen's plane; z is left out.
float Distance(Vector3 a, Vector3 b) {
  return (Vector2{a.x, a.y} - Vector2{b.x, b.y}).Length();
}

// Each test calls Start itself instead of relying on a constructor, because extra NPC fields must
// be in the scene text before the game loads it. Until then player and butler are null.
class NPCTest : public ::testing::Test {
 protected:
  // The fields are spliced in right after the NPC's type, so a text that is not empty must begin
  // with a comma. The second path of the floor's polygon cuts the pillar hole, and the scene
  // settings point at the floor by its id, 20. The players entry makes Hero the default player,
  // which KickStarter::player() then returns.
  void Start(const std::string& npcFields = "") {
    game.files["managers/SettingsManager.json"] =
        R"({"movementMethod": "PointAndClick", "players": [{"ID": 0, "playerObject": "Hero", "isDefault": true}]})";
    game.files["scenes/Study.json"] = R"({"objects": [
        {"template": "GameEngine", "override": {"components": {"SceneSettings": {"navMesh": {"$ref": 20}}}}},
        {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
        {"id": 20, "name": "Floor", "layer": "NavMesh", "components": [
          {"type": "PolygonCollider2D", "isTrigger": true,
           "paths": [[[-10, -2], [10, -2], [10, 2], [-10, 2]], [[2.5, -0.5], [3.5, -0.5], [3.5, 0.5], [2.5, 0.5]]]},
          {"type": "NavigationMesh", "characterEvasion": "None"}]},
        {"name": "Hero", "components": [{"type": "Player"}, {"type": "Paths"}]},
        {"name": "Butler", "position": [1, 0, 0],
         "components": [{"type": "NPC")" +
                                      npcFields + R"(}, {"type": "Paths"}]}]})";
    game.Start();
    player = KickStarter::player();
    butler = game.GetEngine().GetWorld().FindObject("Butler")->GetComponent<NPC>();
  }
  Vector3 PlayerAt() const { return player->GetObject().GetTransform().Position(); }
  Vector3 ButlerAt() const { return butler->GetObject().GetTransform().Position(); }
  void PutPlayer(Vector3 at) { player->Teleport(at); }

  PX::Test::GameFixture game;
  Player* player = nullptr;
  NPC* butler = nullptr;
};

TEST_F(NPCTest, FollowsWalkingThenRunningAndStopsWithinItsDistanceFacingTheTarget) {
  Start();
  // A null target with the flag true means the player. The numbers are the update interval in
  // seconds, the distance to stop within and the distance beyond which it runs; the last flag
  // makes it face the target when idle.
  butler->FollowAssign(nullptr, true, 0.5f, 1.f, 4.f, true);
  PutPlayer({-4, 0, 0});  // 5 away: beyond the far distance
  game.RunFrames(2);
  ASSERT_TRUE(butler->IsPathfinding());
  EXPECT_TRUE(butler->isRunning);
  int frames = 0;
  while (butler->IsPathfinding() && frames < 600) {
    game.RunFrames(1);
    ++frames;
  }
  EXPECT_LT(Distance(ButlerAt(), PlayerAt()), 1.f) << "it stops once within the follow distance";
  EXPECT_GT(Distance(ButlerAt(), PlayerAt()), 0.5f) << "and not on top of the target";
  game.RunFrames(30);
  EXPECT_NEAR(butler->FacingAngle(), 270.f, 5.f) << "idle, it faces the player on its left";

  // 2 away lies between the stopping distance of 1 and the far distance of 4. The 40 frames, about
  // 0.67 s, outlast the 0.5 s interval, so the follower has looked at the new distance.
  PutPlayer({ButlerAt().x + 2.f, 0, 0});  // within the far distance: it walks
  game.RunFrames(40);
  EXPECT_TRUE(butler->IsPathfinding());
  EXPECT_FALSE(butler->isRunning);
}

TEST_F(NPCTest, ARemovedTargetOrAStopEndsTheFollowing) {
  Start();
  PutPlayer({8, 1, 0});
  butler->FollowAssign(player, false, 0.5f, 1.f, 10.f);
  game.RunFrames(2);
  ASSERT_TRUE(butler->IsPathfinding());
  butler->FollowStop();
  EXPECT_FALSE(butler->IsFollowing());
  EXPECT_FALSE(butler->IsPathfinding());
  // A second is two follow intervals, time enough for a follow that was still alive to start a new
  // walk.
  game.RunFrames(60);
  EXPECT_FALSE(butler->IsPathfinding()) << "it does not take up the chase again";

  // A second butler to follow, removed while followed.
  NPC* valet = game.GetEngine().GetWorld().CreateObject("Valet").AddComponent<NPC>();
  // The valet has no Paths component; it is only a target and never has to walk.
  valet->Teleport({8, -1, 0});
  butler->FollowAssign(valet, false, 0.5f, 1.f, 10.f);
  game.RunFrames(2);
  ASSERT_TRUE(butler->IsPathfinding());
  // The follower is not told of the removal. It has to find its target gone in its own update, and
  // then end the walk as well as the following.
  game.GetEngine().GetWorld().Destroy(valet->GetObject());
  game.RunFrames(2);
  EXPECT_FALSE(butler->IsFollowing());
  EXPECT_FALSE(butler->IsPathfinding());
}

TEST_F(NPCTest, FollowingNeedsATargetAndPositiveNumbers) {
  Start();
  struct Case {
    bool hasTarget;
    float frequency, distance, distanceMax;
    const char* message;
  };
  // Each row spoils one argument and leaves the others valid. A distance of -1 brings the same
  // message as zero would, so anything not above zero is refused.
  const Case cases[] = {
      {false, 1, 1, 5, "NPC Butler cannot follow because no target was set."},
      {true, 0, 1, 5, "NPC Butler cannot follow because frequency was zero."},
      {true, 1, -1, 5, "NPC Butler cannot follow because distance was zero."},
      {true, 1, 1, 0, "NPC Butler cannot follow because max distance was zero."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Every case begins with a valid follow, so that the refused call can be seen to end it.
    butler->FollowAssign(player, false, 1, 1, 5);
    ASSERT_TRUE(butler->IsFollowing());
    LogCapture log;
    butler->FollowAssign(c.hasTarget ? player : nullptr, false, c.frequency, c.distance, c.distanceMax);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.message)) << log.Joined();
    EXPECT_FALSE(butler->IsFollowing()) << "a bad follow stops the old one";
  }
}

TEST_F(NPCTest, FollowingWrittenInTheDataStartsOnItsOwn) {
  Start(
      R"(, "followTargetIsPlayer": true, "followFrequency": 0.5, "followDistance": 1, "followDistanceMax": 9)");
  // From 1 to -6 is 7: more than the follow distance of 1, so it sets off without FollowAssign
  // being called.
  PutPlayer({-6, 0, 0});
  game.RunFrames(2);
  EXPECT_TRUE(butler->IsFollowing());
  EXPECT_TRUE(butler->IsPathfinding());
}

// The player comes up beside the butler; where it steps depends on which ways are open.
TEST_F(NPCTest, StepsAsideAwayFromThePlayerElseToASide) {
  struct Case {
    const char* name;
    Vector3 butler, player;
    Vector3 expected;  // where it goes; the butler's own place when it cannot go anywhere
  };
  // The step is 1 long, straight away from the player. First row: from 0 to 1. Second: 1.8 + 1 =
  // 2.8 is in the pillar, which spans 2.5 to 3.5, so it goes up to y 1. Third: 10.6 is past the
  // floor's edge at 10 and up would be 2.6, past 2, so it goes down to 0.6.
  const Case cases[] = {
      {"away", {0, 0, 0}, {-0.8f, 0, 0}, {1, 0, 0}},
      {"away is the pillar: the first side", {1.8f, 0, 0}, {1.0f, 0, 0}, {1.8f, 1, 0}},
      {"away and one side off the floor: the other side", {9.6f, 1.6f, 0}, {8.8f, 1.6f, 0}, {9.6f, 0.6f, 0}},
  };
  Start(R"(, "moveOutOfPlayersWay": true, "minPlayerDistance": 1)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Parks the player far off before placing the butler, so the last case's player does not set
    // it stepping aside before the new positions are in place.
    PutPlayer({-9, -1.5f, 0});
    butler->Teleport(c.butler);
    game.RunFrames(1);
    ASSERT_FALSE(butler->IsPathfinding()) << "the player far off, it stands";
    PutPlayer(c.player);
    game.RunFrames(1);
    ASSERT_TRUE(butler->IsPathfinding());
    EXPECT_TRUE(butler->isEvadingPlayer);
    EXPECT_LT(Distance(butler->GetPath()->Destination(), c.expected), 1e-3f);
    game.RunFrames(120);
    EXPECT_FALSE(butler->IsPathfinding());
    EXPECT_FALSE(butler->isEvadingPlayer) << "evading ends with the walk";
    // A side step ends about 1.28 from the player (0.8 across, 1 along), which leaves room for
    // stopping short within the walk's threshold.
    EXPECT_GE(Distance(ButlerAt(), PlayerAt()), 1.f);
  }
}

TEST_F(NPCTest, WithNowhereToStepItTriesAgainASecondLater) {
  Start(R"(, "moveOutOfPlayersWay": true, "minPlayerDistance": 1)");
  // In the floor's corner, the player below-left: away, and both sides, leave the floor.
  butler->Teleport({9.6f, 1.6f, 0});
  // Away is up and right, to about (10.3, 2.3); the sides are about (8.9, 2.3) and (10.3, 0.9).
  // Each is past x 10 or y 2, so no step is possible.
  PutPlayer({9.2f, 1.2f, 0});
  game.RunFrames(5);
  EXPECT_FALSE(butler->IsPathfinding());
  PutPlayer({9.6f, 1.0f, 0});  // now below it: away is off the floor, but left is open
  // The failed try came within the first 5 frames. 35 frames in all are under a second, so the
  // open way is not used yet; the next 40 bring it to 75, past the second.
  game.RunFrames(30);
  EXPECT_FALSE(butler->IsPathfinding()) << "it waits out the second";
  game.RunFrames(40);
  EXPECT_TRUE(butler->IsPathfinding());
}

TEST_F(NPCTest, TurningOnAndOffMovesItBetweenItsLayers) {
  Start(R"(, "LayerOff": "Hidden")");
  butler->TurnOff();
  EXPECT_EQ(butler->GetObject().LayerName(), "Hidden");
  butler->TurnOn();
  EXPECT_EQ(butler->GetObject().LayerName(), "Default");
}

// A stand-in the player has taken the place of drops out of sight, far below the scene, and stops
// following, walking and stepping aside; one standing elsewhere is not in that player's way.
TEST_F(NPCTest, HidingFromViewDropsAStandInAtThePlayersPlaceOutOfSight) {
  Start(R"(, "moveOutOfPlayersWay": true)");
  struct Case {
    const char* name;
    bool namesThePlayer;
    Vector3 playerAt;
    bool hides;
  };
  // The first player is about 0.22 from the butler's spot, near enough to count as standing in its
  // place; the second is 7 away. With no player named, the place is not compared and the butler
  // hides.
  const Case cases[] = {
      {"the player on its spot", true, {1.2f, 0.1f, 0}, true},
      {"the player elsewhere", true, {-6, 0, 0}, false},
      {"no player named", false, {-6, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings the butler back from where an earlier case may have dropped it. No frame runs between
    // here and HideFromView, so the positions compared below are exact.
    butler->Teleport({1, 0, 0});
    PutPlayer(c.playerAt);
    butler->FollowAssign(nullptr, true, 0.5f, 1.f, 4.f);
    butler->MoveToPoint({6, 1, 0}, false);
    ASSERT_TRUE(butler->IsPathfinding());
    butler->HideFromView(c.namesThePlayer ? player : nullptr);
    if (!c.hides) {
      EXPECT_EQ(ButlerAt(), (Vector3{1, 0, 0}));
      EXPECT_TRUE(butler->IsFollowing());
      EXPECT_TRUE(butler->IsPathfinding());
      continue;
    }
    // Only the height changes: x and z stay, y goes down by kHiddenDrop.
    EXPECT_EQ(ButlerAt(), (Vector3{1, -NPC::kHiddenDrop, 0}));
    EXPECT_FALSE(butler->IsFollowing());
    EXPECT_EQ(butler->GetPath(), nullptr);
    EXPECT_EQ(butler->charState, CharState::Idle) << "no slowing down";
    // 90 frames are 1.5 s, three follow intervals and more than the second between tries at
    // stepping aside, so whichever of these was still active would have had its chance to move it.
    game.RunFrames(90);
    EXPECT_EQ(ButlerAt(), (Vector3{1, -NPC::kHiddenDrop, 0})) << "it stays out of sight";
  }
}

// Two runs that differ only in whom an NPC follows differ in their state hash.
TEST_F(NPCTest, TheStateHashSeesWhatItFollows) {
  Start();
  // Registered before the first hash is taken, so all three hashes are made of the same parts. No
  // frame runs between them, which leaves the following as the sole difference.
  RegisterStateHashParts(game.GetEngine());
  const std::uint64_t alone = game.GetEngine().StateHash();
  butler->FollowAssign(nullptr, true, 0.5f, 1.f, 4.f);
  EXPECT_NE(game.GetEngine().StateHash(), alone);
  butler->StopFollowing();
  EXPECT_EQ(game.GetEngine().StateHash(), alone) << "as it was";
}

}  // namespace
}  // namespace PX
