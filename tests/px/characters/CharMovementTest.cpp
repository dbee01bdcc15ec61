/*
 * Drives one walker through a running game frame by frame and compares its position, facing, path
 * and events with worked-out figures. The fixture builds a scene round the walker, starts the game
 * and records the nodes reached and the paths ended; tests then give an order, run frames and look
 * at the result. Settings are changed on the running game before the walk they affect. Two tests
 * at the end stand apart from the fixture: a character without a path component, and the arrival
 * threshold by itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Subscription.h"
#include "platform/world/World.h"
#include "px/characters/Char.h"
#include "px/characters/Paths.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/events/EventManager.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// A walker with its own path at the origin, in a running game at 60 frames a second.
class CharMovementTest : public ::testing::Test {
 protected:
  // The walker argument is raw JSON, spliced in as the contents of the components list, so it must
  // be one or more complete objects separated by commas. The scene text has to be in place before
  // Start loads it, and the object can be found only afterwards. With no position given, the
  // walker stands at the origin.
  explicit CharMovementTest(const char* walker = R"({"type": "Char"}, {"type": "Paths"})") {
    std::string scene = R"({"objects": [
        {"template": "GameEngine"},
        {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
        {"name": "Walker", "components": [)";
    scene.append(walker);
    scene.append("]}]}");
    game.files["scenes/Study.json"] = scene;
    game.Start();
    object = game.GetEngine().GetWorld().FindObject("Walker");
    walkerChar = object->GetComponent<Char>();
    ended = EventManager::Events().OnCharacterEndPath.Subscribe([this](Char*, Paths*) { ++ends; });
    reached = EventManager::Events().OnCharacterReachNode.Subscribe(
        [this](Char*, Paths*, int node) { nodes.push_back(node); });
  }
  Vector3 Position() const { return object->GetTransform().Position(); }
  // Runs frames until the walker stands still (at most `limit`); the frames it took.
  int RunUntilIdle(int limit = 600) {
    // Both conditions are needed, since a character can have lost its path and still be slowing
    // down. A walk that never ends gives -1, which fails the tests' "greater than 0".
    for (int frame = 1; frame <= limit; ++frame) {
      game.RunFrames(1);
      if (!walkerChar->GetPath() && walkerChar->charState == CharState::Idle) return frame;
    }
    return -1;
  }

  PX::Test::GameFixture game;
  Object* object = nullptr;
  Char* walkerChar = nullptr;
  int ends = 0;
  std::vector<int> nodes;
  // Declared after the counters and the game, so destroyed before them; the handlers write to this
  // object's members.
  Platform::Subscription ended, reached;
};

TEST_F(CharMovementTest, WalksAlongItsPointsRaisingTheEventsAndStopsWithinTheThreshold) {
  walkerChar->MoveAlongPoints({{2, 0, 0}, {2, 2, 0}}, false);
  ASSERT_NE(walkerChar->GetPath(), nullptr);
  EXPECT_TRUE(walkerChar->IsPathfinding());
  EXPECT_GT(RunUntilIdle(), 0);
  EXPECT_EQ(nodes, (std::vector<int>{0, 1, 2})) << "node 0, where it stood, is reached at once";
  EXPECT_EQ(ends, 1);
  const float threshold = KickStarter::settingsManager()->GetDestinationThreshold(0.1f);
  // The walk ends inside a circle round the last node, not on it. The extra 0.05 is more than one
  // frame's step of 2/60, about 0.033.
  EXPECT_LT((Vector2{Position().x, Position().y} - Vector2{2, 2}).Length(), threshold + 0.05f);
  EXPECT_LT(walkerChar->FacingAngle(), 10.f) << "it last walked up the screen, from inside node 1's circle";
}

TEST_F(CharMovementTest, WalkingStraightUpCoversSeventyPercentOfTheGround) {
  walkerChar->MoveAlongPoints({{0, 20, 0}}, false);
  game.RunFrames(60);  // past the third of a second of acceleration
  const float before = Position().y;
  game.RunFrames(1);
  // At 2 units a second, reduced to 0.7, one frame covers 2 * 0.7 / 60, about 0.0233. The target
  // 20 units up is far enough that the walker is still at full speed after a second.
  EXPECT_NEAR(Position().y - before, 2.f * 0.7f / 60.f, 1e-4f);

  // Takes the present height for the target, so the walk is purely sideways and a frame covers the
  // whole 2/60, about 0.0333.
  walkerChar->MoveAlongPoints({{20, Position().y, 0}}, false);
  game.RunFrames(60);
  const float x = Position().x;
  game.RunFrames(1);
  EXPECT_NEAR(Position().x - x, 2.f / 60.f, 1e-4f) << "sideways is not reduced";
}

TEST_F(CharMovementTest, AHalfTurnTakesTwoOverTurnSpeedSecondsTheShortWayRound) {
  walkerChar->SetRotation(90.f);  // facing right
  walkerChar->SetLookDirection({-1, 0, 0}, false);
  int frames = 0;
  // Left is 270 degrees, half a turn from 90. The limit of 100 frames keeps a turn that never
  // arrives from hanging the test.
  while (std::abs(walkerChar->FacingAngle() - 270.f) > 1e-3f && frames < 100) {
    game.RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 18) << "2/7 s is 17.1 frames";

  // From 170 to -170 degrees is 20 degrees on, not 340 back.
  walkerChar->SetRotation(170.f);
  // A look direction lies in x and z, with 0 degrees along z, hence the sine for x and the cosine
  // for z. The division turns degrees into radians.
  const float radians = -170.f / 57.29578f;
  walkerChar->SetLookDirection({std::sin(radians), 0, std::cos(radians)}, false);
  game.RunFrames(1);
  EXPECT_GT(walkerChar->FacingAngle(), 170.f);
  EXPECT_LT(walkerChar->FacingAngle(), 190.f);
  game.RunFrames(20);
  // The same heading as -170, reported as 190. The 20 further frames are more than the 18 a half
  // turn needs.
  EXPECT_NEAR(walkerChar->FacingAngle(), 190.f, 1e-3f);

  walkerChar->turnSpeed = -1.f;
  walkerChar->SetLookDirection({1, 0, 0}, false);
  game.RunFrames(1);
  EXPECT_NEAR(walkerChar->FacingAngle(), 90.f, 1e-3f) << "a negative turn speed turns at once";
}

TEST_F(CharMovementTest, AFastWalkerEndsItsStepAtTheNodeInsteadOfCirclingIt) {
  // 200 units a second is 3.3 a frame, while the nodes are 1 apart. A step not cut short at the
  // node would fly past it, turn back and fly past again, and RunUntilIdle would give -1.
  walkerChar->walkSpeedScale = 200.f;
  walkerChar->acceleration = 100.f;
  walkerChar->MoveAlongPoints({{1, 0, 0}, {1, 1, 0}}, false);
  EXPECT_GT(RunUntilIdle(120), 0);
  EXPECT_EQ(nodes, (std::vector<int>{0, 1, 2}));
}

// Values that would divide by zero or never arrive: warned once, and the character still behaves.
TEST_F(CharMovementTest, BadSpeedsAndRatesAreWarnedAndHarmless) {
  LogCapture log;
  walkerChar->walkSpeedScale = 0.f;
  walkerChar->MoveAlongPoints({{2, 0, 0}}, false);
  game.RunFrames(30);
  EXPECT_EQ(Position(), (Vector3{0, 0, 0})) << "no speed, no move";
  // Thirty frames without speed, yet a single warning: it is not repeated each frame.
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Joined();

  walkerChar->walkSpeedScale = 2.f;
  walkerChar->acceleration = 0.f;
  walkerChar->turnSpeed = 0.f;
  walkerChar->turnBeforeWalking = true;
  walkerChar->MoveAlongPoints({{-2, 0, 0}}, false);
  EXPECT_GT(RunUntilIdle(300), 0) << "turning first and speeding up arrive at once";
  // The target is -2, and the walk may stop short of it by the threshold, so -1.5 leaves room.
  EXPECT_LT(Position().x, -1.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "turnSpeed is zero"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "acceleration is not above zero"));
}

TEST_F(CharMovementTest, BadInputIsRefusedWithALog) {
  LogCapture log;
  walkerChar->MoveToPoint({std::nanf(""), 0, 0}, false, false);
  walkerChar->MoveAlongPoints({{INFINITY, 0, 0}}, false);
  walkerChar->Teleport({0, std::nanf(""), 0});
  EXPECT_EQ(walkerChar->GetPath(), nullptr);
  EXPECT_EQ(Position(), (Vector3{0, 0, 0}));
  EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.Joined();

  walkerChar->MoveAlongPoints({{1, 0, 0}}, false);
  // The path has two nodes, the start and the point, so node 7 does not exist. Several frames are
  // run so that a warning repeated each frame would show in the count.
  walkerChar->SetPath(walkerChar->GetPath(), PathSpeed::Walk, 7, 0);
  game.RunFrames(3);
  EXPECT_EQ(walkerChar->GetPath(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Invalid node target - cannot update pathfinding on Walker"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "logged once";

  walkerChar->Teleport({3, 4, 0});
  EXPECT_EQ(Position(), (Vector3{3, 4, 0}));
}

// The walk's path is found again only when a positive countdown runs out; the scene has no walkable area,
// so a path found again is the destination alone.
TEST_F(CharMovementTest, OnlyAPositiveUpdateFrequencyFindsThePathAgain) {
  struct Case {
    float frequency;
    std::size_t nodesAfterHalfASecond;
  };
  // Three nodes are the start and both points as given. With 0.25 the countdown runs out within
  // the 30 frames, half a second, and the path found again has two: where the walker then stood
  // and the destination. The first leg is 3 long, so no corner is reached in that time.
  const Case cases[] = {{0.f, 3u}, {-1.f, 3u}, {0.25f, 2u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    KickStarter::settingsManagerForRun()->pathfindUpdateFrequency = c.frequency;
    walkerChar->Teleport({0, 0, 0});
    walkerChar->MoveAlongPoints({{0, 3, 0}, {3, 3, 0}}, false);
    game.RunFrames(30);
    ASSERT_NE(walkerChar->GetPath(), nullptr);
    EXPECT_EQ(walkerChar->GetPath()->nodes.size(), c.nodesAfterHalfASecond);
    EXPECT_EQ(walkerChar->GetPath()->Destination(), (Vector3{3, 3, 0}));
    walkerChar->Halt();
  }
}

TEST_F(CharMovementTest, AVerticalReductionOfZeroOrLessIsWarnedAndReducesNothing) {
  LogCapture log;
  KickStarter::settingsManagerForRun()->verticalReductionFactor = 0.f;
  walkerChar->MoveAlongPoints({{0, 20, 0}}, false);
  game.RunFrames(60);
  const float before = Position().y;
  game.RunFrames(1);
  // Taken literally, a factor of 0 would hold the walker still on the way up; it covers the full
  // 2/60 a frame instead.
  EXPECT_NEAR(Position().y - before, 2.f / 60.f, 1e-4f) << "walking up at the full speed";
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Joined();
}

TEST(CharWithoutPath, CannotPathfindWithoutAPathsComponent) {
  PX::Test::GameFixture game;
  game.files["scenes/Study.json"] = R"({"objects": [{"template": "GameEngine"},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
      {"name": "Statue", "components": [{"type": "Char"}]}]})";
  game.Start();
  LogCapture log;
  Char* statue = game.GetEngine().GetWorld().FindObject("Statue")->GetComponent<Char>();
  statue->MoveAlongPoints({{1, 0, 0}}, false);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Statue cannot pathfind without a Paths component"));
  EXPECT_EQ(statue->GetPath(), nullptr);
}

// A higher accuracy gives a smaller threshold. 1.5 counts as 1 and leaves just the minimum passed
// in, 0.1; -1 counts as 0 and gives 1 with a minimum of 0.
TEST(DestinationThreshold, AccuracyIsTakenWithinZeroToOne) {
  SettingsManager settings;
  EXPECT_FLOAT_EQ(settings.GetDestinationThreshold(0.1f), 0.3f);
  settings.destinationAccuracy = 1.5f;
  EXPECT_FLOAT_EQ(settings.GetDestinationThreshold(0.1f), 0.1f) << "never zero or less";
  settings.destinationAccuracy = -1.f;
  EXPECT_FLOAT_EQ(settings.GetDestinationThreshold(0.f), 1.f);
}

}  // namespace
}  // namespace PX
