/*
 * Filters messages by the settings' showDebugLogs and passes the rest to the platform log at the
 * matching level. Each public call fixes a level and goes through Write, which asks Shown and then
 * Compose. The Object argument is not used.
 */
#include "px/core/PXDebug.h"

#include "platform/base/Log.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"

namespace PX {

namespace {
enum class Level { Info, Warning, Error };

bool Shown(Level level) {
  const SettingsManager* settings = KickStarter::settingsManager();
  // Without settings everything is shown, so a report that the managers themselves are missing
  // still appears.
  if (!settings) return true;
  switch (settings->showDebugLogs) {
    case ShowDebugLogs::Always:
      return true;
    case ShowDebugLogs::OnlyWarningsOrErrors:
      return level != Level::Info;
    case ShowDebugLogs::Never:
      return false;
  }
  // Reached only when the setting holds a value outside the three named ones; the message is then
  // shown.
  return true;
}

void Write(Level level, std::string_view message, const LogContext& where) {
  // Tested before composing, so a hidden message builds no string.
  if (!Shown(level)) return;
  std::string text = PXDebug::Compose(message, where);
  switch (level) {
    case Level::Info:
      Platform::Log::Info(text);
      break;
    case Level::Warning:
      Platform::Log::Warning(text);
      break;
    case Level::Error:
      Platform::Log::Error(text);
      break;
  }
}
}  // namespace

// LogLine's TakePlace searches for this exact wording, so the two must change together. Index 5 in
// list Opening adds "(From Action #5 in ActionList 'Opening')" on a new line, before the suffix.
std::string PXDebug::Compose(std::string_view message, const LogContext& where) {
  std::string text(message);
  if (where.NamesAPlace())
    text +=
        "\n(From Action #" + std::to_string(where.actionIndex) + " in ActionList '" + where.listName + "')";
  text += kSuffix;
  return text;
}

void PXDebug::Log(std::string_view message, const Platform::Object*) {
  Write(Level::Info, message, {});
}
void PXDebug::LogWarning(std::string_view message, const Platform::Object*) {
  Write(Level::Warning, message, {});
}
void PXDebug::LogError(std::string_view message, const Platform::Object*) {
  Write(Level::Error, message, {});
}

void PXDebug::Log(std::string_view message, const LogContext& where, const Platform::Object*) {
  Write(Level::Info, message, where);
}
void PXDebug::LogWarning(std::string_view message, const LogContext& where, const Platform::Object*) {
  Write(Level::Warning, message, where);
}
void PXDebug::LogError(std::string_view message, const LogContext& where, const Platform::Object*) {
  Write(Level::Error, message, where);
}

}  // namespace PX
