// The Character kinds, "Object: Teleport" and "Player: Constrain": each run, and skipped, on characters
// walking a plane with no walkable area; and what they report when their targets are missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "px/characters/Marker.h"
#include "px/characters/NPC.h"
#include "px/characters/Paths.h"
#include "px/characters/Player.h"
#include "px/interaction/PlayerInput.h"
#include "px/scripting/actions/ActionCharFace.h"
#include "px/scripting/actions/ActionCharFaceDirection.h"
#include "px/scripting/actions/ActionCharFollow.h"
#include "px/scripting/actions/ActionCharMove.h"
#include "px/scripting/actions/ActionCharPathFind.h"
#include "px/scripting/actions/ActionCharRename.h"
#include "px/scripting/actions/ActionPlayerLock.h"
#include "px/scripting/actions/ActionTeleport.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Test::ListWorld;
using Test::Steps;

// Leaves out z, since characters keep their own depth while routes and markers lie at another.
float Distance(Vector3 a, Vector3 b) {
  return (Vector2{a.x, a.y} - Vector2{b.x, b.y}).Length();
}

// Sets up a player and a butler in a ListWorld. Tests build actions, run them through Play and
// then read the butler's state or the journal, where world.Note leaves a label once the list gets
// that far.
class CharacterKindsTest : public ::testing::Test {
 protected:
  CharacterKindsTest() {
    // Each path first: a character takes the Paths on its object as its own when it is made.
    Object& hero = world.engine.GetWorld().CreateObject("Hero");
    hero.AddComponent<Paths>();
    player = hero.AddComponent<Player>();
    Object& butlerObject = world.engine.GetWorld().CreateObject("Butler");
    // A depth of 2, unlike the 0 of routes and markers, shows whether a move keeps the character's
    // own depth.
    butlerObject.GetTransform().SetPosition({0, 0, 2});
    butlerObject.AddComponent<Paths>();
    butler = butlerObject.AddComponent<NPC>();
    butler->turnSpeed = 7.f;
  }
  // A designer's path from (1, 0) through (3, 0) to (3, 2).
  Paths* AddRoute(PathType type) {
    // Node 0 is the object's own position; the two nodes added below are 1 and 2.
    Object& object = world.engine.GetWorld().CreateObject("Route");
    object.GetTransform().SetPosition({1, 0, 0});
    Paths* route = object.AddComponent<Paths>();
    route->nodes.push_back({3, 0, 0});
    route->nodes.push_back({3, 2, 0});
    route->pathType = type;
    return route;
  }
  // The angle turns anticlockwise about z, while a character's facing runs clockwise from up. A
  // marker at 90 degrees therefore means a facing of 270, left, and one at -90 means 90, right.
  Marker* AddMarker(Vector3 at, float degrees) {
    Object& object = world.engine.GetWorld().CreateObject("Spot");
    object.GetTransform().SetPosition(at);
    object.GetTransform().SetEulerAngles({0, 0, degrees});
    return object.AddComponent<Marker>();
  }
  // Starts or skips a new list and runs a single frame. A note placed after an action that waits
  // is still missing when this returns, which is how the tests see the waiting.
  Cutscene& Play(Action::Actions actions, bool skip = false) {
    Cutscene& list = world.AddList("Script", std::move(actions));
    if (skip)
      list.Skip();
    else
      list.Interact();
    world.RunFrames(1);
    return list;
  }
  // The journal is not emptied by Play, so a test that uses a label again has to clear it first.
  bool Noted(const std::string& label) const {
    return std::find(world.journal.begin(), world.journal.end(), label) != world.journal.end();
  }
  Vector3 ButlerAt() const { return butler->GetObject().GetTransform().Position(); }

  ListWorld world;
  // Both point to components owned by objects in the world and are good for as long as those
  // objects live.
  Player* player = nullptr;
  NPC* butler = nullptr;
};

TEST_F(CharacterKindsTest, MoveAlongPathWaitsOnlyOnPathsThatEnd) {
  struct Case {
    PathType type;
    bool waits;
    Vector3 end;  // where a skip puts it
  };
  // A forward walk ends on the last node and a reverse walk on node 0. Loop and PingPong have no
  // end, so the list does not wait for them and no end point is checked.
  const Case cases[] = {
      {PathType::ForwardOnly, true, {3, 2, 0}},
      {PathType::ReverseOnly, true, {1, 0, 0}},
      {PathType::Loop, false, {}},
      {PathType::PingPong, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Platform::EnumName(c.type));
    world.journal.clear();
    Paths* route = AddRoute(c.type);
    Play(Steps(ActionCharMove::CreateNew(butler, route), world.Note("after")));
    EXPECT_EQ(butler->GetPath(), route);
    EXPECT_EQ(Noted("after"), !c.waits);
    if (c.waits) {
      world.RunSeconds(8);
      EXPECT_TRUE(Noted("after")) << "the list goes on when the walk ends";
      EXPECT_EQ(butler->GetPath(), nullptr);
      // A walk may stop a little short of its node, so the tolerance is wide; the skip below
      // places the butler exactly and is held to 1e-4.
      EXPECT_LT(Distance(ButlerAt(), c.end), 0.35f);
      EXPECT_FLOAT_EQ(ButlerAt().z, 2.f) << "walking keeps its depth";

      // Back to the start, so that the skip itself has to bring the butler to the end of the path.
      butler->Teleport({0, 0, 2});
      Play(Steps(ActionCharMove::CreateNew(butler, route)), true);
      EXPECT_EQ(butler->GetPath(), nullptr);
      EXPECT_LT(Distance(ButlerAt(), c.end), 1e-4f) << "a skip ends on the last node at once";
      // The last leg forward goes from (3, 0) to (3, 2), up, which is 0 degrees; the last leg in
      // reverse goes from (3, 0) to (1, 0), left, which is 270.
      EXPECT_NEAR(butler->FacingAngle(), c.type == PathType::ForwardOnly ? 0.f : 270.f, 1e-3f)
          << "facing the way it walked last";
    }
    // On Loop and PingPong this is what ends the walk. The 60 frames give the butler time to come
    // to rest and read Idle.
    Play(Steps(ActionCharMove::CreateNew_Stop(butler)));
    world.RunFrames(60);
    EXPECT_EQ(butler->GetPath(), nullptr);
    EXPECT_EQ(butler->charState, CharState::Idle);
    // Removed after the butler has let go of the path, so that the next case starts with a route
    // of its own.
    world.engine.GetWorld().Destroy(route->GetObject());
    butler->Teleport({0, 0, 2});
  }
}

TEST_F(CharacterKindsTest, MoveAlongPathCanStartOnThePathsFirstNode) {
  Paths* route = AddRoute(PathType::ForwardOnly);
  Play(Steps(ActionCharMove::CreateNew(butler, route, true, false)));
  // One frame has passed: the butler was put on node 0 at (1, 0) and now heads for node 1 at (3,
  // 0), to the right, hence the facing of 90 below.
  EXPECT_EQ(butler->GetTargetNode(), 1) << "already on node 0, it walks to node 1";
  EXPECT_LT(Distance(ButlerAt(), {1, 0, 0}), 0.1f);
  EXPECT_NEAR(butler->FacingAngle(), 90.f, 1e-3f) << "facing along the path";
}

TEST_F(CharacterKindsTest, FaceDirectionAndFaceObjectTurnAndCanWait) {
  struct Case {
    CharDirection direction;
    float angle;
  };
  const Case directions[] = {{CharDirection::Up, 0},       {CharDirection::Right, 90},
                             {CharDirection::Down, 180},   {CharDirection::Left, 270},
                             {CharDirection::UpRight, 45}, {CharDirection::DownLeft, 225}};
  for (const Case& c : directions) {
    SCOPED_TRACE(Platform::EnumName(c.direction));
    world.journal.clear();
    Play(Steps(ActionCharFaceDirection::CreateNew(butler, c.direction, false, true), world.Note("turned")));
    // remainder brings the difference into -180 to 180, so 359 against 0 counts as 1 degree. If
    // the butler already faces nearly the right way, the turn may end within the first frame, so
    // waiting is checked just for larger turns.
    if (std::abs(std::remainder(butler->FacingAngle() - c.angle, 360.f)) > 4.f) {
      EXPECT_FALSE(Noted("turned")) << "the list waits for the turn";
    }
    world.RunFrames(30);
    EXPECT_TRUE(Noted("turned"));
    EXPECT_NEAR(std::remainder(butler->FacingAngle() - c.angle, 360.f), 0.f, 0.5f);
  }

  // The butler stands at x 0, so a player at x -2 is straight to its left.
  player->GetObject().GetTransform().SetPosition({-2, 0, 0});
  Play(Steps(ActionCharFace::CreateNew(butler, &player->GetObject(), true)));
  EXPECT_NEAR(butler->FacingAngle(), 270.f, 1e-3f) << "it faces the player on its left at once";

  // "faced" is to be looked for from here on; the player moves to the other side, which makes the
  // turn from 270 to 90 a full 180 degrees.
  world.journal.clear();
  player->GetObject().GetTransform().SetPosition({2, 0, 0});
  Play(Steps(ActionCharFace::CreateNew(butler, &player->GetObject(), false, true), world.Note("faced")));
  EXPECT_FALSE(Noted("faced")) << "a half turn takes time, and the list waits for it";
  world.RunFrames(30);
  EXPECT_TRUE(Noted("faced"));
  EXPECT_NEAR(butler->FacingAngle(), 90.f, 0.5f);

  auto copy = ActionCharFace::CreateNew(butler, &AddMarker({5, 5, 0}, -90.f)->GetObject());
  // Takes the marker's rotation in place of the direction towards it: the marker at (5, 5) lies up
  // and to the right, at 45 degrees, but its rotation of -90 means a facing of 90.
  copy->copyRotation = true;
  Play(Steps(std::move(copy)), true);
  EXPECT_NEAR(butler->FacingAngle(), 90.f, 1e-3f) << "a skip turns it to the marker's facing at once";
}

// A marker faces the way its up direction points on screen; "Move to point" can take that facing on
// arrival, or at once when skipped.
TEST_F(CharacterKindsTest, MoveToPointCanTurnToTheMarkersFacingOnArrival) {
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "run");
    butler->Teleport({0, 0, 2});
    // Facing down at the start, and walking right would leave it at 90, so 270 can come from the
    // marker alone.
    butler->SetRotation(180.f);
    Marker* spot = AddMarker({2, 0, 0}, 90.f);  // a quarter turn anticlockwise: facing left
    Play(Steps(ActionCharPathFind::CreateNew(butler, spot, PathSpeed::Walk, false, true, true)), skip);
    // Long enough for the walk and the turn after it. The skipped pass runs the same time, which
    // also shows that the butler stays where the skip put it.
    world.RunSeconds(3);
    EXPECT_LT(Distance(ButlerAt(), {2, 0, 0}), 0.35f);
    EXPECT_NEAR(butler->FacingAngle(), 270.f, 0.5f);
    world.engine.GetWorld().Destroy(spot->GetObject());
  }
}

TEST_F(CharacterKindsTest, RenameTeleportAndFollowAct) {
  Play(Steps(ActionCharRename::CreateNew(butler, "Mr Lau", 12)));
  EXPECT_EQ(butler->GetName(0), "Mr Lau");
  EXPECT_EQ(butler->GetTranslationID(), 12);

  Marker* spot = AddMarker({4, 1, 0}, 90.f);
  // The last argument makes the teleport take over the marker's rotation as well as its place.
  auto teleport = ActionTeleport::CreateNew(&butler->GetObject(), spot, true);
  Play(Steps(std::move(teleport)));
  EXPECT_EQ(ButlerAt(), (Vector3{4, 1, 2})) << "on the marker, at its own depth";
  EXPECT_NEAR(butler->FacingAngle(), 270.f, 1e-3f) << "a quarter turn anticlockwise faces left";
  // A plain object, unlike a character, takes the marker's depth too, and its z rotation is the
  // marker's 90 as it stands, not turned into a facing.
  Object& lamp = world.engine.GetWorld().CreateObject("Lamp");
  Play(Steps(ActionTeleport::CreateNew(&lamp, spot, true)));
  EXPECT_EQ(lamp.GetTransform().Position(), (Vector3{4, 1, 0}));
  EXPECT_NEAR(lamp.GetTransform().EulerAngles().z, 90.f, 1e-3f);

  Play(Steps(ActionCharFollow::CreateNew_Start(butler, player, 0.5f, 1.f, 5.f)));
  EXPECT_TRUE(butler->IsFollowing());
  EXPECT_EQ(butler->GetFollowTarget(), player);
  Play(Steps(ActionCharFollow::CreateNew_Stop(butler)));
  EXPECT_FALSE(butler->IsFollowing());
}

TEST_F(CharacterKindsTest, ConstrainSetsAndLiftsThePlayersLocks) {
  PlayerInput* input = KickStarter::playerInput();
  // Stops the test here on null, since the checks below read through the pointer.
  ASSERT_NE(input, nullptr);
  // One lock type is given for all directions, and the run lock is set beside it.
  Play(Steps(ActionPlayerLock::CreateNew(LockType::Enabled, PlayerMoveLock::AlwaysWalk)));
  EXPECT_TRUE(input->AllDirectionsLocked());
  EXPECT_EQ(input->runLock, PlayerMoveLock::AlwaysWalk);
  // Starts from NoChange for all directions, so that the change to the left one is the sole
  // effect. The run lock is not given here either and has to stay as the first action set it.
  auto lift = ActionPlayerLock::CreateNew(LockType::NoChange);
  lift->doLeftLock = LockType::Disabled;
  Play(Steps(std::move(lift)));
  EXPECT_FALSE(input->isLeftLocked);
  EXPECT_TRUE(input->isUpLocked && input->isDownLocked && input->isRightLocked) << "the others stay";
  EXPECT_EQ(input->runLock, PlayerMoveLock::AlwaysWalk);
}

TEST_F(CharacterKindsTest, MissingTargetsAreReportedAndTheListGoesOn) {
  Paths* route = AddRoute(PathType::ForwardOnly);
  Object& object = world.engine.GetWorld().CreateObject("Doomed");
  object.AddComponent<Paths>();
  // Made while the character lives: the action holds it by a handle that reads empty once it is gone.
  auto moveTheDoomed = ActionCharMove::CreateNew(object.AddComponent<NPC>(), route);
  // The action made above now outlives its character, so when the list runs it finds the handle
  // empty.
  world.engine.GetWorld().Destroy(object);
  world.RunFrames(1);
  // Opened after the setup, so that the count below covers the list's own messages.
  LogCapture log;
  Play(Steps(std::move(moveTheDoomed), ActionCharMove::CreateNew(butler, nullptr),
             ActionCharFaceDirection::CreateNew(nullptr, CharDirection::Up),
             ActionCharFace::CreateNew(butler, nullptr), ActionCharRename::CreateNew(nullptr, "X"),
             ActionTeleport::CreateNew(&butler->GetObject(), nullptr),
             ActionCharFollow::CreateNew_Start(nullptr, player),
             ActionCharFollow::CreateNew_Start(butler, butler), world.Note("after")));
  EXPECT_TRUE(Noted("after"));
  // One error from each of the first seven actions, which lack a character, a path, an object to
  // face or a marker. The eighth has its targets, but they are the same character, and that is a
  // warning.
  EXPECT_EQ(log.Count(LogLevel::Error), 7) << log.Joined();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NPC Butler cannot follow itself.")) << log.Joined();
  // The move without a path reached a living butler and must not have left it on one.
  EXPECT_EQ(butler->GetPath(), nullptr);
}

}  // namespace
}  // namespace PX
