#pragma once
// The operating system the game runs on. The build knows its own; an engine can be told another (tests,
// and headless runs that stand in for a phone), see EngineConfig::operatingSystem.

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace PX::Platform {

enum class OperatingSystem { Windows, MacOS, Linux, Android, IOS };

constexpr OperatingSystem BuildOperatingSystem() {
#if defined(__ANDROID__)
  return OperatingSystem::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
  return OperatingSystem::IOS;
#else
  return OperatingSystem::MacOS;
#endif
#elif defined(_WIN32)
  return OperatingSystem::Windows;
#else
  return OperatingSystem::Linux;
#endif
}

// Phones and tablets: played by touch.
constexpr bool IsMobile(OperatingSystem os) {
  return os == OperatingSystem::Android || os == OperatingSystem::IOS;
}

}  // namespace PX::Platform
