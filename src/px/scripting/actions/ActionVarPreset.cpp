/*
 * Applies a stored preset to the global or local variables. AssignValues settles which preset ID
 * this run uses, and Run picks AssignGlobal or AssignLocal by location. Both look the preset up,
 * assign it and then refresh the skip-pass backups, and their result decides whether the
 * action-list manager is told of a change.
 */
#include "px/scripting/actions/ActionVarPreset.h"

#include <vector>

#include "platform/base/NumberText.h"
#include "px/core/KickStarter.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/VarPreset.h"

namespace PX {

namespace {

// In a skip pass the values a preset gave become the ones later actions of the pass start from.
void BackUpAssigned(const ActionList* list, std::vector<GVar>& scope, const VarPreset& preset) {
  // Outside a skip pass, or without a parent list, the backups stay as they are.
  if (!list || !list->isSkipping) return;
  // Variables the preset has no value for are passed over, so their backups still hold what the
  // pass began with.
  for (GVar& variable : scope)
    if (preset.GetPresetValue(variable.id)) variable.BackupValue();
}

}  // namespace

ActionVarPreset::ActionVarPreset() {
  DescribeKind("ActionVarPreset");
}

std::unique_ptr<ActionVarPreset> ActionVarPreset::CreateNew(VariableLocation location, int presetID) {
  auto action = std::make_unique<ActionVarPreset>();
  action->location = location;
  action->presetID = presetID;
  return action;
}

void ActionVarPreset::AssignParentList(ActionList* list) {
  localVariables_ = LocalVariablesOf(list);
}

void ActionVarPreset::AssignValues(Parameters parameters) {
  // The entered ID is the default; it is replaced when the parameter passes the Integer check.
  runtimePresetID_ = presetID;
  if (CheckParameterType(parameters, presetParameterID, {ParameterType::Integer}, "presetID"))
    runtimePresetID_ = ParameterBinding::AssignInteger(parameters, presetParameterID, presetID);
}

float ActionVarPreset::Run() {
  bool assigned = false;
  switch (location) {
    case VariableLocation::Global:
      assigned = AssignGlobal();
      break;
    case VariableLocation::Local:
      assigned = AssignLocal();
      break;
    // Component variables leave assigned false, so this case warns and the manager hears nothing.
    case VariableLocation::Component:
      LogWarning(
          "Cannot assign a preset to component variables - only global and local variables have "
          "presets.");
      break;
  }
  if (assigned)
    if (ActionListManager* manager = KickStarter::actionListManager()) manager->VariableChanged();
  return 0.f;
}

bool ActionVarPreset::AssignGlobal() {
  RuntimeVariables* runtime = KickStarter::runtimeVariables();
  const VarPreset* preset = RuntimeVariables::GetPreset(runtimePresetID_);
  // A missing variable store and an unknown preset ID share this warning, and both leave the
  // variables unchanged.
  if (!runtime || !preset) {
    LogWarning("Cannot find a global variables preset with ID=" + Platform::FormatInt(runtimePresetID_) +
               ".");
    return false;
  }
  // Assigning comes before the backup, which has to pick up the new values rather than the old
  // ones.
  runtime->AssignFromPreset(*preset, ignoreOptionLinked);
  BackUpAssigned(ParentList(), runtime->globalVars, *preset);
  return true;
}

bool ActionVarPreset::AssignLocal() {
  LocalVariables* local = localVariables_.Get();
  // Without local variables the preset is null too, so the single test below covers both cases,
  // and local can be used freely after it.
  const VarPreset* preset = local ? local->GetPreset(runtimePresetID_) : nullptr;
  if (!preset) {
    LogWarning("Cannot find a local variables preset with ID=" + Platform::FormatInt(runtimePresetID_) + ".");
    return false;
  }
  local->AssignFromPreset(*preset);
  BackUpAssigned(ParentList(), local->localVars, *preset);
  return true;
}

void ActionVarPreset::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, location, presetID, presetParameterID, ignoreOptionLinked);
}

}  // namespace PX
