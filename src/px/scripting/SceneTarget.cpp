/*
 * Turns the designed scene choice into the one for this run. AssignValues fills the runtime number
 * and name, from the list's parameters where they are bound, and Chosen reads only those two, so
 * it has to come second. The designed fields are left as they were, so each run starts from them
 * again.
 */
#include "px/scripting/SceneTarget.h"

#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

SceneTarget SceneTarget::Of(int number) {
  SceneTarget target;
  target.chooseSceneBy = ChooseSceneBy::Number;
  target.sceneNumber = number;
  return target;
}

SceneTarget SceneTarget::Of(std::string name) {
  SceneTarget target;
  target.chooseSceneBy = ChooseSceneBy::Name;
  target.sceneName = std::move(name);
  return target;
}

void SceneTarget::AssignValues(const Action& owner, Action::Parameters parameters) {
  // The designed value goes in first, so it stays when the parameter check below fails.
  runtimeNumber_ = sceneNumber;
  if (owner.CheckParameterType(parameters, sceneNumberParameterID, {ParameterType::Integer}, "sceneNumber"))
    runtimeNumber_ = ParameterBinding::AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
  runtimeName_ = sceneName;
  if (owner.CheckParameterType(parameters, sceneNameParameterID, {ParameterType::String}, "sceneName"))
    runtimeName_ = ParameterBinding::AssignString(parameters, sceneNameParameterID, sceneName);
}

SceneInfo SceneTarget::Chosen() const {
  return SceneInfo(chooseSceneBy, AdvGame::ConvertTokens(runtimeName_), runtimeNumber_);
}

void SceneTarget::CollectDataLinks(ActionDataLinks& links, std::string_view field) const {
  // Only the parameter of the way in use counts: a scene chosen by number is still reported when
  // just the name is bound.
  const int boundParameter =
      chooseSceneBy == ChooseSceneBy::Number ? sceneNumberParameterID : sceneNameParameterID;
  if (boundParameter < 0) links.Scene(chooseSceneBy, sceneName, sceneNumber, field);
}

void SceneTarget::VisitFields(FieldVisitor& v) {
  PX_FIELDS(v, chooseSceneBy, sceneNumber, sceneNumberParameterID, sceneName, sceneNameParameterID);
}

}  // namespace PX
