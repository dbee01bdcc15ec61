#pragma once
// The scene an action changes to ("Switch scene", and "End game" when it restarts the game): chosen by
// build number or by name (which may hold text tokens), either of them given instead by a parameter of the
// list (an Integer one for the number, a String one for the name). Its fields sit directly on the action
// in designers' data.

#include <string>
#include <string_view>

#include "px/scenes/ChooseSceneBy.h"
#include "px/scenes/SceneInfo.h"
#include "px/scripting/Action.h"

namespace PX {

class ActionDataLinks;

struct SceneTarget {
  ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
  int sceneNumber = 0;
  int sceneNumberParameterID = -1;  // an Integer parameter that gives the number
  std::string sceneName;            // may hold text tokens
  int sceneNameParameterID = -1;    // a String parameter that gives the name

  static SceneTarget Of(int number);
  static SceneTarget Of(std::string name);

  // Works out the scene for this run (logging, through `owner`, a parameter of the wrong type).
  void AssignValues(const Action& owner, Action::Parameters parameters);
  // The scene worked out: by name, its tokens replaced, when chosen by name and the name is not empty;
  // else by number (a negative number names none).
  SceneInfo Chosen() const;

  // The designed scene, for the data checker, unless a parameter gives it.
  void CollectDataLinks(ActionDataLinks& links, std::string_view field) const;
  void VisitFields(FieldVisitor& v);

 private:
  int runtimeNumber_ = 0;
  std::string runtimeName_;
};

}  // namespace PX
