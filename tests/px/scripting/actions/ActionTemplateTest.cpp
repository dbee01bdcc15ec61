/*
 * Runs the example action with and without its wait and reads from the journal when the list moves
 * on.
 */
#include "px/scripting/actions/ActionTemplate.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "platform/base/Log.h"

namespace PX {
namespace {

using Test::ListWorld;
using Test::Steps;

TEST(ActionTemplateTest, LogsItsMessageAndHoldsTheListForItsWaitOnlyWithWillWait) {
  ListWorld world;
  Platform::LogCapture log;
  world.AddList("Example", Steps(ActionTemplate::CreateNew("hello", 0.5f), world.Note("after"))).Interact();
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "hello")) << log.Joined();
  // Still inside the 0.5 second wait, so the next action must not have run.
  EXPECT_TRUE(world.journal.empty() || world.journal.back() != "after");
  world.RunSeconds(0.5);
  EXPECT_EQ(world.journal.back(), "end:Example");

  auto instant = ActionTemplate::CreateNew("", 0.5f);
  // The wait time stays at 0.5, yet "after" must be noted before any frame runs.
  instant->willWait = false;
  world.journal.clear();
  world.AddList("Instant", Steps(std::move(instant), world.Note("after"))).Interact();
  EXPECT_EQ(world.journal.back(), "after");
}

}  // namespace
}  // namespace PX
