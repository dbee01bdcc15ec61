// The Hotspot kinds and the highlight kind: each run and skipped on a hotspot in the scene, and what they
// report when the hotspot, the highlight or the button is missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "px/interaction/Highlight.h"
#include "px/interaction/Hotspot.h"
#include "px/scripting/actions/ActionHighlight.h"
#include "px/scripting/actions/ActionHotspotEnable.h"
#include "px/scripting/actions/ActionInteraction.h"
#include "px/scripting/actions/ActionInteractionCheck.h"
#include "px/scripting/actions/ActionRename.h"

namespace PX {
namespace {

using Platform::LogLevel;
using Test::ListWorld;
using Test::Steps;

// Each test runs twice, once with the list run and once with it skipped (parameter true), and must
// reach the same result both ways. The scene holds a desk with a hotspot and a highlight, and a
// drawer with its own hotspot as the desk's child.
class HotspotKindsTest : public ::testing::TestWithParam<bool> {
 protected:
  HotspotKindsTest() {
    Object& object = world.engine.GetWorld().CreateObject("Desk");
    hotspot = object.AddComponent<Hotspot>();
    // Buttons 0 and 1 exist, so 5 is out of range in the test of missing buttons. The invButtons
    // stay empty for the same test.
    hotspot->useButtons.resize(2);
    hotspot->provideUseInteraction = true;
    glow = object.AddComponent<Highlight>();
    Object& child = world.engine.GetWorld().CreateObject("Drawer");
    child.GetTransform().SetParent(&object.GetTransform());
    drawer = child.AddComponent<Hotspot>();
  }
  // Runs the actions as a list, or skips the list when the test's parameter says so.
  void Play(Action::Actions actions) {
    // Each call adds another list named "Script", while the journal carries on, so a test that
    // reads notes clears it between calls.
    Cutscene& list = world.AddList("Script", std::move(actions));
    if (GetParam())
      list.Skip();
    else
      list.Interact();
    // The results are read after these frames, not straight after the start.
    world.RunFrames(2);
  }
  // A skipped list notes its actions as "skip:" + label.
  bool Ran(const std::string& note) const {
    const std::string noted = GetParam() ? "skip:" + note : note;
    return std::find(world.journal.begin(), world.journal.end(), noted) != world.journal.end();
  }

  ListWorld world;
  // The pointers own nothing; the objects belong to the world above.
  Hotspot* hotspot = nullptr;
  Hotspot* drawer = nullptr;
  Highlight* glow = nullptr;
};

TEST_P(HotspotKindsTest, EnableAndDisableTurnTheHotspotAndItsChildren) {
  Play(Steps(ActionHotspotEnable::CreateNew(hotspot, HotspotChange::Disable, true)));
  EXPECT_FALSE(hotspot->IsOn());
  EXPECT_FALSE(drawer->IsOn());
  // The drawer is still off from the first list, so it shows whether enabling the desk alone
  // reaches the child.
  Play(Steps(ActionHotspotEnable::CreateNew(hotspot, HotspotChange::Enable, false)));
  EXPECT_TRUE(hotspot->IsOn());
  EXPECT_FALSE(drawer->IsOn()) << "without affectChildren the child stays off";
}

TEST_P(HotspotKindsTest, ChangeInteractionAndCheckIt) {
  // Use picks one of the useButtons by number, while Examine changes the single lookButton. Its
  // number 0 must not touch useButtons[0].
  Play(Steps(ActionInteraction::CreateNew(hotspot, InteractionType::Use, 1, HotspotChange::Disable),
             ActionInteraction::CreateNew(hotspot, InteractionType::Examine, 0, HotspotChange::Disable)));
  EXPECT_TRUE(hotspot->useButtons[1].isDisabled);
  EXPECT_FALSE(hotspot->useButtons[0].isDisabled);
  EXPECT_TRUE(hotspot->lookButton.isDisabled);

  // A fail jumps to action 2, the "disabled" note. A pass notes "enabled" and then runs on into
  // "disabled", so only the presence of "enabled" tells the two apart.
  auto check = [&](InteractionType type, int number) {
    auto action = ActionInteractionCheck::CreateNew(hotspot, type, number);
    action->resultActionFail = ResultAction::Skip;
    action->skipActionFail = 2;
    return action;
  };
  world.journal.clear();
  Play(Steps(check(InteractionType::Use, 0), world.Note("enabled"), world.Note("disabled")));
  EXPECT_TRUE(Ran("enabled"));
  // Without this, "enabled" from the first check would still be found.
  world.journal.clear();
  Play(Steps(check(InteractionType::Use, 1), world.Note("enabled"), world.Note("disabled")));
  EXPECT_FALSE(Ran("enabled"));
  EXPECT_TRUE(Ran("disabled"));
}

TEST_P(HotspotKindsTest, RenameSetsTheShownName) {
  Play(Steps(ActionRename::CreateNew(hotspot, "Writing desk", 8)));
  EXPECT_EQ(hotspot->GetName(0), "Writing desk");
  EXPECT_EQ(hotspot->displayLineID, 8);
}

TEST_P(HotspotKindsTest, HighlightKinds) {
  Play(Steps(ActionHighlight::CreateNew(glow, HighlightType::Enable, true)));
  EXPECT_EQ(glow->GetState(), HighlightState::On);
  Play(Steps(ActionHighlight::CreateNew(glow, HighlightType::Disable, true)));
  EXPECT_EQ(glow->GetState(), HighlightState::None);
  Play(Steps(ActionHighlight::CreateNew(glow, HighlightType::PulseOnce)));
  EXPECT_EQ(glow->GetState(), HighlightState::Flash);
  // Ends the flash, so that the pulse below starts from an idle highlight.
  glow->HighlightOffInstant();
  Play(Steps(ActionHighlight::CreateNew(glow, HighlightType::PulseContinually)));
  EXPECT_EQ(glow->GetState(), HighlightState::Pulse);
}

TEST_P(HotspotKindsTest, MissingTargetsAndButtonsAreReportedAndTheListGoesOn) {
  Platform::LogCapture log;
  auto check = ActionInteractionCheck::CreateNew(hotspot, InteractionType::Inventory, 3);
  check->resultActionFail = ResultAction::Skip;
  // Action 6 is the "failed" note: four actions without a valid target come first, then this check
  // at 4 and "passed" at 5.
  check->skipActionFail = 6;
  Play(Steps(ActionHotspotEnable::CreateNew(nullptr, HotspotChange::Disable),
             ActionInteraction::CreateNew(hotspot, InteractionType::Use, 5, HotspotChange::Disable),
             ActionRename::CreateNew(nullptr, "Nothing"),
             ActionHighlight::CreateNew(nullptr, HighlightType::Enable), std::move(check),
             world.Note("passed"), world.Note("failed")));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot turn a hotspot on or off - no hotspot is set"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Hotspot 'Desk' has no button 5 in its useButtons (it has 2)."));
  // Actions are counted from 0, so #1 is the interaction change, the second in the list.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "(From Action #1 in ActionList 'Script')")) << log.Joined();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot rename a hotspot"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot change a highlight"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has no button 3 in its invButtons (it has 0)."));
  // A button that doesn't exist makes the check fail as well as being reported.
  EXPECT_FALSE(Ran("passed"));
  EXPECT_TRUE(Ran("failed"));
}

// Bool() supplies false and true, and the name function turns them into "Run" and "Skipped" in the
// test names.
INSTANTIATE_TEST_SUITE_P(RunAndSkipped, HotspotKindsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Skipped" : "Run";
                         });

}  // namespace
}  // namespace PX
