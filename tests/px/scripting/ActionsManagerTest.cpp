/*
 * Checks how the manager of action kinds labels, sorts, finds and picks a default among its
 * entries. Most tests build a local manager and fill its list by hand. The last one publishes its
 * manager through KickStarter, because the static default lookups go through that global pointer,
 * and it takes the pointer back before the manager goes out of scope.
 */
#include "px/scripting/ActionsManager.h"

#include <gtest/gtest.h>
#include "game/GameTypes.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "px/core/KickStarter.h"
#include "px/scripting/ActionList.h"

#include "px/scripting/actions/ActionPause.h"
#include "px/scripting/actions/ActionRunActionList.h"

namespace PX {
namespace {

// Without an entry or a default the index is -1 and the label comes from the action itself. Once
// listed, the entry's title wins over the action's own, while the category still reads "Engine".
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

  // Only the run kind is left, at index 0, which is also made the default.
  manager.AllActions.erase(manager.AllActions.begin() + 1);
  manager.defaultClass = 0;
  EXPECT_EQ(manager.GetActionTypeIndex(wait), 0) << "an unlisted kind takes the default's place";
  EXPECT_EQ(manager.GetActionTypeLabel(wait), "ActionList: Run");
}

// With true a custom kind gets "ZZ" in place of its category, so sorting by that text puts it
// behind names such as "Engine: Wait". Other kinds read the same either way.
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

namespace PX {
namespace {

ActionType Entry(const char* fileName) {
  ActionType type;
  type.fileName = fileName;
  return type;
}

TEST(ActionsManagerDefault, OldIndexNameAndFirstEntryInThatOrder) {
  struct Case {
    int defaultClass;
    const char* defaultClassName;
    std::vector<const char*> entries;
    const char* expected;
  };
  // In the second case index 5 does not exist in a list of one, so the name is used, even though
  // no entry has it. With neither index nor name the first entry is taken, and an empty list gives
  // an empty name.
  const Case cases[] = {
      {1, "ActionComment", {"ActionPause", "ActionParallel"}, "ActionParallel"},  // the old index wins
      {5, "ActionComment", {"ActionPause"}, "ActionComment"},                     // an index out of range
      {-1, "", {"ActionPause", "ActionComment"}, "ActionPause"},                  // else the first entry
      {-1, "", {}, ""},
  };
  for (const Case& c : cases) {
    ActionsManager manager;
    manager.defaultClass = c.defaultClass;
    manager.defaultClassName = c.defaultClassName;
    for (const char* e : c.entries) manager.AllActions.push_back(Entry(e));
    EXPECT_EQ(manager.DefaultClassName(), c.expected);
  }
}

// A namespace may be present in the query, in the entry or in both, written with "::" or ".".
// Letter case must match, and an empty name matches nothing.
TEST(ActionsManagerDefault, ExistsWithOrWithoutNamespace) {
  ActionsManager manager;
  manager.AllActions = {Entry("ActionPause"), Entry("PX.ActionComment")};
  for (const char* name :
       {"ActionPause", "PX::ActionPause", "PX.ActionPause", "ActionComment", "PX::ActionComment"})
    EXPECT_TRUE(manager.DoesActionExist(name)) << name;
  for (const char* name : {"ActionParallel", "actionpause", ""})
    EXPECT_FALSE(manager.DoesActionExist(name)) << name;
}

TEST(ActionsManagerDefault, DefaultActionIsMadeOrTheProblemLogged) {
  // Actions are created by type name, so the types must be registered before the last step can
  // make one.
  RegisterAllGameTypes(Platform::Runtime::Current().Types());
  {
    Platform::LogCapture log;
    EXPECT_EQ(ActionList::GetDefaultAction(), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Cannot create Action - no Actions Manager found."));
  }
  // This manager has no index, name or entries, so the failure now comes from the missing default
  // and no longer from the missing manager.
  ActionsManager manager;
  KickStarter::SetActionsManager(&manager);
  {
    Platform::LogCapture log;
    EXPECT_EQ(ActionsManager::GetDefaultAction(), "");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Cannot create default Action - no default set."));
  }
  manager.defaultClassName = "ActionComment";
  std::unique_ptr<Action> made = ActionList::GetDefaultAction();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Type().name, "ActionComment");
  // KickStarter still points to the local manager, which is destroyed at the end of this test.
  KickStarter::SetActionsManager(nullptr);
}

}  // namespace
}  // namespace PX
