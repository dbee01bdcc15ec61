/*
 * Parses named inputs from JSON and checks the buttons and axes that an InputMap works out from
 * them. Parse() keeps what it can use and reports the rest to a DataReport, whose mode decides
 * whether a problem counts as an error. After that, Update() takes an InputFrame and a time step
 * in seconds, and the getters answer from the latest update.
 */
#include "platform/input/InputMap.h"

#include <gtest/gtest.h>

#include "platform/data/DataReport.h"

namespace PX::Platform {
namespace {

// Reports name entries by their place in this array, counted from 0, so adding or moving an entry
// changes the expected messages.
constexpr const char* kInputs = R"([
  {"name": "Skip", "positive": ["Escape", "MouseRight"]},
  {"name": "Horizontal", "positive": ["RightArrow"], "negative": "LeftArrow", "sensitivity": 2, "gravity": 4},
  // comments are allowed
  {"name": "Skip", "positive": ["Space"]},
  {"name": "Odd", "positive": ["Escape", "Hyperdrive"], "colour": "red"}
])";

TEST(InputMap, ReadsEntriesAndReportsWhatItDrops) {
  DataReport report(DataMode::Check);
  InputMap map = InputMap::Parse(kInputs, "input.json", report);
  EXPECT_TRUE(map.IsDefined("Skip"));
  EXPECT_FALSE(map.IsDefined("Jump"));
  // Four entries less the second "Skip". "Odd" stays, with the one binding that is known.
  ASSERT_EQ(map.Inputs().size(), 3u);
  EXPECT_EQ(map.Find("Skip")->positive.size(), 2u) << "the first 'Skip' wins";
  EXPECT_EQ(map.Find("Odd")->positive.size(), 1u);
  std::vector<std::string> problems;
  for (const DataProblem& p : report.Problems()) problems.push_back(p.Text());
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "input.json: /2/name: the name 'Skip' is already defined; this one is dropped",
                          "input.json: /3/colour: unknown field 'colour'",
                          "input.json: /3/positive/1: unknown binding 'Hyperdrive'"}));
  EXPECT_EQ(report.ErrorCount(), 3);

  DataReport playing(DataMode::Play);
  InputMap::Parse(kInputs, "input.json", playing);
  EXPECT_EQ(playing.ErrorCount(), 0) << "warnings while playing";

  DataReport broken(DataMode::Check);
  // Text that is not whole JSON gives a map with no inputs and a single error.
  EXPECT_TRUE(InputMap::Parse("[{", "input.json", broken).Inputs().empty());
  EXPECT_EQ(broken.ErrorCount(), 1);
}

TEST(InputMap, ButtonsFollowTheirPositiveBindings) {
  DataReport report;
  InputMap map = InputMap::Parse(kInputs, "input.json", report);
  InputFrame frame;
  // Keeps the order the map needs: clear the last frame's edges, make the new input, then update.
  // An update before act() would miss the new edges.
  auto frameWith = [&](auto&& act) {
    frame.StartNewFrame();
    act();
    map.Update(frame, 1.0 / 60);
  };
  frameWith([&] { frame.PressMouseButton(MouseButton::Right); });
  EXPECT_TRUE(map.GetButtonDown("Skip"));
  EXPECT_TRUE(map.GetButton("Skip"));
  frameWith([] {});
  EXPECT_FALSE(map.GetButtonDown("Skip"));
  EXPECT_TRUE(map.GetButton("Skip"));
  frameWith([&] { frame.ReleaseMouseButton(MouseButton::Right); });
  EXPECT_TRUE(map.GetButtonUp("Skip"));
  // Down and up within one frame: both edges.
  frameWith([&] {
    frame.PressKey(Key::Escape);
    frame.ReleaseKey(Key::Escape);
  });
  EXPECT_TRUE(map.GetButtonDown("Skip"));
  EXPECT_TRUE(map.GetButtonUp("Skip"));
  EXPECT_FALSE(map.GetButton("Skip"));
  // A name that is not defined reads as not pressed, and as 0 for an axis.
  EXPECT_FALSE(map.GetButtonDown("Undefined"));
}

TEST(InputMap, AxesEaseTowardsTheRawValue) {
  DataReport report;
  InputMap map = InputMap::Parse(kInputs, "input.json", report);
  InputFrame frame;
  auto step = [&](double dt) {
    frame.StartNewFrame();
    map.Update(frame, dt);
  };
  frame.PressKey(Key::RightArrow);
  map.Update(frame, 0.25);
  EXPECT_EQ(map.GetAxisRaw("Horizontal"), 1.f);
  EXPECT_FLOAT_EQ(map.GetAxis("Horizontal"), 0.5f);  // sensitivity 2 a second
  // 0.5 + 0.5 s * 2 would be 1.5, so the value is held at 1.
  step(0.5);
  EXPECT_FLOAT_EQ(map.GetAxis("Horizontal"), 1.f) << "no further than the raw value";
  frame.ReleaseKey(Key::RightArrow);
  frame.PressKey(Key::LeftArrow);
  map.Update(frame, 0.25);
  EXPECT_EQ(map.GetAxisRaw("Horizontal"), -1.f);
  // Turning from right to left drops the old value of 1 at once, then moves 0.25 s * 2 the other
  // way. Without the snap it would read 0.5.
  EXPECT_FLOAT_EQ(map.GetAxis("Horizontal"), -0.5f) << "snapped to 0 first";
  frame.StartNewFrame();
  frame.ReleaseKey(Key::LeftArrow);
  map.Update(frame, 0.1);
  // With no key held the value falls back towards 0 by gravity: -0.5 + 0.1 s * 4 = -0.1.
  EXPECT_FLOAT_EQ(map.GetAxis("Horizontal"), -0.1f);  // gravity 4 a second
  step(0.0);
  // A whole second of gravity could move it by 4, but it stops at 0 and does not swing to the
  // other side.
  step(1.0);
  EXPECT_EQ(map.GetAxis("Horizontal"), 0.f);
  EXPECT_EQ(map.GetAxis("Undefined"), 0.f);
}

}  // namespace
}  // namespace PX::Platform
