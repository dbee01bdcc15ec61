/*
 * Looks up components by the number their object carries, across two started scenes or within a
 * given one. The fixture sets up the persistent object with its state handler first, then the
 * scenes, and a helper places numbered objects in them for the lookups to find or pass over.
 */
#include "px/persistence/ConstantID.h"

#include <gtest/gtest.h>

#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/interaction/Hotspot.h"

namespace PX {
namespace {

class ConstantIDTest : public ::testing::Test {
 protected:
  ConstantIDTest() {
    // The state handler keeps the register of identities, so it must exist and be known to
    // KickStarter before a numbered object is made.
    world.CreateObject("PersistentEngine", &world.PersistentSet()).AddComponent<StateHandler>();
    KickStarter::SetPersistentEngine();
    world.StartScene(hall);
    world.StartScene(study);
  }

  // An object in the scene with the ID and, when asked, a hotspot.
  Object& Identified(Platform::Scene& scene, const char* name, int id, bool withHotspot = true) {
    Object& object = world.CreateObject(name, &scene);
    object.AddComponent<ConstantID>()->constantID = id;
    if (withHotspot) object.AddComponent<Hotspot>();
    return object;
  }

  // Must stay above the two scenes, whose initialisers call it.
  Platform::World world;
  Platform::Scene& hall = world.CreateScene("Hall", 0);
  Platform::Scene& study = world.CreateScene("Study", 1);
};

TEST_F(ConstantIDTest, FindsTheComponentOfTheObjectCarryingTheNumber) {
  Identified(hall, "Plain", 7, false);
  Object& hallDoor = Identified(hall, "HallDoor", 7);
  Object& studyDoor = Identified(study, "StudyDoor", 7);
  Identified(study, "Desk", 8);

  // Plain also carries 7 and was made first, but has no hotspot, so the search goes on to the
  // door.
  EXPECT_EQ(ConstantID::GetComponentByID<Hotspot>(7), hallDoor.GetComponent<Hotspot>())
      << "the first object with the number that has the component";
  EXPECT_EQ(ConstantID::GetComponentByID<Hotspot>(7, study), studyDoor.GetComponent<Hotspot>());
  // The number 8 is in use, but in the other scene.
  EXPECT_EQ(ConstantID::GetComponentByID<ConstantID>(8, hall), nullptr);
  EXPECT_EQ(ConstantID::GetComponentByID<Hotspot>(9), nullptr);
}

TEST_F(ConstantIDTest, ZeroAndDisabledIdentitiesFindNothing) {
  Identified(hall, "Unnumbered", 0);
  Object& door = Identified(hall, "Door", 3);
  EXPECT_EQ(ConstantID::GetComponentByID<Hotspot>(0), nullptr);

  door.GetComponent<ConstantID>()->SetEnabled(false);
  EXPECT_EQ(ConstantID::GetComponentByID<Hotspot>(3), nullptr);
  door.GetComponent<ConstantID>()->SetEnabled(true);
  EXPECT_EQ(ConstantID::GetComponentByID<Hotspot>(3), door.GetComponent<Hotspot>());
  // Both objects are registered, the one numbered 0 too; the lookup is what refuses a zero.
  EXPECT_EQ(KickStarter::stateHandler()->ConstantIDs().Size(), 2u);
}

}  // namespace
}  // namespace PX
