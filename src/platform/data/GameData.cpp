/*
 * Serves one game's data folder as raw text, parsed JSON and an ordered scene list, with load
 * problems going to one report. A JSON request passes a path check, a file read and a parse, and
 * its outcome, good or bad, is kept under the path text as given. The scene list is built through
 * that cache on first use and kept separately, so a changed build file has to be dropped from
 * both. Pointers and references handed out point into these stores and last until Forget drops
 * their entry.
 */
#include "platform/data/GameData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/data/JsonText.h"

namespace PX::Platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr const char* kBuildListPath = "scenes/build.json";
}

GameData::GameData(std::string root, DataMode mode) : root_(std::move(root)), report_(mode) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

// Defined here because the cache owns json objects and destroying them needs the full type, which
// the header only forward-declares.
GameData::~GameData() = default;

bool GameData::IsSafeRelativePath(std::string_view relPath) {
  if (relPath.empty() || relPath.front() == '/' || relPath.find('\\') != std::string_view::npos) return false;
  fs::path p{std::string(relPath)};
  // Compares whole path components, so "notes..txt" passes, while "art/../scenes" is refused even
  // though it would end inside the root.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::string GameData::FullPath(std::string_view relPath) const {
  return root_ + "/" + std::string(relPath);
}

bool GameData::Exists(std::string_view relPath) const {
  if (!IsSafeRelativePath(relPath)) return false;
  std::error_code ec;
  return fs::is_regular_file(FullPath(relPath), ec);
}

std::optional<std::string> GameData::ReadText(std::string_view relPath) const {
  if (!IsSafeRelativePath(relPath)) return std::nullopt;
  std::ifstream in(FullPath(relPath), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const json* GameData::JsonIfExists(std::string_view relPath) {
  if (!Exists(relPath)) return nullptr;
  return Json(relPath);
}

const json* GameData::Json(std::string_view relPath) {
  std::string key(relPath);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
  // The empty slot goes in before the checks, so a failure below is remembered as null: later
  // calls return null without reporting it again, until Forget removes the entry.
  std::unique_ptr<json>& slot = cache_[key];
  if (!IsSafeRelativePath(relPath)) {
    report_.Error(key, "", "the path leaves the data folder");
    return nullptr;
  }
  auto text = ReadText(relPath);
  if (!text) {
    report_.Error(key, "", "file not found in " + root_);
    return nullptr;
  }
  std::string error;
  if (std::optional<json> parsed = ParseJsonText(*text, error))
    slot = std::make_unique<json>(std::move(*parsed));
  else
    report_.Error(key, "", "syntax error: " + error);
  return slot.get();
}

void GameData::Forget(std::string_view relPath) {
  cache_.erase(std::string(relPath));
  if (relPath == kBuildListPath) buildList_.reset();
}

const std::vector<std::string>& GameData::BuildList() {
  if (buildList_) return *buildList_;
  // Set before loading, so a missing or malformed build file leaves an empty list that is kept,
  // and its error is not repeated on the next call.
  buildList_.emplace();
  const json* list = Json(kBuildListPath);
  if (!list) return *buildList_;
  const json* scenes = list->is_object() && list->contains("scenes") ? &(*list)["scenes"] : nullptr;
  if (!scenes || !scenes->is_array()) {
    report_.Error(kBuildListPath, "/scenes", "expected an array of scene names");
    return *buildList_;
  }
  for (std::size_t i = 0; i < scenes->size(); ++i) {
    const json& name = (*scenes)[i];
    std::string pointer = "/scenes/" + std::to_string(i);
    if (!name.is_string()) {
      report_.Error(kBuildListPath, pointer, "expected a scene name");
      buildList_->emplace_back();  // keeps later build numbers where the designer put them
      continue;
    }
    buildList_->push_back(name.get<std::string>());
    if (!Exists(ScenePath(buildList_->back())))
      report_.Error(kBuildListPath, pointer, "no scene file " + ScenePath(buildList_->back()));
  }
  for (const auto& [key, value] : list->items())
    if (key != "scenes") report_.UnknownField(kBuildListPath, "/" + key, key);
  return *buildList_;
}

// With ["A", 5, "B"] in the file, "B" gives 2, since the bad entry still holds place 1. A name
// listed twice gives its first position.
int GameData::BuildIndexOf(std::string_view sceneName) {
  const auto& list = BuildList();
  auto it = std::find(list.begin(), list.end(), sceneName);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::vector<std::string> GameData::ListFiles(std::string_view extension) const {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::string rel = fs::relative(it->path(), root_, ec).generic_string();
    // The size test comes first because the subtraction is unsigned and would wrap for a path
    // shorter than the extension.
    if (rel.size() >= extension.size() &&
        rel.compare(rel.size() - extension.size(), extension.size(), extension) == 0)
      out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace PX::Platform
