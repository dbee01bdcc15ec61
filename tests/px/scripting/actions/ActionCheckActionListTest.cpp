/*
 * Runs short action lists whose first action asks whether another list is running, and reads the
 * branch it took from the journal in ListWorld. The first test asks about a list in the scene and
 * about an asset, before and after they start. The second has a list ask about itself, once in a
 * normal run and once while it is skipped.
 */
#include "px/scripting/actions/ActionCheckActionList.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "px/scripting/AdvGame.h"

namespace PX {
namespace {

using Test::Journal;
using Test::ListWorld;
using Test::Steps;

// A fail jumps to action 2. In a list of check, "yes", "no", a fail therefore notes only "no",
// while a pass notes "yes" and then "no".
std::unique_ptr<ActionCheckActionList> CheckRunning(ActionList* list) {
  auto check = ActionCheckActionList::CreateNew(list);
  check->resultActionFail = ResultAction::Skip;
  check->skipActionFail = 2;
  return check;
}

TEST(ActionCheckActionListTest, PassesWhileTheListOrAnInstanceOfTheAssetRuns) {
  ListWorld world;
  Cutscene& other = world.AddList("Other", Steps(world.Note("o", {10.f})));
  ActionListAsset& asset = world.AddAsset("Chapter", Steps(world.Note("c", {10.f})));
  auto onAsset = CheckRunning(nullptr);
  onAsset->target.listSource = ActionListSource::AssetFile;
  onAsset->target.actionListAsset = AssetRef<ActionListAsset>(&asset, "actionlists/Chapter");
  Cutscene& checkList =
      world.AddList("Check", Steps(CheckRunning(&other), world.Note("yes"), world.Note("no")));
  Cutscene& checkAsset =
      world.AddList("CheckAsset", Steps(std::move(onAsset), world.Note("yes"), world.Note("no")));

  checkList.Interact();
  checkAsset.Interact();
  EXPECT_EQ(world.journal, (Journal{"begin:Check", "no", "begin:CheckAsset", "no"}));
  other.Interact();
  AdvGame::RunActionListAsset(&asset);
  // Drops what the two targets noted as they started, so the second comparison covers the checking
  // lists alone.
  world.journal.clear();
  checkList.Interact();
  checkAsset.Interact();
  EXPECT_EQ(world.journal, (Journal{"begin:Check", "yes", "no", "begin:CheckAsset", "yes", "no"}));
}

TEST(ActionCheckActionListTest, ChecksForItsOwnSkipLookAfresh) {
  ListWorld world;
  auto selfSkipping = CheckRunning(nullptr);
  selfSkipping->checkSelfSkipping = true;
  auto skipped = world.Note("skipped");
  // Stop keeps a passing check from reaching "played", so the two branches never mix in the
  // journal.
  skipped->endAction = ResultAction::Stop;
  Cutscene& list = world.AddList(
      "Intro", Steps(std::move(selfSkipping), std::move(skipped), world.Note("played", {10.f})));
  list.Interact();
  EXPECT_EQ(world.journal, (Journal{"begin:Intro", "played"}));
  world.journal.clear();
  list.Skip();
  EXPECT_EQ(world.journal, (Journal{"begin-skip:Intro", "skip:skipped"}))
      << "not the branch it took when it ran";
}

}  // namespace
}  // namespace PX
