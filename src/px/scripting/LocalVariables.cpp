/*
 * Serves the variables of one scene: looks them up by ID or label, reads and changes them, and
 * fills them from presets. The typed static forms go through Require, which searches the current
 * scene's component and warns when the ID is not there. Changes by ID use the variables' own
 * setters and so report events, while presets are applied value by value through PresetValue.
 * Unlike the global variables, these are never uploaded or downloaded here. The pointers returned
 * lead into localVars itself, so they last only as long as the component and its list stay
 * unchanged in size.
 */
#include "px/scripting/LocalVariables.h"

#include "platform/base/NumberText.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"

namespace PX {

namespace {

GVar* Require(int id) {
  GVar* variable = LocalVariables::GetVariable(id);
  if (!variable) PXDebug::LogWarning("Variable with ID=" + Platform::FormatInt(id) + " not found!");
  return variable;
}

}  // namespace

void LocalVariables::OnStart() {
  // Translations are not among the visited fields, so they have to be built from the line IDs
  // before a language above 0 can be shown.
  for (GVar& variable : localVars) variable.CreateRuntimeTranslations();
}

void LocalVariables::AssignFromPreset(const VarPreset& preset) {
  // Walks the scene's variables rather than the preset's values: a variable the preset does not
  // name keeps its value, and a preset value for an unknown ID is passed over.
  for (GVar& variable : localVars)
    if (const PresetValue* value = preset.GetPresetValue(variable.id)) value->ApplyTo(variable);
}

void LocalVariables::AssignFromPreset(int presetID) {
  if (const VarPreset* preset = GetPreset(presetID)) {
    AssignFromPreset(*preset);
    return;
  }
  // Reached only when no preset has this ID; the variables are then left as they were.
  PXDebug::LogWarning("Cannot find a local variables preset with ID=" + Platform::FormatInt(presetID) + ".");
}

const VarPreset* LocalVariables::GetPreset(int ID) const {
  for (const VarPreset& preset : varPresets)
    if (preset.ID == ID) return &preset;
  return nullptr;
}

void LocalVariables::BackupAllValues() {
  for (GVar& variable : localVars) variable.BackupValue();
}

GVar* LocalVariables::GetVariable(int id, LocalVariables* component) {
  // A given component is searched alone; the current scene's is used only when none is given,
  // never as a second place to look.
  if (!component) component = KickStarter::localVariables();
  if (!component) return nullptr;
  for (GVar& variable : component->localVars)
    if (variable.id == id) return &variable;
  return nullptr;
}

GVar* LocalVariables::GetVariable(const std::string& label, LocalVariables* component) {
  if (!component) component = KickStarter::localVariables();
  if (!component) return nullptr;
  for (GVar& variable : component->localVars)
    if (variable.label == label) return &variable;
  return nullptr;
}

std::vector<GVar>* LocalVariables::GetAllVars() {
  LocalVariables* component = KickStarter::localVariables();
  return component ? &component->localVars : nullptr;
}

int LocalVariables::GetIntegerValue(int id) {
  GVar* variable = Require(id);
  return variable ? variable->IntegerValue() : 0;
}

bool LocalVariables::GetBooleanValue(int id) {
  GVar* variable = Require(id);
  // A variable that is not found reads as false, just like one that is false; only the warning
  // tells them apart.
  return variable && variable->BooleanValue();
}

std::string LocalVariables::GetStringValue(int id, int language) {
  GVar* variable = Require(id);
  return variable ? variable->GetValue(language) : std::string();
}

float LocalVariables::GetFloatValue(int id) {
  GVar* variable = Require(id);
  return variable ? variable->FloatValue() : 0.f;
}

Vector3 LocalVariables::GetVector3Value(int id) {
  GVar* variable = Require(id);
  return variable ? variable->Vector3Value() : Vector3::Zero();
}

std::string LocalVariables::GetPopupValue(int id, int language) {
  GVar* variable = Require(id);
  return variable ? variable->GetPopUpForIndex(variable->val, language) : std::string();
}

void LocalVariables::SetIntegerValue(int id, int value) {
  if (GVar* variable = Require(id)) variable->SetIntegerValue(value);
}

void LocalVariables::SetBooleanValue(int id, bool value) {
  if (GVar* variable = Require(id)) variable->SetBooleanValue(value);
}

void LocalVariables::SetStringValue(int id, const std::string& value) {
  if (GVar* variable = Require(id)) variable->SetTextValue(value);
}

void LocalVariables::SetFloatValue(int id, float value) {
  if (GVar* variable = Require(id)) variable->SetFloatValue(value);
}

void LocalVariables::SetVector3Value(int id, Vector3 value) {
  if (GVar* variable = Require(id)) variable->SetVector3Value(value);
}

void LocalVariables::SetPopupValue(int id, int value) {
  // SetValue clamps the index to the labels, whereas SetIntegerValue above would store it as
  // given.
  if (GVar* variable = Require(id)) variable->SetValue(value);
}

}  // namespace PX
