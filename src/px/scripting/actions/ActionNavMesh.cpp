/*
 * Changes the scene's walkable area while a list runs, either by swapping the mesh or by editing
 * the holes of the current one. AssignValues first settles which objects to use and keeps them in
 * the runtime references; Run then picks the branch, and the two private methods read only those
 * references. AssignValues must therefore come before Run, or the references are still empty and
 * the change ends in an error message.
 */
#include "px/scripting/actions/ActionNavMesh.h"

#include "platform/physics2d/PolygonCollider2D.h"
#include "px/core/KickStarter.h"
#include "px/scenes/SceneSettings.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/actions/CharTarget.h"

namespace PX {

using Platform::PolygonCollider2D;

std::unique_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeNavMesh(NavigationMesh* navMesh) {
  auto action = std::make_unique<ActionNavMesh>();
  // The setting and the method keep their defaults, DefaultNavMesh and ChangeNavMesh, so the mesh
  // is all that has to be filled in.
  action->newNavMesh = navMesh;
  return action;
}

std::unique_ptr<ActionNavMesh> ActionNavMesh::CreateNew_ChangeHoles(HoleChange change,
                                                                    PolygonCollider2D* hole,
                                                                    PolygonCollider2D* replaced) {
  auto action = std::make_unique<ActionNavMesh>();
  action->changeNavMeshMethod = ChangeNavMeshMethod::ChangeNumberOfHoles;
  action->holeAction = change;
  action->hole = hole;
  // Only Replace reads this, so it may stay null for Add and Remove.
  action->replaceHole = replaced;
  return action;
}

void ActionNavMesh::AssignValues(Parameters parameters) {
  // Each runtime reference starts from the authored field, so when no parameter applies it holds
  // that value and not one left from an earlier run.
  runtimeNavMesh_ = newNavMesh;
  if (CheckParameterType(parameters, navMeshParameterID, {ParameterType::SceneObject}, "newNavMesh"))
    runtimeNavMesh_ = ParameterBinding::AssignFile<NavigationMesh>(parameters, navMeshParameterID, navMeshID,
                                                                   newNavMesh.Get());
  runtimeHole_ = hole;
  if (CheckParameterType(parameters, holeParameterID, {ParameterType::SceneObject}, "hole"))
    runtimeHole_ =
        ParameterBinding::AssignFile<PolygonCollider2D>(parameters, holeParameterID, holeID, hole.Get());
  runtimeReplaceHole_ = replaceHole;
  if (CheckParameterType(parameters, replaceHoleParameterID, {ParameterType::SceneObject}, "replaceHole"))
    runtimeReplaceHole_ = ParameterBinding::AssignFile<PolygonCollider2D>(parameters, replaceHoleParameterID,
                                                                          replaceHoleID, replaceHole.Get());
}

float ActionNavMesh::Run() {
  // The other five settings stop here, before any mesh or hole is looked at.
  if (sceneSetting != SceneSetting::DefaultNavMesh) return NoEffectYet();
  if (changeNavMeshMethod == ChangeNavMeshMethod::ChangeNavMesh)
    ChangeNavMesh();
  else
    ChangeHoles();
  return 0.f;
}

void ActionNavMesh::ChangeNavMesh() {
  SceneSettings* scene = KickStarter::sceneSettings();
  NavigationMesh* mesh = runtimeNavMesh_.Get();
  if (!scene) {
    LogError("Cannot change the walkable area - the scene has no SceneSettings.");
    return;
  }
  if (!mesh) {
    LogError("Cannot change the walkable area - no NavigationMesh is set, or it no longer exists.");
    return;
  }
  // Setting the mesh that is already in use must not turn it off, hence the comparison; a scene
  // without a mesh skips this step.
  if (NavigationMesh* old = scene->navMesh.Get(); old && old != mesh) old->TurnOff();
  scene->navMesh = mesh;
  mesh->TurnOn();
}

void ActionNavMesh::ChangeHoles() {
  const SceneSettings* scene = KickStarter::sceneSettings();
  NavigationMesh* mesh = scene ? scene->navMesh.Get() : nullptr;
  if (!mesh) {
    LogError("Cannot change the walkable area's holes - the scene has no walkable area.");
    return;
  }
  PolygonCollider2D* added = runtimeHole_.Get();
  if (!added) {
    LogError("Cannot change the holes of " + mesh->Name() + " - no hole is set, or it no longer exists.");
    return;
  }
  switch (holeAction) {
    case HoleChange::Add:
      mesh->AddHole(added);
      break;
    case HoleChange::Remove:
      mesh->RemoveHole(added);
      break;
    case HoleChange::Replace:
      // The old hole goes first, so if both references name the same collider it still ends up as
      // a hole. With nothing to take out, Replace acts as Add.
      if (PolygonCollider2D* removed = runtimeReplaceHole_.Get()) mesh->RemoveHole(removed);
      mesh->AddHole(added);
      break;
  }
}

void ActionNavMesh::CollectDataLinks(ActionDataLinks& links) const {
  // Follows the same choices as Run, so that only links the action would use are reported.
  if (sceneSetting != SceneSetting::DefaultNavMesh) return;
  if (changeNavMeshMethod == ChangeNavMeshMethod::ChangeNavMesh) {
    CollectObjectLink(links, newNavMesh, navMeshParameterID, navMeshID, "navMeshID");
    return;
  }
  CollectObjectLink(links, hole, holeParameterID, holeID, "holeID");
  if (holeAction == HoleChange::Replace)
    CollectObjectLink(links, replaceHole, replaceHoleParameterID, replaceHoleID, "replaceHoleID");
}

void ActionNavMesh::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  // The runtime references are left out, as AssignValues works them out anew.
  PX_FIELDS(v, sceneSetting, changeNavMeshMethod, newNavMesh, navMeshID, navMeshParameterID, holeAction, hole,
            holeID, holeParameterID, replaceHole, replaceHoleID, replaceHoleParameterID);
}

}  // namespace PX
