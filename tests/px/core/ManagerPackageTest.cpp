/*
 * Checks that AssignManagers copies the filled slots of a package into the References it is given
 * and logs the count, and that a null References gives an error instead.
 */
#include "px/core/ManagerPackage.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace PX {
namespace {

TEST(ManagerPackage, CopiesTheSetManagersAndSaysHowMany) {
  struct Case {
    int managers;
    const char* message;
  };
  for (Case c : {Case{0, "Demo No Mangers assigned."}, Case{1, "Demo - (1) Manager assigned."},
                 Case{2, "Demo - (2) Managers assigned."}}) {
    ManagerPackage package;
    package.name = "Demo";
    if (c.managers > 0) package.settingsManager = "managers/Settings";
    // The counts build up: 1 fills the settings slot, 2 the menu slot too.
    if (c.managers > 1) package.menuManager = "managers/Menus";
    References references;
    references.menuManager = "managers/OldMenus";
    Platform::LogCapture log;
    package.AssignManagers(&references);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, c.message)) << log.Joined();
    EXPECT_EQ(references.menuManager.path, c.managers > 1 ? "managers/Menus" : "managers/OldMenus")
        << "an empty slot of the package leaves the references' manager alone";
    // At most two slots are filled here, which is not a full package.
    EXPECT_FALSE(package.IsFullyAssigned());
  }
  Platform::LogCapture log;
  ManagerPackage().AssignManagers(nullptr);
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                           "Can't assign managers - no References file found in Resources folder."));
}

}  // namespace
}  // namespace PX
