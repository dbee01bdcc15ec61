#pragma once
// One game's designers' data: a folder of JSON files (comments allowed) and art. Files are named by their
// path under the root ("scenes/Study.json"); paths that would leave the root are refused. Parsed files
// are cached for the run.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/DataReport.h"

namespace PX::Platform {

class GameData {
 public:
  explicit GameData(std::string root, DataMode mode = DataMode::Play);
  ~GameData();
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  const std::string& Root() const { return root_; }
  DataReport& Report() { return report_; }

  // False for paths that are absolute or climb out of the root with "..".
  static bool IsSafeRelativePath(std::string_view relPath);
  bool Exists(std::string_view relPath) const;
  std::string FullPath(std::string_view relPath) const;
  std::optional<std::string> ReadText(std::string_view relPath) const;

  // The parsed file, or null (reported: missing file, syntax error with line and column).
  const nlohmann::json* Json(std::string_view relPath);
  // Like Json, but a missing file is not a problem.
  const nlohmann::json* JsonIfExists(std::string_view relPath);

  // Scene names in build order, from "scenes/build.json"; index = build number.
  const std::vector<std::string>& BuildList();
  int BuildIndexOf(std::string_view sceneName);
  static std::string ScenePath(std::string_view sceneName) {
    return "scenes/" + std::string(sceneName) + ".json";
  }
  static std::string TemplatePath(std::string_view name) {
    return "templates/" + std::string(name) + ".json";
  }

  // Drops what was read of the file (its parsed text, and the build list for "scenes/build.json"), so the
  // next use reads it again: a designer changed it while the game runs.
  void Forget(std::string_view relPath);

  // Every file under the root whose path ends with `extension`, sorted.
  std::vector<std::string> ListFiles(std::string_view extension) const;

 private:
  std::string root_;
  DataReport report_;
  std::unordered_map<std::string, std::unique_ptr<nlohmann::json>> cache_;  // null: failed to load
  std::optional<std::vector<std::string>> buildList_;
};

}  // namespace PX::Platform
