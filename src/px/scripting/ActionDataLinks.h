#pragma once
// What an action names that the data checker can verify before the game runs: the variables it reads or
// writes (by where they live and their ID), the lists it aims at, the scenes it changes to and the scene
// objects it names by constant ID (with the component it needs there). Each kind
// reports its own links in Action::CollectDataLinks; a link bound to a parameter is settled only while
// running and is not reported.

#include <string_view>
#include <vector>

#include "px/scenes/ChooseSceneBy.h"
#include "px/scripting/VariableLocation.h"

namespace PX {

namespace Platform {
struct TypeInfo;
}

struct ActionListTarget;

class ActionDataLinks {
 public:
  struct VariableLink {
    VariableLocation location = VariableLocation::Global;
    int variableID = 0;
    std::string_view field;  // the field that names it, for the report
    std::string_view label;  // when named by label instead of ID
  };
  struct ListLink {
    const ActionListTarget* target = nullptr;
    std::string_view field;
  };

  struct SceneLink {
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    std::string_view name;
    int number = 0;
    std::string_view field;
  };

  struct ObjectLink {
    int constantID = 0;                         // 0: the action names no object
    const Platform::TypeInfo* needs = nullptr;  // the component the object must carry
    std::string_view field;
  };

  // Only global and scene-local variables can be checked against the data; others are passed over.
  void Variable(VariableLocation location, int variableID, std::string_view field,
                std::string_view label = {}) {
    if (location != VariableLocation::Component) variables_.push_back({location, variableID, field, label});
  }
  void List(const ActionListTarget& target, std::string_view field) { lists_.push_back({&target, field}); }

  void Scene(ChooseSceneBy chooseSceneBy, std::string_view name, int number, std::string_view field) {
    scenes_.push_back({chooseSceneBy, name, number, field});
  }

  void Object(int constantID, const Platform::TypeInfo& needs, std::string_view field) {
    objects_.push_back({constantID, &needs, field});
  }

  const std::vector<VariableLink>& Variables() const { return variables_; }
  const std::vector<ListLink>& Lists() const { return lists_; }
  const std::vector<SceneLink>& Scenes() const { return scenes_; }
  const std::vector<ObjectLink>& Objects() const { return objects_; }

 private:
  std::vector<VariableLink> variables_;
  std::vector<ListLink> lists_;
  std::vector<SceneLink> scenes_;
  std::vector<ObjectLink> objects_;
};

}  // namespace PX
