/*
 * Starts a small game with a navigation mesh on a rectangular floor and checks what cutting holes
 * into that mesh at run time does. The fixture supplies the settings and the scene, starts the
 * game and looks up the mesh, the floor's collider and a crate's collider. The tests add or remove
 * the crate through the mesh and read the result back from the floor's list of paths. The first
 * test also asks the navigation manager for routes, so it ties the changed outline to where
 * characters walk.
 */
#include "px/characters/NavigationMesh.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/world/World.h"
#include "px/characters/NavigationManager.h"
#include "px/core/KickStarter.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Platform::PolygonCollider2D;

// A floor 10 x 4 with one hole drawn in it, and a crate that can be cut in as a further hole.
class NavigationMeshTest : public ::testing::Test {
 protected:
  NavigationMeshTest() {
    game.files["managers/SettingsManager.json"] = R"({"movementMethod": "PointAndClick"})";
    // The floor's id 20 is what SceneSettings refers to as its navMesh. The crate's box, centred
    // on (2, 0), covers x 1.5 to 2.5 and so lies across the line from (0, 0) to (4, 0); the drawn
    // hole at x -4 to -3 is well clear of it.
    game.files["scenes/Study.json"] = R"({"objects": [
        {"template": "GameEngine", "override": {"components": {"SceneSettings": {"navMesh": {"$ref": 20}}}}},
        {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
        {"id": 20, "name": "Floor", "layer": "NavMesh", "components": [
          {"type": "PolygonCollider2D", "isTrigger": true, "paths": [
            [[-5, -2], [5, -2], [5, 2], [-5, 2]], [[-4, -1], [-3, -1], [-3, 1], [-4, 1]]]},
          {"type": "NavigationMesh", "characterEvasion": "None"}]},
        {"name": "Crate", "position": [2, 0], "components": [
          {"type": "PolygonCollider2D", "paths": [[[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]]]}]}]})";
    game.Start();
    Platform::World& world = game.GetEngine().GetWorld();
    mesh = world.FindObject("Floor")->GetComponent<NavigationMesh>();
    floor = world.FindObject("Floor")->GetComponent<PolygonCollider2D>();
    crate = world.FindObject("Crate")->GetComponent<PolygonCollider2D>();
  }
  std::vector<Vector3> Path(Vector2 from, Vector2 to) {
    return KickStarter::navigationManager()->GetPointsArray({from.x, from.y, 0}, {to.x, to.y, 0}, nullptr);
  }

  PX::Test::GameFixture game;
  NavigationMesh* mesh = nullptr;
  PolygonCollider2D* floor = nullptr;
  PolygonCollider2D* crate = nullptr;
};

TEST_F(NavigationMeshTest, HolesAddedAtRunTimeAreWalkedRoundAndTheDrawnHoleSurvivesAReset) {
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(floor->pathCount(), 2);
  // A clear route holds the destination alone; the starting point is not part of the list.
  EXPECT_EQ(Path({0, 0}, {4, 0}), (std::vector<Vector3>{{4, 0, 0}})) << "nothing in the way yet";

  LogCapture log;
  mesh->AddHole(crate);
  mesh->AddHole(crate);
  EXPECT_EQ(floor->pathCount(), 3) << "the drawn hole stays; the crate is added once";
  // Index 0 is the outline and 1 the drawn hole, so the crate lands at 2. Its corners are stored
  // with its position added: (-0.5, -0.5) becomes (1.5, -0.5).
  EXPECT_EQ(floor->GetPath(2),
            (std::vector<Vector2>{{1.5f, -0.5f}, {2.5f, -0.5f}, {2.5f, 0.5f}, {1.5f, 0.5f}}));
  EXPECT_TRUE(crate->isTrigger);
  const std::vector<Vector3> round = Path({0, 0}, {4, 0});
  ASSERT_EQ(round.size(), 3u) << "round one of the crate's corners";
  EXPECT_EQ(round.back(), (Vector3{4, 0, 0}));
  // Passing above or below the crate is equally long, so either sign of y is accepted.
  EXPECT_EQ(std::abs(round[0].y), 0.5f);

  mesh->RemoveHole(crate);
  // Removing a hole that is already gone must leave the other paths as they are.
  mesh->RemoveHole(crate);
  EXPECT_EQ(floor->pathCount(), 2);
  EXPECT_EQ(floor->GetPath(1).size(), 4u) << "the floor's own hole is restored, not erased";
  EXPECT_EQ(Path({0, 0}, {4, 0}).size(), 1u);
}

TEST_F(NavigationMeshTest, AHoleOfZeroScaleIsSkippedWithAnError) {
  LogCapture log;
  // With x scaled to zero, a world point has no matching point in the floor's space.
  floor->GetObject().GetTransform().SetLocalScale({0, 1, 1});
  mesh->AddHole(crate);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "because its scale is zero")) << log.Joined();
  EXPECT_EQ(floor->pathCount(), 2);
}

TEST_F(NavigationMeshTest, HolesFollowTheMeshsRotationAndScale) {
  floor->GetObject().GetTransform().SetEulerAngles({0, 0, 90});
  floor->GetObject().GetTransform().SetLocalScale({2, 2, 1});
  mesh->AddHole(crate);
  ASSERT_EQ(floor->pathCount(), 3);
  // The crate's world corner (1.5, -0.5) in the floor's space: rotated back by 90 degrees, halved.
  const Vector2 corner = floor->GetPath(2)[0];
  // Turning (1.5, -0.5) back by 90 degrees gives (-0.5, -1.5), and halving that gives (-0.25,
  // -0.75). The tolerance allows for rounding in the rotation.
  EXPECT_NEAR(corner.x, -0.25f, 1e-5f);
  EXPECT_NEAR(corner.y, -0.75f, 1e-5f);
}

}  // namespace
}  // namespace PX
