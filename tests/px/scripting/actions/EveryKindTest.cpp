// Every kind of the catalogue, as designers' data names it with nothing but its type, runs in a list and
// lets the list end, whether played or skipped.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../ListWorld.h"
#include "game/GameTypes.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/world/TypeRegistry.h"
#include "px/scripting/ActionCatalogue.h"
#include "px/scripting/ActionListManager.h"

namespace PX {
namespace {

using Test::ListWorld;

std::unique_ptr<Action> MakeKind(std::string_view className) {
  std::unique_ptr<Platform::Reflected> made =
      Platform::Runtime::Current().Types().Create(className, Action::StaticType());
  return std::unique_ptr<Action>(static_cast<Action*>(made.release()));
}

TEST(EveryKindTest, EachKindWithItsDefaultsRunsAndTheListEnds) {
  for (const ActionKindInfo& row : ActionCatalogue::All()) {
    for (bool skip : {false, true}) {
      SCOPED_TRACE(std::string(row.className) + (skip ? " skipped" : " played"));
      ListWorld world;
      RegisterAllGameTypes(Platform::Runtime::Current().Types());
      Action::Actions actions;
      actions.push_back(MakeKind(row.className));
      ASSERT_NE(actions.back(), nullptr);
      actions.push_back(world.Note("after"));
      Platform::LogCapture log;
      Cutscene& list = world.AddList("Script", std::move(actions));
      list.Interact();
      if (skip) list.Skip();
      world.RunFrames(3);
      EXPECT_FALSE(world.lists->IsListRunning(&list));
    }
  }
}

}  // namespace
}  // namespace PX
