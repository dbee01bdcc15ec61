#include "px/scripting/ActionsManager.h"

#include <gtest/gtest.h>

#include "px/scripting/actions/ActionPause.h"
#include "px/scripting/actions/ActionRunActionList.h"

namespace PX {
namespace {

TEST(ActionsManagerTest, LabelsAKindByItsEntryOrElseByItsOwnCategoryAndTitle) {
  ActionPause wait;
  ActionRunActionList run;
  ActionsManager manager;
  EXPECT_EQ(manager.GetActionTypeIndex(wait), -1);
  EXPECT_EQ(manager.GetActionTypeLabel(wait), "Engine: Wait");

  manager.AllActions.emplace_back(run);
  manager.AllActions.emplace_back(wait);
  manager.AllActions[1].title = "Pause a while";
  EXPECT_EQ(manager.GetActionTypeIndex(wait), 1);
  EXPECT_EQ(manager.GetActionTypeLabel(wait), "Engine: Pause a while");

  manager.AllActions.erase(manager.AllActions.begin() + 1);
  manager.defaultClass = 0;
  EXPECT_EQ(manager.GetActionTypeIndex(wait), 0) << "an unlisted kind takes the default's place";
  EXPECT_EQ(manager.GetActionTypeLabel(wait), "ActionList: Run");
}

TEST(ActionsManagerTest, FullTitlesSortCustomKindsLast) {
  ActionType custom;
  custom.title = "Open safe";
  ActionType pause{ActionPause()};
  EXPECT_EQ(pause.fileName, "ActionPause");
  EXPECT_EQ(pause.GetFullTitle(), "Engine: Wait");
  EXPECT_EQ(pause.GetFullTitle(true), "Engine: Wait");
  EXPECT_EQ(custom.GetFullTitle(), "Custom: Open safe");
  EXPECT_EQ(custom.GetFullTitle(true), "ZZOpen safe");
  EXPECT_TRUE(pause.IsMatch(ActionType{ActionPause()}));
  EXPECT_FALSE(pause.IsMatch(custom));
}

}  // namespace
}  // namespace PX
