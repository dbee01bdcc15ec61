/*
 * Has one list pause another in the middle of an action, wait for it to come to rest and then
 * resume it. The order of entries in the shared journal shows that the paused list held back its
 * next action until the resume.
 */
#include "px/scripting/actions/ActionPauseActionList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../ListWorld.h"
#include "px/scripting/ActionListManager.h"

namespace PX {
namespace {

using Test::Journal;
using Test::ListWorld;
using Test::Steps;

// The wait flag counts for a pause and is ignored for a resume.
std::unique_ptr<ActionPauseActionList> PauseOrResume(ActionList& list, PauseResume what, bool wait = false) {
  return what == PauseResume::Pause ? ActionPauseActionList::CreateNew_Pause(&list, wait)
                                    : ActionPauseActionList::CreateNew_Resume(&list);
}

TEST(ActionPauseActionListTest, PausesAListWaitingUntilItHasStoppedThenResumesIt) {
  ListWorld world;
  // o1 takes 0.5 seconds, so it is still running at 0.25 and done after the second 0.25.
  Cutscene& other = world.AddList("Other", Steps(world.Note("o1", {0.5f}), world.Note("o2")));
  Cutscene& control =
      world.AddList("Control", Steps(PauseOrResume(other, PauseResume::Pause, true), world.Note("paused"),
                                     PauseOrResume(other, PauseResume::Resume)));
  other.Interact();
  control.Interact();
  world.RunSeconds(0.25);
  EXPECT_EQ(std::count(world.journal.begin(), world.journal.end(), "paused"), 0) << "o1 is still running";
  world.RunSeconds(0.25);
  world.RunFrames(2);
  const Journal& j = world.journal;
  // Gives the index of the first matching entry, or the journal's size when there is none, so the
  // two assertions below must hold before the positions are compared.
  auto at = [&](const char* entry) { return std::find(j.begin(), j.end(), entry) - j.begin(); };
  ASSERT_LT(at("paused"), static_cast<std::ptrdiff_t>(j.size()));
  ASSERT_LT(at("o2"), static_cast<std::ptrdiff_t>(j.size())) << "resumed after o1";
  EXPECT_LT(at("paused"), at("o2"));
  EXPECT_EQ(std::count(j.begin(), j.end(), "o1"), 1) << "not run again";
}

}  // namespace
}  // namespace PX
