/*
 * Writes a starter game into a temporary folder, runs the data checks over it, then plays ten
 * frames of it in a recording engine with the log captured. A second test covers refusals: a
 * folder that already holds a file, and a path where nothing can be created. The first test's
 * steps build on each other, as the check and the engine both read what the write produced.
 */
#include "px/StarterGame.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataCheck.h"
#include "platform/data/GameData.h"
#include "platform/data/SceneLoader.h"
#include "px/FrameworkDataCheck.h"
#include "support/TempDir.h"

namespace PX {
namespace {

TEST(StarterGameTest, TheNewGameChecksCleanAndPlaysHeadless) {
  PX::Test::TempDir dir;
  const std::string root = dir.Path() + "/mygame";
  std::string error;
  ASSERT_TRUE(StarterGame::Write(root, error)) << error;
  EXPECT_TRUE(std::filesystem::exists(root + "/scenes/Start.json"));

  Platform::TypeRegistry& types = Platform::Runtime::Current().Types();
  RegisterAllGameTypes(types);
  {
    Platform::GameData data(root, Platform::DataMode::Check);
    Platform::DataCheck check(data, types);
    AddFrameworkDataChecks(check);
    check.Run();
    std::string problems;
    for (const auto& p : data.Report().Problems()) problems += p.Text() + "\n";
    EXPECT_TRUE(data.Report().Problems().empty()) << problems;
  }

  // Declared before the engine, so it hears what Open and Load log and outlives the engine.
  Platform::LogCapture log;
  Platform::EngineConfig config;
  config.dataRoot = root;
  config.render = Platform::RenderMode::Recording;
  Platform::Engine engine(config);
  ASSERT_TRUE(engine.Open() && engine.Scenes().Load(0)) << log.Joined();
  for (int frame = 0; frame < 10; ++frame) engine.RunFrame(Platform::Engine::kHeadlessFrameTicks);
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Hello from a new game (visit 1).")) << log.Joined();
  EXPECT_EQ(log.Count(Platform::LogLevel::Error), 0) << log.Joined();
  EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 0) << log.Joined();
}

TEST(StarterGameTest, AFolderInTheWayIsRefusedAndLeftAsItWas) {
  PX::Test::TempDir dir;
  dir.Write("taken/notes.txt", "mine");
  std::string error;
  EXPECT_FALSE(StarterGame::Write(dir.Path() + "/taken", error));
  EXPECT_NE(error.find("already exists and is not an empty folder: nothing written"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/taken/References.json"));
  // Counts what lies beside the target: "taken" alone gives 1, a leftover folder would make it 2.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) entries += entry.exists();
  EXPECT_EQ(entries, 1) << "no staging folder is left behind";

  // The first refusal's text also holds "nothing written", so it is cleared lest it satisfy the
  // next check.
  error.clear();
  EXPECT_FALSE(StarterGame::Write("/proc/no-such-place/game", error));
  EXPECT_NE(error.find("nothing written"), std::string::npos) << error;
}

}  // namespace
}  // namespace PX
