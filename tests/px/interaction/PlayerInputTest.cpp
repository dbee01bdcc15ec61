/*
 * Plays scripted mouse, touch and key input into a small game and checks what the player input
 * makes of it, frame by frame. Start writes the settings and input files, starts the game and then
 * swaps in the script, so script frame 0 is the next frame run. States steps through frames
 * collecting the mouse state, and Clicks reduces that to the events with their frame numbers. Most
 * expectations are therefore exact frame numbers, which hold at 60 frames a second. A test of the
 * animation curve stands apart and needs no game.
 */
#include "px/interaction/PlayerInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/input/ScriptedInputSource.h"
#include "px/core/KickStarter.h"
#include "px/core/MainData.h"
#include "px/core/SettingsManager.h"
#include "px/interaction/PlayerCursor.h"
#include "px/scripting/actions/ActionInputActive.h"
#include "px/scripting/actions/ActionInputCheck.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::Key;
using Platform::MouseButton;
using Platform::ScriptedInputSource;

// "InteractionA" is the named button that clicks, here on Return. A test that needs other names
// passes its own list to Start.
constexpr const char* kInputs = R"([{"name": "InteractionA", "positive": ["Return"]},
                                    {"name": "FlashHotspots", "positive": ["Space"]},
                                    {"name": "Clue", "positive": ["C"]}, {"name": "Hint", "positive": ["H"]}])";

// The game is held by pointer so that a test can throw it away and start another within one test
// body.
class PlayerInputTest : public ::testing::Test {
 protected:
  // Starts the little game with that input method; the script's frame 0 is the first frame run after.
  ScriptedInputSource& Start(const char* inputMethod = "MouseAndKeyboard", const char* extraSettings = "",
                             const char* inputs = kInputs) {
    // The extra settings are pasted in right after the input method, so they must begin with a
    // comma, as in ', "offsetTouchCursor": true'. Both files have to be in place before the game
    // starts.
    game->files["managers/SettingsManager.json"] =
        std::string(R"({"movementMethod": "None", "inputMethod": ")") + inputMethod + "\"" + extraSettings +
        "}";
    game->files["input.json"] = inputs;
    game->Start();
    auto script = std::make_unique<ScriptedInputSource>();
    // Taken before the move, which leaves the local pointer null. The engine owns the script from
    // then on, so the reference dies with the game.
    ScriptedInputSource& ref = *script;
    game->GetEngine().SetInputSource(std::move(script));
    return ref;
  }
  // The mouse state of each of the next `frames` frames.
  std::vector<MouseState> States(int frames) {
    // Indices count from the start of this call. They equal the script's frames on the first call
    // after Start; a second call starts at 0 again while the script goes on.
    std::vector<MouseState> out;
    for (int i = 0; i < frames; ++i) {
      // One frame at a time, because a click state lasts a single frame and a longer run would
      // step over it.
      game->RunFrames(1);
      out.push_back(KickStarter::playerInput()->GetMouseState());
    }
    return out;
  }
  // The frames at which the state was not Normal or HeldDown, with the state.
  static std::vector<std::pair<int, MouseState>> Clicks(const std::vector<MouseState>& states) {
    std::vector<std::pair<int, MouseState>> out;
    for (int i = 0; i < static_cast<int>(states.size()); ++i)
      if (states[i] != MouseState::Normal && states[i] != MouseState::HeldDown) out.push_back({i, states[i]});
    return out;
  }

  std::unique_ptr<PX::Test::GameFixture> game = std::make_unique<PX::Test::GameFixture>();
};

using M = MouseState;

TEST_F(PlayerInputTest, ClickTable) {
  struct Case {
    const char* what;
    // The release on the next frame adds no LetGo to the expected lists, unlike the release after
    // a long hold in the next test.
    std::vector<int> pressFrames;  // a tap (down, then up the next frame) at each
    std::vector<std::pair<int, MouseState>> expected;
  };
  // 60 frames a second: 6 frames are 0.1 s, 18 are 0.3 s, 4 are within the 0.075 s click delay. The
  // click timer starts full, so the first press comes at frame 10.
  const Case cases[] = {
      {"0.1 s apart: single, then double", {10, 16}, {{10, M::SingleClick}, {16, M::DoubleClick}}},
      {"0.3 s apart: two singles", {10, 28}, {{10, M::SingleClick}, {28, M::SingleClick}}},
      {"within 0.075 s: the second is ignored", {10, 14}, {{10, M::SingleClick}}},
      {"the frame after a click: ignored, not a second click", {10, 11}, {{10, M::SingleClick}}},
      {"at start-up, within the click delay: ignored", {2}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The old game is destroyed before the new one is built. The assignment alone would build the
    // second while the first is still alive, and both work through KickStarter's shared state.
    game.reset();
    game = std::make_unique<PX::Test::GameFixture>();
    ScriptedInputSource& script = Start();
    for (int f : c.pressFrames) script.Tap(f, {100, 100});
    EXPECT_EQ(Clicks(States(30)), c.expected);
  }
}

// The click is reported on the press, not on the release. The release at frame 30 gives one LetGo
// and the state is Normal from the next frame.
TEST_F(PlayerInputTest, HoldingThenReleasingLetsGoOnce) {
  ScriptedInputSource& script = Start();
  script.MouseDown(10, {100, 100});
  script.MouseUp(30, {100, 100});
  std::vector<MouseState> states = States(40);
  EXPECT_EQ(Clicks(states), (std::vector<std::pair<int, MouseState>>{{10, M::SingleClick}, {30, M::LetGo}}));
  EXPECT_EQ(states[20], M::HeldDown);
  EXPECT_EQ(states[31], M::Normal);
}

TEST_F(PlayerInputTest, RightClickAndTheNamedPrimaryButton) {
  ScriptedInputSource& script = Start("MouseAndKeyboard", R"(, "defaultMouseClicks": false)");
  script.Tap(10, {10, 10}, MouseButton::Left);  // mouse clicks are off
  script.PressKey(20, Key::Return);             // "InteractionA" still clicks
  // The tap at frame 10 must leave no entry, so this single entry checks both that mouse clicks
  // are off and that the named button is unaffected.
  EXPECT_EQ(Clicks(States(30)), (std::vector<std::pair<int, MouseState>>{{20, M::SingleClick}}));
}

TEST_F(PlayerInputTest, MouseAsTouchSecondFingerIsARightClick) {
  ScriptedInputSource& script = Start("TouchScreen");
  script.MouseDown(10, {200, 100});
  script.MouseDown(20, {200, 100}, MouseButton::Right);  // with the left held: touch 1 begins
  // The second finger lifts first and adds no entry. LetGo comes at frame 24, when the first
  // finger lifts.
  script.MouseUp(22, {200, 100}, MouseButton::Right);
  script.MouseUp(24, {200, 100});
  std::vector<MouseState> states = States(30);
  EXPECT_EQ(Clicks(states), (std::vector<std::pair<int, MouseState>>{
                                {10, M::SingleClick}, {20, M::RightClick}, {24, M::LetGo}}));
  EXPECT_EQ(states[15], M::HeldDown);
  EXPECT_EQ(KickStarter::playerInput()->GetMousePosition(), (Vector2{200, 100}));
}

// A touch's move scaled to the frame: its delta times the frame time over the touch's own delta time, and
// the raw delta when the touch has no time of its own yet (it began this frame) instead of a division by 0.
TEST_F(PlayerInputTest, TouchDeltaIsScaledToTheFrameAndRawWithoutATimeOfItsOwn) {
  ScriptedInputSource& script = Start("TouchScreen");
  script.TouchDown(10, 1, {100, 100});
  script.TouchMove(10, 1, {104, 100});  // began and moved in one frame
  script.TouchMove(11, 1, {110, 100});  // a frame after its last change
  script.TouchMove(13, 1, {112, 100});  // two frames after
  // Uses up script frames 0 to 9, so the four steps below are frames 10 to 13.
  game->RunFrames(10);
  PlayerInput& input = *KickStarter::playerInput();
  std::vector<Vector2> deltas;
  for (int i = 0; i < 4; ++i) {
    game->RunFrames(1);
    deltas.push_back(input.InputTouchDeltaPosition(0));
  }
  // Frame 10 gives the raw 4, as the touch has no time of its own yet. Frame 11 gives 6 x 1/1 = 6,
  // frame 12 has no move, and frame 13 gives 2 x 1/2 = 1, because the move of 2 took two frames.
  EXPECT_EQ(deltas, (std::vector<Vector2>{{4, 0}, {6, 0}, {0, 0}, {1, 0}}));
  EXPECT_EQ(input.InputTouchDeltaPosition(1), (Vector2{0, 0})) << "no second finger";
}

// With the cursor apart from the finger, a short tap clicks where the cursor is once the finger lifts, and a
// long touch drags the cursor by the finger's moves instead of clicking.
TEST_F(PlayerInputTest, DragCursorModeClicksOnATapAndDragsOnAHold) {
  ScriptedInputSource& script = Start("TouchScreen", R"(, "offsetTouchCursor": true)");
  script.TouchDown(10, 1, {100, 100});
  script.TouchUp(11, 1, {100, 100});
  script.TouchDown(40, 2, {300, 300});
  // Moves 10 pixels a frame for 20 frames, 200 in all, and just sideways, so the cursor's height
  // must not change.
  for (int f = 41; f <= 60; ++f) script.TouchMove(f, 2, {300.f + 10.f * float(f - 40), 300});
  script.TouchUp(61, 2, {500, 300});
  // Covers frames 0 to 12: the tap's lift at 11 and the click that follows one frame later.
  std::vector<MouseState> states = States(13);
  const Vector2 middle{640, 360};
  PlayerInput& input = *KickStarter::playerInput();
  EXPECT_EQ(input.GetMousePosition(), middle) << "the cursor stays where it was, not under the finger";
  EXPECT_EQ(Clicks(states), (std::vector<std::pair<int, MouseState>>{{11, M::LetGo}, {12, M::SingleClick}}))
      << "the finger lets go, then the tap clicks";

  // Index 0 here is script frame 13, so the run reaches frame 72, well past the lift at 61.
  std::vector<MouseState> drag = States(60);
  EXPECT_TRUE(std::none_of(drag.begin(), drag.end(), [](MouseState s) { return s == M::SingleClick; }))
      << "a long touch is no tap";
  const float moved = input.GetMousePosition().x - middle.x;
  // At 60 frames a second the first 0.2 s is 12 frames, about 120 of the finger's 200 pixels. The
  // remaining 80 or so drag the cursor, hence the bounds of 50 and 100.
  EXPECT_GT(moved, 50.f) << "the moves after the first 0.2 s drag it";
  EXPECT_LT(moved, 100.f) << "the moves before do not";
  EXPECT_EQ(input.GetMousePosition().y, middle.y);
}

// With icons chosen by button, each icon's "Icon_<label>" button makes it the cursor's, dropping a held item.
TEST_F(PlayerInputTest, IconButtonsChooseTheCursorIcon) {
  // Has to be written before Start, which reads it. The label "Look at" belongs to the input
  // "Icon_Lookat": the space is dropped from the input's name.
  game->files["managers/CursorManager.json"] =
      R"({"allowWalkCursor": true, "cursorIcons": [{"id": 0, "label": "Use"}, {"id": 1, "label": "Look at"}]})";
  ScriptedInputSource& script =
      Start("MouseAndKeyboard", R"(, "interactionMethod": "ChooseInteractionThenHotspot")",
            R"([{"name": "Icon_Lookat", "positive": ["L"]}, {"name": "Icon_Walk", "positive": ["W"]}])");
  script.PressKey(5, Key::L);
  script.PressKey(10, Key::W);
  // Runs frames 0 to 5, just far enough to include the press of L. The second run covers 6 to 11,
  // with W at 10.
  game->RunFrames(6);
  EXPECT_EQ(KickStarter::playerCursor()->GetSelectedCursor(), 1);
  game->RunFrames(6);
  EXPECT_EQ(KickStarter::playerCursor()->GetSelectedCursor(), -1) << "Icon_Walk chooses none";
}

// Reading a simulated button or axis uses it up, even within one frame. Code that needs the value
// twice must keep the first answer. An empty name is ignored and queues nothing.
TEST_F(PlayerInputTest, ASimulatedPressIsSeenOnce) {
  Start();
  PlayerInput& input = *KickStarter::playerInput();
  input.SimulateInputButton("Clue");
  EXPECT_TRUE(input.InputGetButtonDown("Clue"));
  EXPECT_FALSE(input.InputGetButtonDown("Clue"));
  input.SimulateInputAxis("Horizontal", 0.5f);
  EXPECT_EQ(input.InputGetAxis("Horizontal"), 0.5f);
  EXPECT_EQ(input.InputGetAxis("Horizontal"), 0.f);
  input.SimulateInputButton("");
  EXPECT_TRUE(input.menuButtonInput.empty());
}

TEST_F(PlayerInputTest, UndefinedNamesTypedByDesignersWarnOnce) {
  Start();
  PlayerInput& input = *KickStarter::playerInput();
  // Begun after the game has started, so start-up messages do not enter the count.
  Platform::LogCapture log;
  EXPECT_FALSE(input.InputGetButtonDown("Jump"));  // a framework read: quiet
  // The last argument asks for a warning when the name is undefined. The second identical call
  // stays silent, so an input polled every frame does not flood the log.
  EXPECT_FALSE(input.InputGetButtonDown("Dance", true));
  EXPECT_FALSE(input.InputGetButtonDown("Dance", true));
  EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 1) << log.Joined();
  EXPECT_TRUE(log.Contains("The input 'Dance' is not defined - please define it in input.json."));
}

// The save text is a list of ID:value pairs joined by '|', with 1 for enabled. It goes by ID and
// not by position, so IDs must be distinct; Upgrade gives the entries whose ID is 0 the numbers 2
// and 3.
TEST_F(PlayerInputTest, ActiveInputsAndTheirSaveText) {
  Start();
  SettingsManager& settings = *KickStarter::settingsManagerForRun();
  settings.activeInputs.resize(3);
  settings.activeInputs[0].inputName = "Clue";
  settings.activeInputs[1].inputName = "Hint";
  settings.activeInputs[2].inputName = "";
  settings.activeInputs[1].ID = 0;
  settings.activeInputs[2].ID = 0;
  ActiveInput::Upgrade(settings.activeInputs);
  EXPECT_EQ(settings.activeInputs[1].ID, 2);
  EXPECT_EQ(settings.activeInputs[2].ID, 3);
  {
    Platform::LogCapture log;
    // An entry without an input name cannot be enabled: the call logs a message and leaves it off.
    settings.activeInputs[2].SetEnabled(true);
    EXPECT_TRUE(log.Contains("Active input 3 has no input name!"));
    EXPECT_FALSE(settings.activeInputs[2].isEnabled);
  }
  settings.activeInputs[1].SetEnabled(false);
  EXPECT_EQ(ActiveInput::CreateSaveData(settings.activeInputs), "1:1|2:0|3:0");

  Platform::LogCapture log;
  // One pair for each case: disable, enable, a malformed ID, an unknown ID and a value other than
  // 1. The unknown 9 is still reported after the malformed pair, so one bad pair does not stop the
  // reading.
  ActiveInput::LoadSaveData(settings.activeInputs, "1:0|2:1|x:1|9:1|3:2");
  EXPECT_FALSE(settings.activeInputs[0].isEnabled) << "a 0 disables";
  EXPECT_TRUE(settings.activeInputs[1].isEnabled);
  EXPECT_FALSE(settings.activeInputs[2].isEnabled) << "only 1 enables";
  EXPECT_TRUE(log.Contains("'x:1' is not ID:value"));
  EXPECT_TRUE(log.Contains("no active input has the saved ID 9"));

  MainData data;
  KickStarter::playerInput()->SaveMainData(data);
  EXPECT_EQ(data.activeInputsData, "1:0|2:1|3:0");
}

TEST_F(PlayerInputTest, TimeScaleAndTimeCurve) {
  Start();
  PlayerInput& input = *KickStarter::playerInput();
  input.SetTimeScale(0.f);
  EXPECT_EQ(input.timeScale, 1.f) << "zero is ignored";
  input.SetTimeScale(0.5f);
  // The clock has the new scale at once, without a frame being run.
  EXPECT_EQ(game->GetEngine().GetClock().TimeScale(), 0.5f);
  // The curve falls from 1 to 0.25 within 0.1 s and 30 frames are half a second. Even at a quarter
  // of normal speed 0.1 s would take 0.4 s, so the curve has ended by then; it is then dropped and
  // no longer drives the clock.
  input.SetTimeCurve(Platform::AnimationCurve({{0.f, 1.f, 0.f, 0.f}, {0.1f, 0.25f, 0.f, 0.f}}));
  game->RunFrames(30);
  EXPECT_EQ(game->GetEngine().GetClock().TimeScale(), 0.25f) << "the last key's value stays";
  EXPECT_TRUE(input.TimeCurve().Empty());
}

TEST(AnimationCurve, HermiteBetweenKeysAndFlatOutside) {
  // The later key is given first, so the results below also need the curve to order its keys by
  // time.
  Platform::AnimationCurve curve({{1.f, 2.f, 0.f, 0.f}, {0.f, 0.f, 0.f, 0.f}});
  EXPECT_EQ(curve.Evaluate(-1.f), 0.f);
  EXPECT_EQ(curve.Evaluate(5.f), 2.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.f) << "flat tangents: an S, half way at the middle";
  // The S-shaped weight 3t² - 2t³ at t = 0.25 is 0.1875 - 0.03125 = 0.15625; times the rise of 2,
  // that is 0.3125, below the 0.5 of a straight line.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 2.f * (3 * 0.0625f - 2 * 0.015625f));
  Platform::AnimationCurve line({{0.f, 0.f, 1.f, 1.f}, {2.f, 2.f, 1.f, 1.f}});
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f) << "tangents of the straight line give the line";
}

}  // namespace
}  // namespace PX

namespace PX {
namespace {

// The toggle finds its input by ID, not by position: the one entry sits at index 0 and has the ID
// 4. An ID that matches nothing is logged.
TEST_F(PlayerInputTest, InputKindsToggleActiveInputsAndCheckNamedInputs) {
  ScriptedInputSource& script = Start();
  SettingsManager& settings = *KickStarter::settingsManagerForRun();
  settings.activeInputs.resize(1);
  settings.activeInputs[0].inputName = "Clue";
  settings.activeInputs[0].ID = 4;
  ActionInputActive toggle;
  toggle.activeInputID = 4;
  toggle.changeType = ActiveInputChange::Disable;
  toggle.Run();
  EXPECT_FALSE(settings.activeInputs[0].isEnabled);
  toggle.changeType = ActiveInputChange::Enable;
  toggle.Run();
  EXPECT_TRUE(settings.activeInputs[0].isEnabled);
  {
    Platform::LogCapture log;
    toggle.activeInputID = 9;
    toggle.Run();
    EXPECT_TRUE(log.Contains("There is no active input with ID 9"));
  }

  ActionInputCheck check;
  check.inputName = "Clue";
  check.buttonCheck = ButtonCheck::Down;
  check.AssignValues({});
  // The key is never released, so it counts as Down in the first frame and as Held in the second,
  // where Down is already false. The changes of buttonCheck take effect without another
  // AssignValues.
  script.KeyDown(0, Key::C);
  game->RunFrames(1);
  EXPECT_TRUE(check.CheckCondition());
  check.buttonCheck = ButtonCheck::Held;
  game->RunFrames(1);
  EXPECT_TRUE(check.CheckCondition());
  check.buttonCheck = ButtonCheck::Down;
  EXPECT_FALSE(check.CheckCondition());

  Platform::LogCapture log;
  check.inputName = "Nowhere";
  check.AssignValues({});
  // Checked twice on purpose: the undefined name must be logged once, however often the condition
  // is asked.
  EXPECT_FALSE(check.CheckCondition());
  EXPECT_FALSE(check.CheckCondition());
  EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 1);

  KickStarter::playerInput()->SimulateInputAxis("Tilt", -0.6f);
  ActionInputCheck axis;
  axis.checkType = InputCheckType::Axis;
  axis.inputName = "Tilt";
  axis.axisCondition = AxisCondition::LessThan;
  axis.axisValue = -0.5f;
  axis.AssignValues({});
  // -0.6 is less than -0.5. The simulated value is used up by reading it, so the condition is
  // asked just once.
  EXPECT_TRUE(axis.CheckCondition());
}

}  // namespace
}  // namespace PX
