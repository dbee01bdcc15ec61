#pragma once
// The list an action aims at ("Run", "Kill", "Check running", "Pause or resume"): a scene list, named by a
// link, by its constant ID (how an asset's action finds it) or by a scene-object parameter, or an
// action-list asset, named by its path or by an asset parameter. Its fields sit directly on the action in
// designers' data.

#include <optional>
#include <span>
#include <string>

#include "px/core/Framework.h"
#include "px/scripting/Action.h"
#include "px/scripting/ActionListAssetLookup.h"
#include "px/scripting/ActionListSource.h"

namespace PX {

class ActionList;
class ActionListAsset;
class ActionParameter;

struct ActionListTarget {
  ActionListSource listSource = ActionListSource::InScene;
  Ref<ActionList> actionList;
  int actionListConstantID = 0;
  int actionListParameterID = -1;  // a SceneObject parameter naming the list's object
  AssetRef<ActionListAsset> actionListAsset;
  int actionListAssetParameterID = -1;  // an AssetObject parameter naming the asset

  // A target naming that scene list, or that asset.
  static ActionListTarget Of(ActionList* list);
  static ActionListTarget Of(const ActionListAsset* asset);

  // The target as the data names it, when that is known before anything runs: a linked scene list or an
  // asset path, not one found by constant ID or bound to a parameter. `parameters` are those the values
  // sent to it go into, when it takes any (for a list that takes its actions from an asset, the asset's).
  struct Known {
    ActionList* list = nullptr;
    const ActionListAsset* asset = nullptr;
    bool takesParameters = false;
    std::span<const ActionParameter> parameters;
    std::string name;  // for messages: "the list 'Door'", "the asset 'Chapter'"
  };
  std::optional<Known> KnownBeforeRunning(const ActionListAssetLookup& assets) const;

  // Works out the target for this run (logging, through `owner`, a link that names nothing).
  void AssignValues(const Action& owner, Action::Parameters parameters);
  // The target worked out by AssignValues, by its source; null when it names nothing.
  ActionList* List() const;
  const ActionListAsset* Asset() const;
  bool IsSet() const { return List() || Asset(); }
  bool IsSkippable() const;
  // True when the target holds that action (an action aiming at its own list).
  bool Contains(const Action& action) const;

  void VisitFields(FieldVisitor& v);

 private:
  Ref<ActionList> runtimeList_;
  const ActionListAsset* runtimeAsset_ = nullptr;
};

}  // namespace PX
