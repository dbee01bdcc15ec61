#include "px/core/PXDebug.h"

#include "platform/base/Log.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/scripting/ActionList.h"

namespace PX {

namespace {
enum class Level { Info, Warning, Error };

bool Shown(Level level) {
  const SettingsManager* settings = KickStarter::settingsManager();
  if (!settings) return true;
  switch (settings->showDebugLogs) {
    case ShowDebugLogs::Always:
      return true;
    case ShowDebugLogs::OnlyWarningsOrErrors:
      return level != Level::Info;
    case ShowDebugLogs::Never:
      return false;
  }
  return true;
}

void Write(Level level, std::string_view message, const ActionList* list, const Action* action) {
  if (!Shown(level)) return;
  std::string text = PXDebug::Compose(message, list, action);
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

std::string PXDebug::Compose(std::string_view message, const ActionList* list, const Action* action) {
  std::string text(message);
  if (list && action) {
    int index = list->IndexOf(action);
    if (index >= 0)
      text += "\n(From Action #" + std::to_string(index) + " in ActionList '" + list->Name() + "')";
  }
  text += kSuffix;
  return text;
}

void PXDebug::Log(std::string_view message, const Platform::Object*) {
  Write(Level::Info, message, nullptr, nullptr);
}
void PXDebug::LogWarning(std::string_view message, const Platform::Object*) {
  Write(Level::Warning, message, nullptr, nullptr);
}
void PXDebug::LogError(std::string_view message, const Platform::Object*) {
  Write(Level::Error, message, nullptr, nullptr);
}

void PXDebug::Log(std::string_view message, const ActionList* list, const Action* action,
                  const Platform::Object*) {
  Write(Level::Info, message, list, action);
}
void PXDebug::LogWarning(std::string_view message, const ActionList* list, const Action* action,
                         const Platform::Object*) {
  Write(Level::Warning, message, list, action);
}
void PXDebug::LogError(std::string_view message, const ActionList* list, const Action* action,
                       const Platform::Object*) {
  Write(Level::Error, message, list, action);
}

}  // namespace PX
