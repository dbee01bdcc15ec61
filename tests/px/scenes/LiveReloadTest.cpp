// The designer's edit-and-see loop: a headless game whose data files change between frames.
#include "px/scenes/LiveReload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "platform/world/World.h"
#include "px/StarterGame.h"
#include "support/TempDir.h"

namespace PX {
namespace {

using Platform::LogLevel;

// The starter game, whose start list counts the visits in a global variable and greets; its greeting
// comes from an asset, so that both the scene file and the asset can be edited.
class LiveReloadTest : public ::testing::Test {
 protected:
  // Done here and not in a constructor because the ASSERT macros return from the function, which a
  // constructor does not allow.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(StarterGame::Write(root, error)) << error;
    WriteGreeting("Hello");
    std::string scene = Read("scenes/Start.json");
    // Holds everything from the greeting action to the end of the file. The replacement therefore
    // starts where this text starts and runs to its first closing brace, which works as long as
    // the action has no brace inside it.
    const std::string comment = scene.substr(scene.find("{\"type\": \"ActionComment\""));
    scene.replace(
        scene.find(comment), comment.find('}') + 1,
        R"({"type": "ActionRunActionList", "listSource": "AssetFile", "actionListAsset": "actionlists/Greet"})");
    Write("scenes/Start.json", scene);

    RegisterAllGameTypes(Platform::Runtime::Current().Types());
    Platform::EngineConfig config;
    config.dataRoot = root;
    config.render = Platform::RenderMode::Recording;
    engine = std::make_unique<Platform::Engine>(config);
    ASSERT_TRUE(engine->Open() && engine->Scenes().Load(0)) << log.Joined();
    watch = std::make_unique<LiveReload>(*engine, 0.0);  // a look every frame
    Frames(5);
    // The greeting proves that the scene now runs the asset, and sets the count of visits at 1 for
    // the tests to build on.
    ASSERT_TRUE(log.Contains(LogLevel::Info, "Hello (visit 1).")) << log.Joined();
  }
  void TearDown() override {
    // The watch was made on the engine, so it goes first.
    watch.reset();
    engine.reset();
  }

  std::string Read(const std::string& path) const {
    std::ifstream in(root + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(const std::string& path, const std::string& text) const {
    // An output stream does not create missing folders.
    std::filesystem::create_directories(std::filesystem::path(root + "/" + path).parent_path());
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the next frame looks.
    std::ofstream(root + "/" + path) << text;
  }
  // The greeting goes into the JSON without escaping, so it must hold no quotes or backslashes.
  void WriteGreeting(const std::string& greeting) const {
    Write("actionlists/Greet.json", R"({"actions": [{"type": "ActionComment", "pxLogType": "AsInfo",
        "commentText": ")" + greeting + R"( (visit [var:Visits])."}]})");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame(Platform::Engine::kHeadlessFrameTicks);
  }
  // Counts by the wording of the reload line, over the whole log since the start of the test.
  int Reloads() const {
    int count = 0;
    for (const auto& e : log.Entries()) count += e.text.find("from its start") != std::string::npos;
    return count;
  }

  // The folder comes first because root is built from it and because members are destroyed in
  // reverse order, so the files outlast the log and the engine.
  PX::Test::TempDir dir;
  std::string root = dir.Path() + "/game";
  Platform::LogCapture log;
  std::unique_ptr<Platform::Engine> engine;
  std::unique_ptr<LiveReload> watch;
};

TEST_F(LiveReloadTest, AnEditedAssetOrSceneReloadsTheSceneFromItsStartAndTheRunKeepsItsVariables) {
  WriteGreeting("Good evening");
  Frames(5);
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "--watch: actionlists/Greet.json changed: reloading scene 'Start' from its start"))
      << log.Joined();
  // Visit 2 shows both halves: the start list ran again, and the variable kept its value instead
  // of starting over.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Good evening (visit 2).")) << log.Joined();

  // A trailing comment changes the file but none of its objects, and that is enough for a reload.
  Write("scenes/Start.json", Read("scenes/Start.json") + "\n// a designer's note\n");
  Frames(5);
  EXPECT_TRUE(log.Contains(LogLevel::Info,
                           "--watch: scenes/Start.json changed: reloading scene 'Start' from its start"))
      << log.Joined();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Good evening (visit 3).")) << log.Joined();
  // With a look every frame and five frames after each edit, two reloads mean that an edit is
  // acted on once.
  EXPECT_EQ(Reloads(), 2);
  EXPECT_EQ(engine->GetWorld().ActiveScene()->Name(), "Start");
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.Joined();
}

TEST_F(LiveReloadTest, ChangesItCannotShowNowAreSaidAndTheSceneGoesOn) {
  struct Case {
    const char* what;
    std::string path;
    std::string text;  // empty: the file is removed
    std::string line;
  };
  // The order matters: the third case removes the file that the second one wrote.
  const Case cases[] = {
      {"a manager", "managers/VariablesManager.json", Read("managers/VariablesManager.json") + "\n",
       "--watch: managers/VariablesManager.json changed: it is read once a run, so the change shows when the "
       "game starts again"},
      {"another scene", "scenes/Cellar.json", R"({"objects": []})",
       "--watch: scenes/Cellar.json changed: it is read when its scene opens; the scene in play goes on"},
      {"a removed file", "scenes/Cellar.json", "",
       "--watch: scenes/Cellar.json was removed; the scene in play goes on"},
  };
  // Kept to be compared at the end: the same address then means that the scene's objects were not
  // replaced.
  const Platform::Object* hello = engine->GetWorld().FindObject("Hello");
  ASSERT_NE(hello, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.text.empty())
      std::filesystem::remove(root + "/" + c.path);
    else
      Write(c.path, c.text);
    Frames(3);
    EXPECT_TRUE(log.Contains(LogLevel::Info, c.line)) << log.Joined();
  }
  EXPECT_EQ(Reloads(), 0) << log.Joined();
  EXPECT_EQ(engine->GetWorld().FindObject("Hello"), hello) << "the scene in play was not built again";
}

TEST_F(LiveReloadTest, AnEditThatDoesNotReadKeepsTheSceneUntilItIsFixed) {
  const std::string good = Read("actionlists/Greet.json");
  // Half of the text leaves its brackets open, so it cannot be read as JSON.
  Write("actionlists/Greet.json", good.substr(0, good.size() / 2));  // saved half-way through an edit
  Frames(3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "actionlists/Greet.json: syntax error")) << log.Joined();
  EXPECT_TRUE(
      log.Contains(LogLevel::Info,
                   "--watch: actionlists/Greet.json changed but does not read: the scene in play goes on "
                   "as it was; fix the file and save it again"))
      << log.Joined();
  EXPECT_EQ(Reloads(), 0);

  WriteGreeting("Fixed");
  Frames(5);
  EXPECT_EQ(Reloads(), 1) << log.Joined();
  // Visit 2 and not 3: the broken file did not run the start list, so the count moved on just with
  // the good one.
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Fixed (visit 2).")) << log.Joined();
}

}  // namespace
}  // namespace PX
