#pragma once
// "Scene: Change setting": changes a setting of the scene. For the walkable area it swaps the scene's
// walkable area for another, or adds, removes or replaces one of its holes; the player start, sorting map,
// tint map and start-up lists come with their parts of the framework (until then it says so).

#include <memory>

#include "platform/world/EnumInfo.h"
#include "px/characters/NavigationMesh.h"
#include "px/scripting/Action.h"

namespace PX::Platform {
class PolygonCollider2D;
}

namespace PX {

enum class SceneSetting {
  DefaultNavMesh = 0,
  DefaultPlayerStart = 1,
  SortingMap = 2,
  OnLoadCutscene = 3,
  OnStartCutscene = 4,
  TintMap = 5
};
PX_ENUM_NAMES(SceneSetting, DefaultNavMesh, DefaultPlayerStart, SortingMap, OnLoadCutscene, OnStartCutscene,
              TintMap)

enum class ChangeNavMeshMethod { ChangeNavMesh = 0, ChangeNumberOfHoles = 1 };
PX_ENUM_NAMES(ChangeNavMeshMethod, ChangeNavMesh, ChangeNumberOfHoles)

enum class HoleChange { Add = 0, Remove = 1, Replace = 2 };
PX_ENUM_NAMES(HoleChange, Add, Remove, Replace)

class ActionNavMesh : public Action {
  PX_ACTION(ActionNavMesh, Action)

  SceneSetting sceneSetting = SceneSetting::DefaultNavMesh;
  ChangeNavMeshMethod changeNavMeshMethod = ChangeNavMeshMethod::ChangeNavMesh;
  Ref<NavigationMesh> newNavMesh;  // the new walkable area
  int navMeshID = 0;
  int navMeshParameterID = -1;
  HoleChange holeAction = HoleChange::Add;
  Ref<Platform::PolygonCollider2D> hole;  // the hole added or removed, or the one put in place
  int holeID = 0;
  int holeParameterID = -1;
  Ref<Platform::PolygonCollider2D> replaceHole;  // the hole taken out by Replace
  int replaceHoleID = 0;
  int replaceHoleParameterID = -1;

  ActionNavMesh() { DescribeKind("ActionNavMesh"); }
  static std::unique_ptr<ActionNavMesh> CreateNew_ChangeNavMesh(NavigationMesh* navMesh);
  static std::unique_ptr<ActionNavMesh> CreateNew_ChangeHoles(
      HoleChange change, Platform::PolygonCollider2D* hole, Platform::PolygonCollider2D* replaced = nullptr);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override;

 private:
  void ChangeNavMesh();
  void ChangeHoles();

  Ref<NavigationMesh> runtimeNavMesh_;
  Ref<Platform::PolygonCollider2D> runtimeHole_;
  Ref<Platform::PolygonCollider2D> runtimeReplaceHole_;
};

}  // namespace PX
