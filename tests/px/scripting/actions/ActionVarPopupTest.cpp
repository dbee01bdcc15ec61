#include "px/scripting/actions/ActionVarPopup.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "px/scripting/LocalVariables.h"

namespace PX {
namespace {

using Test::Journal;
using Test::ListWorld;

TEST(ActionVarPopupTest, TakesTheEndingOfTheChosenLabel) {
  struct Case {
    VariableType type;
    int value;
    Journal taken;  // empty: the branch stops
    const char* logged;
  };
  const Case cases[] = {
      {VariableType::PopUp, 1, {"b"}, ""},
      {VariableType::PopUp, 2, {}, ""},  // a label with no ending
      {VariableType::Integer, 0, {}, "Cannot switch on the Local variable with ID 4 as it is not a PopUp."},
  };
  for (const Case& c : cases) {
    ListWorld world;
    GVar& choice = world.local->localVars.emplace_back();
    choice.id = 4;
    choice.type = c.type;
    choice.popUps = {"left", "right", "up"};
    choice.val = c.value;
    auto popup = ActionVarPopup::CreateNew(VariableLocation::Local, 4, 2);
    popup->endings[0] = ActionEnd::SkipTo(1);
    popup->endings[1] = ActionEnd::SkipTo(2);
    auto a = world.Note("a");
    a->endAction = ResultAction::Stop;
    Platform::LogCapture log;
    world.AddList("Switch", PX::Test::Steps(std::move(popup), std::move(a), world.Note("b"))).Interact();
    Journal taken;
    for (const std::string& entry : world.journal)
      if (entry.size() == 1) taken.push_back(entry);
    EXPECT_EQ(taken, c.taken) << "value " << c.value;
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, c.logged)) << log.Joined();
    }
  }
}

}  // namespace
}  // namespace PX
