/*
 * Captures the log while lists run, to check two kinds of output: the text that a comment action
 * writes itself, at the level chosen for it, and the designers' note that an action can carry.
 * Both end with the place they came from, so the tests match the list name and action number too.
 */
#include "px/scripting/actions/ActionComment.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "px/core/KickStarter.h"
#include "px/scripting/ActionsManager.h"
#include "px/scripting/LocalVariables.h"

namespace PX {
namespace {

using Platform::LogLevel;
using Test::ListWorld;
using Test::Steps;

TEST(ActionCommentTest, WritesItsTextWithTokensReplacedAtTheChosenLevel) {
  struct Case {
    PXLogType type;
    int infos, warnings, errors;
  };
  const Case cases[] = {{PXLogType::No, 0, 0, 0},
                        {PXLogType::AsInfo, 1, 0, 0},
                        {PXLogType::AsWarning, 0, 1, 0},
                        {PXLogType::AsError, 0, 0, 1}};
  for (const Case& c : cases) {
    ListWorld world;
    // The token [localvar:0] finds this variable by its id and is replaced by its value, which
    // turns the text into "Clues: 4".
    GVar& clue = world.local->localVars.emplace_back();
    clue.id = 0;
    clue.type = VariableType::Integer;
    clue.val = 4;
    world.AddList("Intro", Steps(ActionComment::CreateNew("Clues: [localvar:0]", c.type)));
    // The capture starts after the world is built, so the counts take in only what the run logs.
    Platform::LogCapture log;
    world.engine.GetWorld().FindObject("Intro")->GetComponent<ActionList>()->Interact();
    EXPECT_EQ(log.Count(LogLevel::Info), c.infos);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
    if (c.type != PXLogType::No) {
      EXPECT_TRUE(log.Contains("Clues: 4\n(From Action #0 in ActionList 'Intro')\n\n -> PX debug logger"))
          << log.Joined();
    }
  }
}

TEST(ActionCommentTest, ADesignersNotePrintsWithTheKindsLabelWhenTheSettingsAskForIt) {
  ListWorld world;
  world.settings.printActionCommentsInConsole = true;
  auto note = world.Note("a");
  note->showComment = true;
  note->comment = "Why this waits";
  auto comment = ActionComment::CreateNew("");
  comment->showComment = true;
  comment->comment = "Listed";
  ActionsManager actions;
  // The entry has to be made before comment is moved into the list, as the move leaves the pointer
  // null. Its title is what the second expected line shows.
  actions.AllActions.emplace_back(*comment);
  actions.AllActions.back().title = "Note to self";
  KickStarter::SetActionsManager(&actions);
  Platform::LogCapture log;
  world.AddList("Intro", Steps(std::move(note), std::move(comment))).Interact();
  EXPECT_TRUE(
      log.Contains(LogLevel::Info, "Why this waits\n(From Action '(0) Custom: ' in ActionList 'Intro')"))
      << "a kind the manager does not list is named by its own category and title";
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "Listed\n(From Action '(1) ActionList: Note to self' in ActionList 'Intro')"));
  // The manager is a local of this test, so KickStarter must let go of it before it is destroyed.
  KickStarter::SetActionsManager(nullptr);
}

}  // namespace
}  // namespace PX
