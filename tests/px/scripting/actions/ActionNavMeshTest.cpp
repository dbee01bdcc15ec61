// "Scene: Change setting" on the walkable area: swapping the scene's area for another, and adding,
// removing and replacing holes, as the player's taps and paths then find them.
#include "px/scripting/actions/ActionNavMesh.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/world/World.h"
#include "px/characters/NavigationManager.h"
#include "px/characters/PlayerMovement.h"
#include "px/core/KickStarter.h"
#include "px/scenes/SceneSettings.h"
#include "px/scripting/Cutscene.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Platform::PolygonCollider2D;

// Opens a scene with two walkable areas of the same shape. Study spans x -5 to 5 and y -2 to 2,
// and Hall lies 10 higher. The chair at x 0 and the stool at x 2 are each 1 wide and 2 high, and
// serve as holes.
class ActionNavMeshTest : public ::testing::Test {
 protected:
  ActionNavMeshTest() {
    // The reference to id 20 makes Study the scene's area at the start. Hall sits on the Default
    // layer, so the swap has to move it to the NavMesh layer.
    game.files["scenes/Study.json"] = R"({"objects": [
        {"template": "GameEngine", "override": {"components": {"SceneSettings": {"navMesh": {"$ref": 20}}}}},
        {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
        {"id": 20, "name": "Study", "layer": "NavMesh", "components": [
          {"type": "PolygonCollider2D", "isTrigger": true, "paths": [[[-5, -2], [5, -2], [5, 2], [-5, 2]]]},
          {"type": "NavigationMesh", "characterEvasion": "None"}]},
        {"name": "Hall", "layer": "Default", "position": [0, 10, 0], "components": [
          {"type": "PolygonCollider2D", "isTrigger": true, "paths": [[[-5, -2], [5, -2], [5, 2], [-5, 2]]]},
          {"type": "NavigationMesh", "characterEvasion": "None"}]},
        {"name": "Chair", "components": [
          {"type": "PolygonCollider2D", "isTrigger": true, "paths": [[[-0.5, -1], [0.5, -1], [0.5, 1], [-0.5, 1]]]}]},
        {"name": "Stool", "position": [2, 0, 0], "components": [
          {"type": "PolygonCollider2D", "isTrigger": true, "paths": [[[-0.5, -1], [0.5, -1], [0.5, 1], [-0.5, 1]]]}]}
        ]})";
    game.Start();
  }
  // The name must be in the scene above, as the result is used without a check.
  template <class T>
  T* Find(const char* name) {
    return game.GetEngine().GetWorld().FindObject(name)->GetComponent<T>();
  }
  // Puts the action in a new list of its own, then runs a frame before the test looks at the area.
  void Play(std::unique_ptr<Action> action) {
    Cutscene* list = game.GetEngine().GetWorld().CreateObject("Script").AddComponent<Cutscene>();
    list->actions.push_back(std::move(action));
    list->Interact();
    game.RunFrames(1);
  }
  // The number of points walked from one side of the study to the other: 1 is straight across.
  std::size_t PointsAcross() {
    // The line along y 0 crosses both the chair and the stool, so a hole at either one adds
    // points.
    return KickStarter::navigationManager()->GetPointsArray({-4, 0, 0}, {4, 0, 0}, nullptr).size();
  }

  PX::Test::GameFixture game;
};

TEST_F(ActionNavMeshTest, HolesAreAddedRemovedAndReplaced) {
  PolygonCollider2D* chair = Find<PolygonCollider2D>("Chair");
  PolygonCollider2D* stool = Find<PolygonCollider2D>("Stool");
  ASSERT_EQ(PointsAcross(), 1u);
  // The chair covers y -1 to 1, which leaves a strip 1 high above and below it, so there is still
  // a way across.
  Play(ActionNavMesh::CreateNew_ChangeHoles(HoleChange::Add, chair));
  EXPECT_FALSE(PlayerMovement::IsOnWalkableArea({0, 0}));
  EXPECT_GT(PointsAcross(), 1u) << "the path goes round the chair";

  // The new hole comes first and the one it replaces second: the stool goes in and the chair's
  // place is walkable again.
  Play(ActionNavMesh::CreateNew_ChangeHoles(HoleChange::Replace, stool, chair));
  EXPECT_TRUE(PlayerMovement::IsOnWalkableArea({0, 0}));
  EXPECT_FALSE(PlayerMovement::IsOnWalkableArea({2, 0}));
  EXPECT_GT(PointsAcross(), 1u);

  // The stool was the last hole, so the path is straight again.
  Play(ActionNavMesh::CreateNew_ChangeHoles(HoleChange::Remove, stool));
  EXPECT_TRUE(PlayerMovement::IsOnWalkableArea({2, 0}));
  EXPECT_EQ(PointsAcross(), 1u);
}

TEST_F(ActionNavMeshTest, TheSceneCanSwapItsWalkableArea) {
  NavigationMesh* hall = Find<NavigationMesh>("Hall");
  // Hall covers y 8 to 12, so its centre becomes walkable and Study's centre no longer is.
  Play(ActionNavMesh::CreateNew_ChangeNavMesh(hall));
  EXPECT_EQ(KickStarter::sceneSettings()->navMesh.Get(), hall);
  EXPECT_TRUE(PlayerMovement::IsOnWalkableArea({0, 10}));
  EXPECT_FALSE(PlayerMovement::IsOnWalkableArea({0, 0}));
  EXPECT_EQ(hall->GetObject().LayerName(), "NavMesh");
  EXPECT_EQ(Find<NavigationMesh>("Study")->GetObject().LayerName(), "Ignore Raycast") << "the old one is off";
}

TEST_F(ActionNavMeshTest, MissingAreasAndHolesAreReported) {
  LogCapture log;
  Play(ActionNavMesh::CreateNew_ChangeNavMesh(nullptr));
  Play(ActionNavMesh::CreateNew_ChangeHoles(HoleChange::Add, nullptr));
  // One error for each of the two null targets.
  EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Joined();
  EXPECT_TRUE(PlayerMovement::IsOnWalkableArea({0, 0})) << "nothing changed";

  // Built directly with a setting other than the walkable area, which gives a warning and not an
  // error.
  auto other = std::make_unique<ActionNavMesh>();
  other->sceneSetting = SceneSetting::SortingMap;
  Play(std::move(other));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no effect yet")) << log.Joined();
}

}  // namespace
}  // namespace PX
