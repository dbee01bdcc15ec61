/*
 * Gives every kind of action its shared behaviour: a default ending, a description taken from the
 * catalogue, and log messages that say which action of which list they come from. The default
 * End() resolves ending 0 of the virtual DesignedEnding(), so a kind that overrides
 * DesignedEnding() also changes what its inherited End() returns. Messages find their place
 * through the parent list; while there is none, they are logged with an empty place.
 */
#include "px/scripting/Action.h"

#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/scripting/ActionCatalogue.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/MissingAction.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

Action* Action::StandInFor(std::string_view typeName) {
  return new MissingAction(std::string(typeName));
}

std::string Action::Suggest(std::string_view typeName) {
  return ActionCatalogue::Suggest(typeName);
}

ActionEnd Action::End(const Actions& /*actions*/) {
  return GenerateActionEnd();
}

// A list can always pass its parameters: a kind that has no use for them overrides only the plain
// AssignValues() and is still reached from here.
void Action::AssignValues(Parameters /*parameters*/) {
  AssignValues();
}

void Action::Reset(ActionList* /*list*/) {
  isRunning = false;
}

ActionEnd Action::DesignedEnding(int /*i*/) const {
  ActionEnd end;
  end.resultAction = endAction;
  end.skipAction = skipAction;
  end.linkedCutscene = linkedCutscene;
  end.linkedAsset = linkedAsset;
  return end;
}

void Action::SettleLinks(Actions& actions, const ActionListAssetLookup& assets,
                         std::vector<Platform::ReadProblem>& problems) {
  std::vector<Platform::ReadProblem> own;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (!actions[i]) continue;
    own.clear();
    actions[i]->SettleLinks(assets, own);
    for (Platform::ReadProblem& problem : own) {
      // An action reports places below itself, so the list's part goes in front:
      // "/localParameters/1" from the action at index 3 becomes "/actions/3/localParameters/1".
      // Empty entries are skipped but still count towards the index.
      problem.pointer = "/actions/" + std::to_string(i) + problem.pointer;
      problems.push_back(std::move(problem));
    }
  }
}

void Action::CollectSkipSlots(std::vector<SkipSlot>& slots) {
  // The slot points into this action, so settling the label writes straight to skipAction, and the
  // slot must not outlive the action.
  slots.push_back({&skipAction, &skipLabel, "skipAction"});
}

ActionEnd Action::GenerateActionEnd() const {
  return DesignedEnding(0).Resolved();
}

void Action::SetOutput(const ActionEnd& actionEnd) {
  endAction = actionEnd.resultAction;
  skipAction = actionEnd.skipAction;
  linkedCutscene = actionEnd.linkedCutscene;
  linkedAsset = actionEnd.linkedAsset;
}

ActionList* Action::ParentList() const {
  return parentList_.Get();
}

std::string Action::CategoryAndTitle() const {
  return std::string(Platform::EnumInfoOf<ActionCategory>().NameOf(static_cast<int>(category))) + ": " +
         title;
}

void Action::DescribeKind(std::string_view className) {
  const ActionKindInfo* info = ActionCatalogue::Find(className);
  if (!info) {
    PXDebug::LogError("The action kind '" + std::string(className) + "' is not in the catalogue.");
    // Without a row, category, title, description and numSockets keep the values they had.
    return;
  }
  category = info->category;
  title = info->title;
  description = info->description;
  numSockets = info->endings;
  isDisplayed = true;
}

float Action::NoEffectYet() const {
  LogWarning("'" + CategoryAndTitle() +
             "' has no effect yet: the part of the game it acts on is still to come.");
  return 0.f;
}

LogContext Action::LogPlace() const {
  const ActionList* list = ParentList();
  return list ? list->LogPlaceOf(this) : LogContext{};
}

void Action::Log(std::string_view message) const {
  PXDebug::Log(message, LogPlace());
}

void Action::LogWarning(std::string_view message) const {
  PXDebug::LogWarning(message, LogPlace());
}

void Action::LogError(std::string_view message) const {
  PXDebug::LogError(message, LogPlace());
}

bool Action::CheckParameterType(Parameters parameters, int parameterID,
                                std::initializer_list<ParameterType> acceptedTypes,
                                std::string_view fieldName) const {
  const ActionParameter* parameter = ParameterBinding::GetParameterWithID(parameters, parameterID);
  // No parameter with this ID means there is nothing to conflict with, so that counts as fitting.
  if (!parameter) return true;
  for (ParameterType type : acceptedTypes)
    if (parameter->parameterType == type) return true;
  std::string_view typeName =
      Platform::EnumInfoOf<ParameterType>().NameOf(static_cast<int>(parameter->parameterType));
  LogError("The parameter '" + parameter->label + "' is of type " + std::string(typeName) +
           ", which the field '" + std::string(fieldName) +
           "' cannot take - the Action's own value is used.");
  return false;
}

LocalVariables* Action::LocalVariablesOf(const ActionList* list) {
  LocalVariables* current = KickStarter::localVariables();
  // The current variables are taken at once if they belong to the list's scene, which saves
  // searching the world. Otherwise the list's scene is searched, and the current ones, possibly
  // null, are the fallback.
  if (list && !(current && &current->GetObject().GetScene() == &list->GetObject().GetScene())) {
    for (LocalVariables* local : list->GetWorld().FindAll<LocalVariables>())
      if (&local->GetObject().GetScene() == &list->GetObject().GetScene()) return local;
  }
  return current;
}

void Action::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, id, label, showComment, comment, willWait, endAction);
  v.IndexOrLabel("skipAction", skipAction, skipLabel);
  PX_FIELDS(v, linkedCutscene, linkedAsset, isEnabled);
}

}  // namespace PX
