/*
 * Passes or fails by comparing the chosen platform with the operating system the game runs on. The
 * system is asked for at each check, so nothing is cached between runs.
 */
#include "px/scripting/actions/ActionPlatformCheck.h"

#include "platform/app/Engine.h"
#include "px/core/Resources.h"

namespace PX {

namespace {

using Platform::OperatingSystem;

OperatingSystem RunningOperatingSystem() {
  Platform::Engine* engine = Resources::ActiveEngine();
  // The engine's configuration comes first, so it can stand for another system than the one built
  // for; the build's own system is used when no engine is active.
  return engine ? engine->Config().operatingSystem : Platform::BuildOperatingSystem();
}

}  // namespace

ActionPlatformCheck::ActionPlatformCheck() {
  DescribeKind("ActionPlatformCheck");
}

std::unique_ptr<ActionPlatformCheck> ActionPlatformCheck::CreateNew(PlatformType platformToCheck) {
  auto action = std::make_unique<ActionPlatformCheck>();
  action->platformType = platformToCheck;
  return action;
}

bool ActionPlatformCheck::CheckCondition() {
  const OperatingSystem os = RunningOperatingSystem();
  switch (platformType) {
    case PlatformType::Desktop:
      // Desktop is whatever is not mobile, so exactly one of Desktop and Mobile passes on a given
      // system: Android passes Mobile and Android, and fails Desktop.
      return !Platform::IsMobile(os);
    case PlatformType::Mobile:
      return Platform::IsMobile(os);
    case PlatformType::Windows:
      return os == OperatingSystem::Windows;
    case PlatformType::MacOS:
      return os == OperatingSystem::MacOS;
    case PlatformType::Linux:
      return os == OperatingSystem::Linux;
    case PlatformType::Android:
      return os == OperatingSystem::Android;
    case PlatformType::IOS:
      return os == OperatingSystem::IOS;
  }
  // Reached only by a value that matches no case above, which fails the check.
  return false;
}

void ActionPlatformCheck::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, platformType);
}

}  // namespace PX
