/*
 * Builds an engine for a given operating system and asks the platform check directly, with no
 * action list around it. The check takes no system as an argument, so the engine has to exist
 * before CheckCondition is called.
 */
#include "px/scripting/actions/ActionPlatformCheck.h"

#include <gtest/gtest.h>

#include "platform/app/Engine.h"

namespace PX {
namespace {

using Platform::OperatingSystem;

TEST(ActionPlatformCheckTest, PassesForTheDeviceKindAndTheSystemTheEngineRunsOn) {
  struct Case {
    OperatingSystem os;
    PlatformType asked;
    bool passes;
  };
  // A question can name a kind of device or one system, and a system can answer yes to both:
  // Android passes for Mobile and for Android, but fails for Desktop.
  const Case cases[] = {
      {OperatingSystem::Linux, PlatformType::Desktop, true},
      {OperatingSystem::Linux, PlatformType::Mobile, false},
      {OperatingSystem::Linux, PlatformType::Linux, true},
      {OperatingSystem::Linux, PlatformType::Windows, false},
      {OperatingSystem::Android, PlatformType::Mobile, true},
      {OperatingSystem::Android, PlatformType::Desktop, false},
      {OperatingSystem::Android, PlatformType::Android, true},
      {OperatingSystem::IOS, PlatformType::Mobile, true},
      {OperatingSystem::IOS, PlatformType::Android, false},
      {OperatingSystem::MacOS, PlatformType::MacOS, true},
      {OperatingSystem::Windows, PlatformType::Desktop, true},
  };
  for (const Case& c : cases) {
    // Made anew in each pass and destroyed at its end, so a row's system does not carry over to
    // the next.
    Platform::Engine engine(Platform::EngineConfig{.operatingSystem = c.os});
    EXPECT_EQ(ActionPlatformCheck::CreateNew(c.asked)->CheckCondition(), c.passes)
        << static_cast<int>(c.os) << " asked " << static_cast<int>(c.asked);
  }
}

TEST(ActionPlatformCheckTest, AHeadlessRunIsTheDesktopItWasBuiltFor) {
  // The operating system is left at the config's default, and only the render mode is chosen;
  // recording instead of drawing must not change the answer.
  Platform::Engine engine(Platform::EngineConfig{.render = Platform::RenderMode::Recording});
  EXPECT_TRUE(ActionPlatformCheck::CreateNew(PlatformType::Desktop)->CheckCondition());
  EXPECT_FALSE(ActionPlatformCheck::CreateNew(PlatformType::Mobile)->CheckCondition());
}

}  // namespace
}  // namespace PX
