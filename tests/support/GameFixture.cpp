/*
 * Keeps a whole minimal game as path and text pairs, then turns it into files and a running
 * engine. The constructor fills the map with defaults, a test edits it, and Start writes it out,
 * opens the engine and loads a scene. RunFrames and GetEngine use the engine that Start makes, so
 * Start has to come first.
 */
#include "support/GameFixture.h"

#include "game/GameTypes.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"

namespace PX::Test {

namespace {
const char* kManagers[] = {"actionsManager",   "sceneManager",  "settingsManager", "inventoryManager",
                           "variablesManager", "speechManager", "cursorManager",   "menuManager"};

// Raises the first letter to get from field to file: "cursorManager" gives
// "managers/CursorManager". The extension is left off because the References entries go without
// it; the constructor adds ".json" for the file itself.
std::string ManagerFile(const std::string& field) {
  std::string name = field;
  name[0] = static_cast<char>(std::toupper(name[0]));
  return "managers/" + name;
}
}  // namespace

std::string GameFixture::ReferencesWithout(const std::string& manager) {
  std::string text = "{";
  bool first = true;
  for (const char* m : kManagers) {
    if (manager == m) continue;
    // The separator goes before each entry but the first one written, so leaving out any manager,
    // even the first, still gives valid JSON.
    text += std::string(first ? "" : ", ") + "\"" + m + "\": \"" + ManagerFile(m) + "\"";
    first = false;
  }
  return text + "}";
}

GameFixture::GameFixture() {
  files["References.json"] = ReferencesWithout("");
  for (const char* m : kManagers) files[ManagerFile(m) + ".json"] = "{}";
  // Replaces the "{}" that the loop above stored, so it has to come after it.
  files["managers/SettingsManager.json"] = R"({"movementMethod": "None"})";
  files["templates/PersistentEngine.json"] = R"({"components": [
      {"type": "StateHandler"}, {"type": "Options"}, {"type": "RuntimeInventory"}, {"type": "RuntimeVariables"},
      {"type": "PlayerMenus"}, {"type": "SceneChanger"}, {"type": "SaveSystem"}, {"type": "LevelStorage"},
      {"type": "RuntimeLanguages"}, {"type": "RuntimeDocuments"}, {"type": "RuntimeObjectives"},
      {"type": "ActionListAssetManager"}]})";
  files["templates/GameEngine.json"] = R"({"components": [
      {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "Dialog"}, {"type": "PlayerInput"},
      {"type": "PlayerInteraction"}, {"type": "PlayerMovement"}, {"type": "PlayerCursor"}, {"type": "PlayerQTE"},
      {"type": "SceneSettings"}, {"type": "NavigationManager"}, {"type": "ActionListManager"},
      {"type": "LocalVariables"}, {"type": "MenuSystem"}, {"type": "EventManager"}]})";
  files["scenes/build.json"] = R"({"scenes": ["Study", "Hall", "Loading", "Cellar"]})";
  const char* scene = R"({"objects": [
      {"template": "GameEngine"},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]}]})";
  // The four scenes share one text; a test that needs them to differ replaces the entry in files.
  for (const char* name : {"Study", "Hall", "Loading", "Cellar"})
    files[std::string("scenes/") + name + ".json"] = scene;
}

GameFixture::~GameFixture() = default;

Platform::Engine& GameFixture::Start(int buildIndex) {
  // Files go to disk only here, before the engine opens the folder, so later edits to the map have
  // no effect until another Start.
  for (const auto& [path, text] : files) dir_.Write(path, text);
  RegisterAllGameTypes(Platform::Runtime::Current().Types());
  Platform::EngineConfig config;
  config.dataRoot = dir_.Path();
  config.render = Platform::RenderMode::Recording;
  engine_ = std::make_unique<Platform::Engine>(config);
  engine_->Open();
  engine_->Scenes().Load(buildIndex);
  return *engine_;
}

void GameFixture::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine_->RunFrame(Platform::Engine::kHeadlessFrameTicks);
}

}  // namespace PX::Test
