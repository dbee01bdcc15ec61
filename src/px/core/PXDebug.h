#pragma once
// The framework's logger. Every message ends with "\n\n -> PX debug logger"; messages about an action say
// which action of which list (a small LogContext the caller fills, so the logger knows nothing of lists);
// the settings' showDebugLogs filters them (everything shows when there are no settings).

#include <string>
#include <string_view>

#include "platform/world/EnumInfo.h"

namespace PX::Platform {
class Object;
}

namespace PX {

enum class ShowDebugLogs { Always = 0, OnlyWarningsOrErrors = 1, Never = 2 };
PX_ENUM_NAMES(ShowDebugLogs, Always, OnlyWarningsOrErrors, Never)

// Where a message about an action comes from: the list's name and the action's index in it. An index
// below zero (an action outside any list) names no place.
struct LogContext {
  std::string listName;
  int actionIndex = -1;

  bool NamesAPlace() const { return actionIndex >= 0; }
};

class PXDebug {
 public:
  static constexpr std::string_view kSuffix = "\n\n -> PX debug logger";

  static void Log(std::string_view message, const Platform::Object* context = nullptr);
  static void LogWarning(std::string_view message, const Platform::Object* context = nullptr);
  static void LogError(std::string_view message, const Platform::Object* context = nullptr);

  // About an action: the text names the action's index in its list when the context names a place.
  static void Log(std::string_view message, const LogContext& where,
                  const Platform::Object* context = nullptr);
  static void LogWarning(std::string_view message, const LogContext& where,
                         const Platform::Object* context = nullptr);
  static void LogError(std::string_view message, const LogContext& where,
                       const Platform::Object* context = nullptr);

  // The full text written for a message (exposed for tests and tools).
  static std::string Compose(std::string_view message, const LogContext& where = {});
};

}  // namespace PX
