/*
 * Finds the run's global variables by ID or label and reads or changes them in place. The typed
 * getters go through Require, which looks the variable up, refreshes it from its link if asked,
 * and warns when there is none. The typed setters go through Set, which finds the variable,
 * applies the change and then uploads it if asked. The list belongs to RuntimeVariables and is
 * handed out as live pointers, so these must not be kept across anything that adds or removes
 * variables. Without that object the lookups find nothing and the bulk calls do nothing.
 */
#include "px/scripting/GlobalVariables.h"

#include "platform/base/NumberText.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/scripting/GVar.h"
#include "px/scripting/RuntimeVariables.h"

namespace PX {

namespace {

// The variable for a typed getter or setter, or null after the fixed warning.
GVar* Require(int id, bool synchronise) {
  GVar* variable = GlobalVariables::GetVariable(id, synchronise);
  if (!variable) PXDebug::LogWarning("Variable with ID=" + Platform::FormatInt(id) + " not found!");
  return variable;
}

template <class Setter>
void Set(int id, bool synchronise, Setter set) {
  // Looked up without a download, since the value read in would be replaced at once and could
  // raise a change event of its own.
  GVar* variable = Require(id, false);
  if (!variable) return;
  set(*variable);
  // Has to follow the change, so that the link receives the new value. It runs even when the
  // setter found the value unchanged.
  if (synchronise) variable->Upload(VariableLocation::Global);
}

}  // namespace

std::vector<GVar>* GlobalVariables::GetAllVars() {
  RuntimeVariables* runtime = KickStarter::runtimeVariables();
  return runtime ? &runtime->globalVars : nullptr;
}

void GlobalVariables::BackupAll() {
  if (std::vector<GVar>* vars = GetAllVars())
    for (GVar& variable : *vars) variable.BackupValue();
}

void GlobalVariables::UploadAll() {
  // The loop walks the live list, so code that answers an upload must not add or remove global
  // variables. The same holds for DownloadAll.
  if (std::vector<GVar>* vars = GetAllVars())
    for (GVar& variable : *vars) variable.Upload(VariableLocation::Global);
}

void GlobalVariables::DownloadAll() {
  if (std::vector<GVar>* vars = GetAllVars())
    for (GVar& variable : *vars) variable.Download(VariableLocation::Global);
}

GVar* GlobalVariables::GetVariable(int id, bool synchronise) {
  std::vector<GVar>* vars = GetAllVars();
  if (!vars) return nullptr;
  for (GVar& variable : *vars) {
    if (variable.id != id) continue;
    // Only the variable that matched is refreshed; the others keep their stored values.
    if (synchronise) variable.Download(VariableLocation::Global);
    return &variable;
  }
  return nullptr;
}

GVar* GlobalVariables::GetVariable(const std::string& label, bool synchronise) {
  std::vector<GVar>* vars = GetAllVars();
  if (!vars) return nullptr;
  // Should two variables share a label, the first in the list is the one found.
  for (GVar& variable : *vars) {
    if (variable.label != label) continue;
    if (synchronise) variable.Download(VariableLocation::Global);
    return &variable;
  }
  return nullptr;
}

int GlobalVariables::GetIntegerValue(int id, bool synchronise) {
  GVar* variable = Require(id, synchronise);
  return variable ? variable->IntegerValue() : 0;
}

bool GlobalVariables::GetBooleanValue(int id, bool synchronise) {
  GVar* variable = Require(id, synchronise);
  // True only for a stored 1, whatever the type: an Integer holding 2 reads as false.
  return variable && variable->BooleanValue();
}

std::string GlobalVariables::GetStringValue(int id, bool synchronise, int language) {
  GVar* variable = Require(id, synchronise);
  return variable ? variable->GetValue(language) : std::string();
}

float GlobalVariables::GetFloatValue(int id, bool synchronise) {
  GVar* variable = Require(id, synchronise);
  return variable ? variable->FloatValue() : 0.f;
}

Vector3 GlobalVariables::GetVector3Value(int id, bool synchronise) {
  GVar* variable = Require(id, synchronise);
  return variable ? variable->Vector3Value() : Vector3::Zero();
}

std::string GlobalVariables::GetPopupValue(int id, bool synchronise, int language) {
  GVar* variable = Require(id, synchronise);
  return variable ? variable->GetPopUpForIndex(variable->val, language) : std::string();
}

void GlobalVariables::SetIntegerValue(int id, int value, bool synchronise) {
  // Stores the number as given, so a PopUp's index is not held to its labels; SetPopupValue does
  // that.
  Set(id, synchronise, [value](GVar& variable) { variable.SetIntegerValue(value); });
}

void GlobalVariables::SetBooleanValue(int id, bool value, bool synchronise) {
  Set(id, synchronise, [value](GVar& variable) { variable.SetBooleanValue(value); });
}

void GlobalVariables::SetStringValue(int id, const std::string& value, bool synchronise) {
  // Capturing by reference is enough, because Set calls the lambda before it returns.
  Set(id, synchronise, [&value](GVar& variable) { variable.SetTextValue(value); });
}

void GlobalVariables::SetFloatValue(int id, float value, bool synchronise) {
  Set(id, synchronise, [value](GVar& variable) { variable.SetFloatValue(value); });
}

void GlobalVariables::SetVector3Value(int id, Vector3 value, bool synchronise) {
  Set(id, synchronise, [value](GVar& variable) { variable.SetVector3Value(value); });
}

void GlobalVariables::SetPopupValue(int id, int value, bool synchronise) {
  Set(id, synchronise, [value](GVar& variable) { variable.SetValue(value); });
}

}  // namespace PX
