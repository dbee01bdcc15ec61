/*
 * Keeps settings in an ordered map whose transparent comparator lets lookups take a string_view
 * without building a string. Writes replace both value and type, and reads of the wrong type fall
 * back to the caller's default.
 */
#include "platform/storage/MemorySettingsStore.h"

namespace PX::Platform {

bool MemorySettingsStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // No conversion is tried: a stored "5" read as an int gives defaultValue, although HasKey is
  // true.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void MemorySettingsStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemorySettingsStore::DeleteAll() {
  values_.clear();
}

bool MemorySettingsStore::Holds(std::string_view key, const SettingValue& value) const {
  auto it = values_.find(key);
  // Variants compare the held type before the value, so int 1 and string "1" differ and replacing
  // one with the other counts as a change.
  return it != values_.end() && it->second == value;
}

}  // namespace PX::Platform
