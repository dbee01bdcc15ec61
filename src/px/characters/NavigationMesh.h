#pragma once
// The walkable area of a scene: one or more polygon colliders on its object (path 0 of each the outline,
// further paths holes), with holes that can be added and removed during play and standing characters cut
// out so that others walk round them.

#include <vector>

#include "px/characters/NavMeshBase.h"
#include "px/characters/NavigationEnums.h"

namespace PX::Platform {
class PolygonCollider2D;
}

namespace PX {

class NavigationMesh : public NavMeshBase {
  PX_TYPE(NavigationMesh, NavMeshBase)

  std::vector<Ref<Platform::PolygonCollider2D>> polygonColliderHoles;
  CharacterEvasion characterEvasion = CharacterEvasion::OnlyStationaryCharacters;
  CharacterEvasionPoints characterEvasionPoints = CharacterEvasionPoints::Four;
  float characterEvasionYScale = 1.f;
  float accuracy = 1.f;  // 0..1: higher tests lines with a smaller disc

  // The walkable polygons: every polygon collider on the object, found on first use.
  const std::vector<Ref<Platform::PolygonCollider2D>>& PolygonCollider2Ds();
  // Each polygon's own paths, as drawn, so resetting the holes restores them.
  const std::vector<std::vector<std::vector<Vector2>>>& OwnPaths();

  void AddHole(Platform::PolygonCollider2D* hole);
  void RemoveHole(Platform::PolygonCollider2D* hole);
  void ResetHoles();
  void TurnOn();
  void TurnOff();

  void VisitFields(FieldVisitor& v) override;

 private:
  void FindColliders();
  bool found_ = false;
  std::vector<Ref<Platform::PolygonCollider2D>> polygons_;
  std::vector<std::vector<std::vector<Vector2>>> ownPaths_;
};

}  // namespace PX
