// Kinds whose part of the game is still to come: each run says so once and takes the ending a kind of its
// shape takes when nothing happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/world/TypeRegistry.h"
#include "px/scripting/ActionCatalogue.h"
#include "px/scripting/actions/ActionCamera.h"
#include "px/scripting/actions/ActionDocumentCheck.h"
#include "px/scripting/actions/ActionObjectiveCheck.h"

namespace PX {
namespace {

using Platform::LogLevel;
using Test::ListWorld;
using Test::Steps;

TEST(ActionNoEffectYetTest, SaysSoOnceAndTakesTheEndingOfItsShape) {
  struct Case {
    std::unique_ptr<Action> (*make)();
    const char* label;
    bool goesOn;  // the next action runs
  };
  const Case cases[] = {
      {[]() -> std::unique_ptr<Action> { return std::make_unique<ActionCamera>(); }, "Camera: Switch", true},
      {[]() -> std::unique_ptr<Action> { return std::make_unique<ActionDocumentCheck>(); }, "Document: Check",
       false},  // a check fails, and its fail ending stops by default
      {[]() -> std::unique_ptr<Action> { return std::make_unique<ActionObjectiveCheck>(); },
       "Objective: Check state", false},  // a choice stops
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ListWorld world;
    Action::Actions actions;
    actions.push_back(c.make());
    actions.push_back(world.Note("after"));
    Platform::LogCapture log;
    world.AddList("Script", std::move(actions)).Interact();
    world.RunFrames(2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Joined();
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "'" + std::string(c.label) +
                                            "' has no effect yet: the part of the game it acts on is "
                                            "still to come.\n(From Action #0 in ActionList 'Script')"))
        << log.Joined();
    EXPECT_EQ(std::count(world.journal.begin(), world.journal.end(), "after"), c.goesOn ? 1 : 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
  }
}

TEST(ActionNoEffectYetTest, ACheckStillFollowsItsDesignedFailEnding) {
  ListWorld world;
  auto check = std::make_unique<ActionDocumentCheck>();
  check->resultActionFail = ResultAction::Skip;
  check->skipActionFail = 2;
  world.AddList("Script", Steps(std::move(check), world.Note("passed"), world.Note("failed"))).Interact();
  world.RunFrames(2);
  EXPECT_EQ(world.journal, (PX::Test::Journal{"begin:Script", "failed", "end:Script"}));
}

// The catalogue's word on which kinds have no effect yet (pxtool check names them) is what running a new
// one of each kind shows.
TEST(ActionNoEffectYetTest, TheCatalogueNamesExactlyTheKindsThatSaySo) {
  for (const ActionKindInfo& kind : ActionCatalogue::All()) {
    SCOPED_TRACE(std::string(kind.className));
    ListWorld world;
    const Platform::TypeInfo* type = Platform::Runtime::Current().Types().Find(kind.className);
    ASSERT_TRUE(type && type->create) << "the kind is not registered";
    std::unique_ptr<Action> action(static_cast<Action*>(type->create()));
    Action::Actions actions;
    actions.push_back(std::move(action));
    Platform::LogCapture log;
    world.AddList("Script", std::move(actions)).Interact();
    world.RunFrames(2);
    const bool saysSo = log.Contains(LogLevel::Warning, "' has no effect yet");
    EXPECT_EQ(saysSo, !ActionCatalogue::HasEffectYet(kind.className))
        << (saysSo ? "running it says it has no effect yet: add it to the catalogue's kWithoutEffectYet"
                   : "it has an effect now: take it out of the catalogue's kWithoutEffectYet")
        << "\n"
        << log.Joined();
  }
}

}  // namespace
}  // namespace PX
