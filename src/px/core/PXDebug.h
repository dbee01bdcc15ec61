#pragma once
// The framework's logger. Every message ends with "\n\n -> PX debug logger"; messages about an action say
// which action of which list; the settings' showDebugLogs filters them (everything shows when there are
// no settings).

#include <string>
#include <string_view>

#include "platform/world/EnumInfo.h"

namespace PX::Platform {
class Object;
}

namespace PX {

class Action;
class ActionList;

enum class ShowDebugLogs { Always = 0, OnlyWarningsOrErrors = 1, Never = 2 };
PX_ENUM_NAMES(ShowDebugLogs, Always, OnlyWarningsOrErrors, Never)

class PXDebug {
 public:
  static constexpr std::string_view kSuffix = "\n\n -> PX debug logger";

  static void Log(std::string_view message, const Platform::Object* context = nullptr);
  static void LogWarning(std::string_view message, const Platform::Object* context = nullptr);
  static void LogError(std::string_view message, const Platform::Object* context = nullptr);

  // About an action: the list is the context when none is given, and the text names the action's index
  // in the list when it belongs to it.
  static void Log(std::string_view message, const ActionList* list, const Action* action,
                  const Platform::Object* context = nullptr);
  static void LogWarning(std::string_view message, const ActionList* list, const Action* action,
                         const Platform::Object* context = nullptr);
  static void LogError(std::string_view message, const ActionList* list, const Action* action,
                       const Platform::Object* context = nullptr);

  // The full text written for a message (exposed for tests and tools).
  static std::string Compose(std::string_view message, const ActionList* list = nullptr,
                             const Action* action = nullptr);
};

}  // namespace PX
