/*
 * Holds the text of a minimal game and puts it on disk as a data folder. Files builds a map from
 * relative path to text, partly generated from the list of managers and partly written out as
 * literals. Write saves that map into a staging folder, then renames the folder to the target. The
 * manager list drives both the reference record and the default record files, so a manager added
 * there appears in both.
 */
#include "px/StarterGame.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace PX {

namespace {

namespace fs = std::filesystem;

constexpr const char* kManagers[] = {"ActionsManager",   "SceneManager",     "SettingsManager",
                                     "InventoryManager", "VariablesManager", "SpeechManager",
                                     "CursorManager",    "MenuManager"};

std::string References() {
  std::string text = "// The game's configuration records: one file per manager.\n{\n";
  for (std::size_t i = 0; i < std::size(kManagers); ++i) {
    std::string field = kManagers[i];
    // Lowers the first letter by ASCII offset, so each name must start with A to Z: ActionsManager
    // gives the field actionsManager, while the path keeps the capital.
    field[0] = static_cast<char>(field[0] - 'A' + 'a');
    // With eight managers, i = 0 to 6 end in a comma and i = 7 does not.
    text += std::string("  \"") + field + "\": \"managers/" + kManagers[i] + "\"" +
            (i + 1 < std::size(kManagers) ? ",\n" : "\n");
  }
  return text + "}\n";
}

bool WriteFile(const fs::path& path, const std::string& text) {
  std::error_code ignored;
  // The error can be ignored because a missing folder makes the open below fail, which the return
  // value reports.
  fs::create_directories(path.parent_path(), ignored);
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing flushes the buffer, so a late write error, such as a full disk, is seen by the test
  // that follows.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

std::map<std::string, std::string> StarterGame::Files() {
  std::map<std::string, std::string> files;
  files["References.json"] = References();
  // Gives each manager an empty record first; the settings and variables entries below must come
  // later to replace theirs.
  for (const char* manager : kManagers) files[std::string("managers/") + manager + ".json"] = "{}\n";
  files["managers/SettingsManager.json"] =
      "// How the game plays; see docs/data-format.md, SettingsManager.\n{\"movementMethod\": \"None\"}\n";
  files["managers/VariablesManager.json"] = R"(// The story's global variables.
{
  "vars": [
    {"id": 0, "label": "Visits", "type": "Integer"}
  ]
}
)";
  files["templates/PersistentEngine.json"] = R"(// The run-wide engine object: made once, kept across scenes.
{
  "components": [
    {"type": "StateHandler"}, {"type": "Options"}, {"type": "RuntimeInventory"}, {"type": "RuntimeVariables"},
    {"type": "PlayerMenus"}, {"type": "SceneChanger"}, {"type": "SaveSystem"}, {"type": "LevelStorage"},
    {"type": "RuntimeLanguages"}, {"type": "RuntimeDocuments"}, {"type": "RuntimeObjectives"},
    {"type": "ActionListAssetManager"}
  ]
}
)";
  files["templates/GameEngine.json"] =
      R"(// Every scene's engine object: the registry, the start-up driver and the scene's components.
{
  "components": [
    {"type": "KickStarter"}, {"type": "MultiSceneChecker"}, {"type": "Dialog"}, {"type": "PlayerInput"},
    {"type": "PlayerInteraction"}, {"type": "PlayerMovement"}, {"type": "PlayerCursor"}, {"type": "PlayerQTE"},
    {"type": "SceneSettings"}, {"type": "NavigationManager"}, {"type": "ActionListManager"},
    {"type": "LocalVariables"}, {"type": "MenuSystem"}, {"type": "EventManager"}
  ]
}
)";
  files["scenes/build.json"] =
      "// The scenes of the game; the first one plays first.\n{\"scenes\": [\"Start\"]}\n";
  // The $ref of 2 points at the object with id 2, and the variable Visits matches the label in
  // VariablesManager.json, so these must change together.
  files["scenes/Start.json"] = R"(// The first scene: its start list counts the visit and says hello.
{
  "objects": [
    {"template": "GameEngine", "override": {"components": {"SceneSettings": {"cutsceneOnStart": {"$ref": 2}}}}},
    {"id": 1, "name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
    {"id": 2, "name": "Hello", "components": [{"type": "Cutscene", "actions": [
      {"type": "ActionVarSet", "variable": "Visits", "setVarMethod": "IncreaseByValue", "intValue": 1},
      {"type": "ActionComment", "pxLogType": "AsInfo", "commentText": "Hello from a new game (visit [var:Visits])."}
    ]}]}
  ]
}
)";
  return files;
}

bool StarterGame::Write(const std::string& dir, std::string& error) {
  std::error_code ec;
  const fs::path target(dir);
  if (fs::exists(target, ec) && !(fs::is_directory(target, ec) && fs::is_empty(target, ec))) {
    error = "'" + dir + "' already exists and is not an empty folder: nothing written";
    return false;
  }
  // A bare name has no parent path: for game, staging becomes ./.game.new- plus a random number.
  const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
  // A folder of our own beside the target (never one that is already there).
  const fs::path staging =
      parent / ("." + target.filename().string() + ".new-" + std::to_string(std::random_device{}()));
  // Remembers whether this call made the folder, so the clean-up below cannot delete someone
  // else's.
  const bool created = !fs::exists(staging, ec) && fs::create_directories(staging, ec);
  bool written = created;
  // The && skips the remaining files after the first failure.
  for (const auto& [path, text] : Files()) written = written && WriteFile(staging / path, text);
  if (written) {
    fs::remove(target, ec);  // an empty folder only
    // The rename resets ec, so the check below judges the rename alone and not the removal before
    // it.
    fs::rename(staging, target, ec);
    written = !ec;
  }
  if (!written) {
    if (created) fs::remove_all(staging, ec);
    error = "cannot write the game into '" + dir + "': nothing written";
    return false;
  }
  return true;
}

}  // namespace PX
