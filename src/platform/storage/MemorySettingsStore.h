#pragma once
// Stored settings that live only as long as this object: tests and runs that must leave no trace.
// FileSettingsStore keeps its values in one of these too.

#include "platform/storage/SettingsStore.h"

namespace PX::Platform {

class MemorySettingsStore final : public SettingsStore {
 public:
  MemorySettingsStore() = default;
  explicit MemorySettingsStore(SettingValues values) : values_(std::move(values)) {}

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override { return true; }

  const SettingValues& Values() const { return values_; }
  // Whether setting this value would change anything (used to skip needless file writes).
  bool Holds(std::string_view key, const SettingValue& value) const;

 private:
  SettingValues values_;
};

}  // namespace PX::Platform
