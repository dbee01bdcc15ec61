#pragma once
// Stored settings kept in a JSON file in the data folder: one flat object of int and string values,
// keys sorted. Every change is written at once, atomically, so the file always holds either the old or
// the new settings. Setting a key to the value it already has writes nothing (sliders set every frame).
//
// Loading happens on construction. A missing file means no settings. A file that cannot be read as
// settings (not JSON, not an object) is logged as an error and the store starts empty; the file itself
// is left as it is until the first change, which first copies it to "<file>.bad" so a player's or
// support person's last chance at it is not overwritten. Entries of another type (floats, booleans,
// nested values) or ints out of 32-bit range are skipped with a warning and dropped at the next write.
// A failed write is logged, the change stays in memory, and the next change or Save() retries.

#include <optional>
#include <string>

#include "platform/storage/MemorySettingsStore.h"
#include "platform/storage/SettingsStore.h"

namespace PX::Platform {

class DataFolder;

class FileSettingsStore final : public SettingsStore {
 public:
  static constexpr const char* kDefaultFileName = "settings.json";

  // The folder must outlive the store.
  explicit FileSettingsStore(DataFolder& folder, std::string fileName = kDefaultFileName);

  bool HasKey(std::string_view key) const override { return values_.HasKey(key); }
  int GetInt(std::string_view key, int defaultValue = 0) const override {
    return values_.GetInt(key, defaultValue);
  }
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
    return values_.GetString(key, defaultValue);
  }

  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override;

  const std::string& FileName() const { return fileName_; }

 private:
  void Load();
  bool Persist();
  bool SetAsideUnreadableFile();

  DataFolder& folder_;
  std::string fileName_;
  MemorySettingsStore values_;
  std::optional<std::string> unreadableFile_;  // bytes of a file that did not load, until set aside
  bool dirty_ = false;                         // changes not yet on disk
};

}  // namespace PX::Platform
