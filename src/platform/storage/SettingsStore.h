#pragma once
// Stored settings: small int and string values by key that outlive the run (options, the last save
// slot). Each key holds one value of one type; reading it as the other type gives the default, as does
// a missing key. Setting a key replaces its value and type.

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace PX::Platform {

using SettingValue = std::variant<int, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes sure every change so far is stored; false (logged) when that failed.
  virtual bool Save() = 0;
};

}  // namespace PX::Platform
