#pragma once
// What an action names that the data checker can verify before the game runs: the variables it reads or
// writes (by where they live and their ID), the lists it aims at and the scenes it changes to. Each kind
// reports its own links in Action::CollectDataLinks; a link bound to a parameter is settled only while
// running and is not reported.

#include <string_view>
#include <vector>

#include "px/scenes/ChooseSceneBy.h"
#include "px/scripting/VariableLocation.h"

namespace PX {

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

  // Only global and scene-local variables can be checked against the data; others are passed over.
  void Variable(VariableLocation location, int variableID, std::string_view field,
                std::string_view label = {}) {
    if (location != VariableLocation::Component) variables_.push_back({location, variableID, field, label});
  }
  void List(const ActionListTarget& target, std::string_view field) { lists_.push_back({&target, field}); }

  void Scene(ChooseSceneBy chooseSceneBy, std::string_view name, int number, std::string_view field) {
    scenes_.push_back({chooseSceneBy, name, number, field});
  }

  const std::vector<VariableLink>& Variables() const { return variables_; }
  const std::vector<ListLink>& Lists() const { return lists_; }
  const std::vector<SceneLink>& Scenes() const { return scenes_; }

 private:
  std::vector<VariableLink> variables_;
  std::vector<ListLink> lists_;
  std::vector<SceneLink> scenes_;
};

}  // namespace PX
