/*
 * Loads small scenes from a temporary folder into a World and checks what can be found there
 * afterwards. Direct loads go by build number or by name and either replace the open scenes or add
 * to them. Asynchronous loads move on when ActivateFinishedLoads() is called, and the caller can
 * hold back the last step.
 */
#include "platform/data/SceneLoader.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/data/DataLoader.h"
#include "platform/world/TypeRegistry.h"
#include "platform/world/World.h"
#include "support/TempDir.h"

namespace PX::Platform {
namespace {

class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() {
    dir.Write("scenes/build.json", R"({"scenes": ["Study", "Hall"]})");
    dir.Write("scenes/Study.json", R"({"objects": [{"name": "Desk"}]})");
    dir.Write("scenes/Hall.json", R"({"objects": [{"name": "Clock"}]})");
  }
  // The order of these members matters: data needs the folder's path, loader needs data and types,
  // and scenes needs world and loader. They are all built before the constructor's body writes the
  // files, so the files must be read later than that.
  PX::Test::TempDir dir;
  TypeRegistry types;
  GameData data{dir.Path()};
  DataLoader loader{data, types};
  World world;
  SceneLoader scenes{world, loader};
};

TEST_F(SceneLoaderTest, LoadsByNumberOrNameSingleOrAdditive) {
  std::vector<std::string> loaded;
  scenes.AddLoadedListener([&](Scene& s, LoadSceneMode) { loaded.push_back(s.Name()); });
  ASSERT_NE(scenes.Load(0), nullptr);
  ASSERT_NE(scenes.Load("Hall", LoadSceneMode::Additive), nullptr);
  EXPECT_NE(world.FindObject("Desk"), nullptr);
  EXPECT_NE(world.FindObject("Clock"), nullptr);
  EXPECT_EQ(world.ActiveScene()->Name(), "Study");
  // Number 1 is the second name in build.json, "Hall". It is already open, yet it loads again and
  // reaches the listener a third time.
  scenes.Load(1);
  EXPECT_EQ(world.FindObject("Desk"), nullptr) << "a single load closes the other scenes";
  EXPECT_EQ(world.ActiveScene()->BuildIndex(), 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Study", "Hall", "Hall"}));
  world.FlushDestroys();

  LogCapture log;
  EXPECT_EQ(scenes.Load(7), nullptr);
  EXPECT_EQ(scenes.Load("Cellar"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 7 is not in the build list"));
}

TEST_F(SceneLoaderTest, AsyncLoadHoldsActivationUntilAllowed) {
  auto load = scenes.LoadAsync("Hall");
  load->allowSceneActivation = false;
  // Nothing counts as done until ActivateFinishedLoads() runs. With activation held, that call
  // takes progress to 0.9 and stops there; the next call after the flag is set finishes the load.
  EXPECT_EQ(load->Progress(), 0.f);
  scenes.ActivateFinishedLoads();
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(load->IsDone());
  EXPECT_EQ(world.FindObject("Clock"), nullptr) << "a built scene is not searched before it runs";
  load->allowSceneActivation = true;
  scenes.ActivateFinishedLoads();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(load->GetScene()->Name(), "Hall");
  EXPECT_NE(world.FindObject("Clock"), nullptr);
}

}  // namespace
}  // namespace PX::Platform
