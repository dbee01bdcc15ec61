// The player walked by the movement keys, by dragging and by holding the cursor, on a floor 10 x 4 round
// the origin: within the direction locks, never off the floor, walking or running as the input asks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/render/RecordingBackend.h"
#include "platform/world/World.h"
#include "px/camera/MainCamera.h"
#include "px/characters/Marker.h"
#include "px/characters/Paths.h"
#include "px/characters/Player.h"
#include "px/characters/PlayerMovement.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/events/EventManager.h"
#include "px/interaction/PlayerInput.h"
#include "px/scripting/Cutscene.h"
#include "px/scripting/actions/ActionCharPathFind.h"
#include "px/scripting/actions/ActionPause.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::Key;
using Platform::ScriptedInputSource;

// Holds the game by pointer so that Start() can replace it for each case. The player and input
// pointers lead into the current game and are valid only until the next Start().
class PlayerControlTest : public ::testing::Test {
 protected:
  // A fresh game each time, so a table of cases can start one per case.
  ScriptedInputSource& Start(const char* movementMethod, const char* inputMethod = "TouchScreen") {
    player = nullptr;
    // The old game is destroyed before the new one is built. Assigning straight over it would
    // construct the second while the first still lived, and both are reached through the same
    // static KickStarter calls.
    game.reset();
    game = std::make_unique<PX::Test::GameFixture>();
    // The two method names are pasted into the JSON as they are, so they must be spelled as the
    // settings file expects.
    std::string settings =
        R"({"players": [{"ID": 0, "playerObject": "Hero", "isDefault": true}], "movementMethod": ")";
    settings += movementMethod;
    settings += R"(", "inputMethod": ")";
    settings += inputMethod;
    settings += "\"}";
    game->files["managers/SettingsManager.json"] = settings;
    game->files["input.json"] = R"([
        {"name": "Horizontal", "positive": ["RightArrow"], "negative": ["LeftArrow"]},
        {"name": "Vertical", "positive": ["UpArrow"], "negative": ["DownArrow"]},
        {"name": "Run", "positive": ["LeftShift"]}, {"name": "ToggleRun", "positive": ["R"]}])";
    // The floor is one outline without holes. The hero is given no position and starts at the
    // origin, which the ranges expected in the tests count from.
    game->files["scenes/Study.json"] = R"({"objects": [
        {"template": "GameEngine", "override": {"components": {"SceneSettings": {"navMesh": {"$ref": 20}}}}},
        {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
        {"id": 20, "name": "Floor", "layer": "NavMesh", "components": [
          {"type": "PolygonCollider2D", "isTrigger": true, "paths": [[[-5, -2], [5, -2], [5, 2], [-5, 2]]]},
          {"type": "NavigationMesh", "characterEvasion": "None"}]},
        {"name": "Hero", "components": [{"type": "Player"}, {"type": "Paths"}]}]})";
    game->Start();
    player = KickStarter::player();
    input = KickStarter::playerInput();
    auto script = std::make_unique<ScriptedInputSource>();
    // The engine takes over ownership of the source, but the object itself does not move, so the
    // reference stays usable for scripting input after the handover.
    ScriptedInputSource& ref = *script;
    game->GetEngine().SetInputSource(std::move(script));
    return ref;
  }
  Vector3 At() const { return player->GetObject().GetTransform().Position(); }
  Vector2 ScreenOf(Vector3 world) {
    Platform::Camera* camera = KickStarter::mainCamera()->GetObject().GetComponent<Platform::Camera>();
    // Screen points here have y growing upwards from the bottom edge; the drag line test has to
    // flip them to compare with positions counted from the top.
    return camera->WorldToScreenPoint(world, game->GetEngine().ScreenSize());
  }
  // Runs the frames, failing if the player ever stands off the floor.
  void RunOnTheFloor(int frames) {
    // Running one frame at a time catches a player who leaves the floor only briefly. A failed
    // ASSERT returns from this helper alone, so the calling test still carries on with its own
    // checks.
    for (int i = 0; i < frames; ++i) {
      game->RunFrames(1);
      ASSERT_TRUE(PlayerMovement::IsOnWalkableArea({At().x, At().y}))
          << "frame " << i << " at " << At().x << ", " << At().y;
    }
  }

  std::unique_ptr<PX::Test::GameFixture> game;
  Player* player = nullptr;
  PlayerInput* input = nullptr;
};

TEST_F(PlayerControlTest, KeysWalkThePlayerWithinTheLocksAndStopAtTheFloorsEdge) {
  struct Case {
    const char* name;
    Key key;
    bool lockUp;
    int frames;
    Vector2 low, high;  // where the player ends, corner to corner
  };
  // Half a second is 30 frames, so the game runs at 60 frames a second. The last case holds the
  // key long enough to pass x = 5 if nothing stopped the player, and the narrow y ranges rule out
  // sideways drift.
  const Case cases[] = {
      {"right for half a second", Key::RightArrow, false, 30, {0.5f, -0.01f}, {1.2f, 0.01f}},
      {"up, locked", Key::UpArrow, true, 30, {-0.01f, -0.01f}, {0.01f, 0.01f}},
      {"right for five seconds: the edge", Key::RightArrow, false, 300, {4.f, -0.01f}, {5.f, 0.01f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedInputSource& script = Start("Direct");
    // Locks are set after Start(), because it brings a new PlayerInput with it.
    input->isUpLocked = c.lockUp;
    script.KeyDown(0, c.key);
    RunOnTheFloor(c.frames);
    EXPECT_GE(At().x, c.low.x);
    EXPECT_GE(At().y, c.low.y);
    EXPECT_LE(At().x, c.high.x);
    EXPECT_LE(At().y, c.high.y);
    // The script counts frames from 0, so after c.frames frames have run, this number is the very
    // next one.
    script.KeyUp(c.frames, c.key);
    RunOnTheFloor(30);  // the axis falls back to zero
    EXPECT_EQ(player->GetPath(), nullptr) << "letting go stops the player";
    const Vector3 stood = At();
    game->RunFrames(10);
    EXPECT_EQ(At(), stood);
  }
}

// Keys held into a cutscene that sends the player elsewhere: letting go afterwards stops only a walk the
// keys set, not the cutscene's.
TEST_F(PlayerControlTest, LettingGoLeavesAWalkSomethingElseSetAlone) {
  ScriptedInputSource& script = Start("Direct");
  script.KeyDown(0, Key::RightArrow);
  game->RunFrames(20);
  ASSERT_NE(player->GetPath(), nullptr);
  Object& spot = game->GetEngine().GetWorld().CreateObject("Spot");
  // The spot lies to the left while the held key points right, so the destination shows which of
  // the two walks survived.
  spot.GetTransform().SetPosition({-4, 0, 0});
  Cutscene* cutscene = game->GetEngine().GetWorld().CreateObject("Sent").AddComponent<Cutscene>();
  cutscene->actions.push_back(
      ActionCharPathFind::CreateNew(player, spot.AddComponent<Marker>(), PathSpeed::Walk, true, false));
  // The pause of half a second, about 30 frames, keeps the cutscene running while the key is
  // released on frame 21. The 60 frames run below then reach well past its end.
  cutscene->actions.push_back(ActionPause::CreateNew(0.5f));
  cutscene->Interact();
  script.KeyUp(21, Key::RightArrow);
  game->RunFrames(60);  // the cutscene ends, the axis is back at zero
  ASSERT_NE(player->GetPath(), nullptr) << "still on the cutscene's walk";
  EXPECT_EQ(player->GetPath()->Destination(), (Vector3{-4, 0, 0}));
}

TEST_F(PlayerControlTest, TheRunToggleFlipsWhatTheRunKeyAsks) {
  ScriptedInputSource& script = Start("Direct", "MouseAndKeyboard");
  script.KeyDown(0, Key::RightArrow);
  game->RunFrames(20);
  EXPECT_FALSE(player->isRunning);
  // Frames 0 to 19 have run, so this press falls on the next one. From here the toggle and the run
  // key cancel each other: either one alone makes the player run, both together make the player
  // walk.
  script.PressKey(20, Key::R);
  game->RunFrames(5);
  EXPECT_TRUE(player->toggleRun);
  EXPECT_TRUE(player->isRunning);
  script.KeyDown(25, Key::LeftShift);
  game->RunFrames(5);
  EXPECT_FALSE(player->isRunning) << "the run key with the toggle on walks";
  // Shift is still held and the toggle still on, a pair that has just been shown to walk, so only
  // the lock can explain a run here.
  input->runLock = PlayerMoveLock::AlwaysRun;
  game->RunFrames(2);
  EXPECT_TRUE(player->isRunning) << "a forced run ignores the toggle";
}

TEST_F(PlayerControlTest, DraggingWalksPastTheWalkThresholdAndRunsPastTheRunThreshold) {
  struct Case {
    const char* name;
    Vector2 drag;  // pixels on screen, y up
    bool moves, runs;
    Vector2 way;
  };
  // The lengths bracket the thresholds: 3 pixels do nothing, 12 walk and 40 run, so walking begins
  // somewhere between 3 and 12 and running between 12 and 40. The last case is long enough to run
  // but points the locked way.
  const Case cases[] = {
      {"under the walk threshold", {3, 0}, false, false, {}},
      {"up, walking", {0, 12}, true, false, {0, 1}},
      {"right, running", {40, 0}, true, true, {1, 0}},
      {"left, locked", {-40, 0}, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedInputSource& script = Start("Drag");
    // Left is locked in every case, though only the last one drags that way.
    input->isLeftLocked = true;
    const Vector2 from = ScreenOf({0, 0, 0});
    script.MouseDown(0, from);
    script.MoveMouse(3, from + c.drag);
    RunOnTheFloor(40);
    const Vector2 moved{At().x, At().y};
    EXPECT_EQ(moved.Length() > 0.1f, c.moves) << moved.x << ", " << moved.y;
    EXPECT_EQ(player->isRunning, c.runs);
    // Without movement there is no direction, and dividing by a zero length would give no usable
    // number.
    if (c.moves) {
      // For two unit vectors, a dot product above 0.99 means they are within about 8 degrees of
      // each other.
      EXPECT_GT(Vector2::Dot(moved / moved.Length(), c.way), 0.99f);
    }
    script.MouseUp(40, from + c.drag);
    game->RunFrames(2);
    EXPECT_EQ(player->GetPath(), nullptr) << "letting go stops the player";
  }
}

TEST_F(PlayerControlTest, HoldingTheCursorWalksStraightTowardsItAsFarAsTheFloorGoes) {
  struct Case {
    const char* name;
    Vector3 cursor;
    Vector2 low, high;  // where the player ends
  };
  // The player may stop a little short of the cursor, so the first range reaches further below (3,
  // 1) than beyond it. In the second case the cursor is straight above, so x stays at 0 and y ends
  // just under the floor's edge at 2.
  const Case cases[] = {
      {"on the floor: there", {3, 1, 0}, {2.6f, 0.7f}, {3.1f, 1.1f}},
      {"above the floor: its edge", {0, 6, 0}, {-0.01f, 1.5f}, {0.01f, 2.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedInputSource& script = Start("StraightToCursor");
    // The button is never released, so the cursor is held through all 240 frames, four seconds.
    script.MouseDown(0, ScreenOf(c.cursor));
    RunOnTheFloor(240);
    EXPECT_GE(At().x, c.low.x);
    EXPECT_GE(At().y, c.low.y);
    EXPECT_LE(At().x, c.high.x);
    EXPECT_LE(At().y, c.high.y);
  }
}

TEST_F(PlayerControlTest, WithEveryDirectionLockedATapWalksNobody) {
  ScriptedInputSource& script = Start("PointAndClick");
  input->isUpLocked = input->isDownLocked = input->isLeftLocked = input->isRightLocked = true;
  script.Tap(0, ScreenOf({3, 1, 0}));
  game->RunFrames(10);
  EXPECT_EQ(player->GetPath(), nullptr);
  // Only left is opened although the tap lies to the right: a single open direction is enough, and
  // it need not be the one the tap asks for.
  input->isLeftLocked = false;
  // Ten frames have run, so frame 20 falls in the middle of the next twenty and leaves time for
  // the tap to take effect.
  script.Tap(20, ScreenOf({3, 1, 0}));
  game->RunFrames(20);
  EXPECT_NE(player->GetPath(), nullptr) << "one way open: taps walk again";
}

// While the player is dragged, the drag line runs from where the drag started to the cursor (both from
// the top left of the screen): raised as an event every such frame, and drawn when the settings ask.
TEST_F(PlayerControlTest, DraggingThePlayerDrawsTheDragLineFromItsStartToTheCursor) {
  for (const bool draw : {true, false}) {
    SCOPED_TRACE(draw ? "drawn" : "not drawn");
    ScriptedInputSource& script = Start("Drag");
    // The settings of the running game are changed after Start(), before the first frame of the
    // drag is run.
    SettingsManager& settings = *KickStarter::settingsManagerForRun();
    settings.drawDragLine = draw;
    settings.dragLineWidth = 5.f;
    settings.dragLineColor = Color{1, 0.5f, 0, 1};
    // Declared before the subscription whose handler refers to it, so it is destroyed after it.
    std::vector<std::pair<Vector2, Vector2>> raised;
    Platform::Subscription listening = EventManager::Events().OnUpdateDragLine.Subscribe(
        [&](Vector2 from, Vector2 to) { raised.emplace_back(from, to); });
    // This cast is unchecked and holds only as long as the fixture's engine draws through a
    // RecordingBackend.
    const auto& backend = static_cast<const Platform::RecordingBackend&>(*game->GetEngine().Backend());
    const float height = static_cast<float>(game->GetEngine().ScreenSize().height);

    const Vector2 from = ScreenOf({0, 0, 0});
    const Vector2 to = from + Vector2{30, 30};  // up and right on screen
    script.MouseDown(0, from);
    script.MoveMouse(3, to);
    game->RunFrames(6);
    ASSERT_EQ(input->GetDragState(), DragState::Player);
    ASSERT_FALSE(raised.empty());
    // Screen points count y from the bottom and the event from the top, hence height minus y.
    EXPECT_EQ(raised.back().first, (Vector2{from.x, height - from.y}));
    EXPECT_EQ(raised.back().second, (Vector2{to.x, height - to.y}));
    const Platform::DrawEntry* line = backend.FindByLabel("DragLine");
    if (!draw) {
      EXPECT_EQ(line, nullptr);
    } else {
      ASSERT_NE(line, nullptr);
      EXPECT_NEAR(line->dest.x, from.x, 1e-3f);
      // The line is a rectangle 5 high, so its top lies half of that, 2.5, above the starting
      // point.
      EXPECT_NEAR(line->dest.y, height - from.y - 2.5f, 1e-3f) << "centred on the line";
      EXPECT_NEAR(line->dest.width, 30.f * std::sqrt(2.f), 1e-3f);
      EXPECT_FLOAT_EQ(line->dest.height, 5.f);
      EXPECT_NEAR(line->angle, -45.f, 1e-3f) << "up the screen is against the clock";
      EXPECT_EQ(line->color, settings.dragLineColor);
    }

    // Frames 0 to 5 have run, so the release on frame 8 falls within the next four. The count is
    // taken after that and must not grow any more.
    script.MouseUp(8, to);
    game->RunFrames(4);
    const std::size_t afterRelease = raised.size();
    game->RunFrames(2);
    EXPECT_EQ(raised.size(), afterRelease) << "no drag, no line";
    EXPECT_EQ(backend.FindByLabel("DragLine"), nullptr);
  }
}

}  // namespace
}  // namespace PX
