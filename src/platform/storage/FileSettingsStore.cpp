/*
 * Keeps settings in memory and mirrors changes into a JSON file. The constructor loads once; after
 * that, lookups are answered from values_ and never touch the disk. A mutator first checks whether
 * it would change anything, then updates values_ and calls Persist, which rewrites the whole file.
 * While dirty_ is set that check is bypassed, so even repeating a value retries the failed write.
 * Bytes that did not load wait in unreadableFile_ and must reach the ".bad" file before the
 * original may be overwritten.
 */
#include "platform/storage/FileSettingsStore.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/data/JsonText.h"
#include "platform/storage/DataFolder.h"

namespace PX::Platform {

namespace {

using Json = nlohmann::json;

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::optional<int> AsInt32(const Json& value) {
  constexpr auto kMin = std::numeric_limits<int>::min();
  constexpr auto kMax = std::numeric_limits<int>::max();
  // Unsigned goes first because is_number_integer() is true for unsigned values as well. Read as
  // int64, 18446744073709551615 would become -1 and pass the range check; here it exceeds
  // 2147483647 and gives nullopt.
  if (value.is_number_unsigned()) {
    auto v = value.get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(v);
  } else if (value.is_number_integer()) {
    auto v = value.get<std::int64_t>();
    if (v >= kMin && v <= kMax) return static_cast<int>(v);
  }
  return std::nullopt;
}

// Structured values are named, not printed: printing recurses, and a file's nesting depth is not ours
// to choose.
std::string Describe(const Json& value) {
  return value.is_structured() ? std::string("an ") + value.type_name() : value.dump();
}

std::string ToJsonText(const SettingValues& values) {
  Json root = Json::object();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      root[key] = *i;
    } else {
      root[key] = std::get<std::string>(value);
    }
  }
  // Keys or values that are not valid UTF-8 are written with U+FFFD rather than failing the save.
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

FileSettingsStore::FileSettingsStore(DataFolder& folder, std::string fileName)
    : folder_(folder), fileName_(std::move(fileName)) {
  Load();
}

void FileSettingsStore::Load() {
  std::optional<std::string> text = folder_.Read(fileName_);
  if (!text) return;  // missing (or unreadable, which the folder has logged)

  Json root;
  std::string problem;
  if (std::optional<Json> parsed = ParseJsonText(*text, problem)) {
    root = std::move(*parsed);
    // Valid JSON with another top level, such as [1, 2], is refused through the same string as a
    // parse failure, so one branch handles both.
    if (!root.is_object()) problem = std::string("expected an object, found ") + root.type_name();
  }
  if (!problem.empty()) {
    Log::Error("FileSettingsStore: " + Quoted(fileName_) + " is not a settings file (" + problem +
               "); starting with no stored settings. It is kept as " + Quoted(fileName_ + ".bad") +
               " at the next change.");
    // dirty_ stays false here, so a Save() or DeleteAll() straight after a failed load writes
    // nothing and the file survives.
    unreadableFile_ = std::move(*text);
    return;
  }

  SettingValues values;
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else if (std::optional<int> i = AsInt32(value)) {
      values.emplace(key, *i);
    } else {
      Log::Warning("FileSettingsStore: " + Quoted(fileName_) + ": ignored " + Quoted(key) +
                   ": expected a 32-bit integer or a string, found " + Describe(value));
    }
  }
  // Assigned directly rather than through SetInt and SetString, which would write the file while
  // it is being loaded.
  values_ = MemorySettingsStore(std::move(values));
}

void FileSettingsStore::SetInt(std::string_view key, int value) {
  if (!dirty_ && values_.Holds(key, value)) return;
  values_.SetInt(key, value);
  Persist();
}

void FileSettingsStore::SetString(std::string_view key, std::string_view value) {
  if (!dirty_ && values_.Holds(key, std::string(value))) return;
  values_.SetString(key, value);
  Persist();
}

void FileSettingsStore::DeleteKey(std::string_view key) {
  if (!dirty_ && !values_.HasKey(key)) return;
  values_.DeleteKey(key);
  Persist();
}

void FileSettingsStore::DeleteAll() {
  if (!dirty_ && values_.Values().empty()) return;
  values_.DeleteAll();
  Persist();
}

bool FileSettingsStore::Save() {
  return !dirty_ || Persist();
}

bool FileSettingsStore::SetAsideUnreadableFile() {
  if (!unreadableFile_) return true;
  const std::string asideName = fileName_ + ".bad";
  if (!folder_.WriteAtomic(asideName, *unreadableFile_)) return false;
  Log::Warning("FileSettingsStore: the unreadable " + Quoted(fileName_) + " was kept as " +
               Quoted(asideName));
  // Dropped only once the copy is written; after a failure the bytes stay for the next attempt.
  unreadableFile_.reset();
  return true;
}

bool FileSettingsStore::Persist() {
  // Set before trying, so a failure in either step below leaves it set. The order of the two
  // matters: if the copy fails, && skips the write that would replace the unreadable original.
  dirty_ = true;
  if (SetAsideUnreadableFile() && folder_.WriteAtomic(fileName_, ToJsonText(values_.Values()))) {
    dirty_ = false;
    return true;
  }
  Log::Error("FileSettingsStore: could not store the settings in " + Quoted(fileName_) +
             "; the changes are kept in memory and written at the next change or Save()");
  return false;
}

}  // namespace PX::Platform
