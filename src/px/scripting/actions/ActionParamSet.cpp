/*
 * Finds one parameter by ID and overwrites its value in a single step, so the list goes on at
 * once. Run resolves the target first, then setParamMethod hands the parameter to one of the
 * helpers, which choose the value by the parameter's own type. What cannot be done (no such
 * parameter or variable, or a type that does not fit) is logged and leaves the parameter as it
 * was.
 */
#include "px/scripting/actions/ActionParamSet.h"

#include "platform/app/Engine.h"
#include "px/core/Resources.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/GVar.h"
#include "px/scripting/GlobalVariables.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

namespace {

// A random draw from the engine's generator (fixed seed headless); the lower bound without an engine.
int RandomInt(int low, int high) {
  Platform::Engine* engine = Resources::ActiveEngine();
  // An empty or reversed range gives the lower bound: 5 to 2 yields 5.
  if (!engine || high <= low) return low;
  // The generator leaves out its upper bound, so one is added to make intValueMax reachable: 1 to
  // 3 asks for Range(1, 4) and can give 1, 2 or 3.
  return engine->GetRng().Range(low, high + 1);
}

float RandomFloat(float low, float high) {
  Platform::Engine* engine = Resources::ActiveEngine();
  if (!engine || high <= low) return low;
  return engine->GetRng().Range(low, high);
}

}  // namespace

ActionParamSet::ActionParamSet() {
  DescribeKind("ActionParamSet");
}

void ActionParamSet::AssignValues(Parameters parameters) {
  // With changeOwn the target is not used, so it needs no parameter values.
  if (!changeOwn) target.AssignValues(*this, parameters);
}

ActionParameter* ActionParamSet::TargetParameter() const {
  if (changeOwn) {
    ActionList* own = ParentList();
    return own ? own->GetParameter(parameterID) : nullptr;
  }
  // The list has priority over the asset. Setting through an asset changes the parameter that the
  // asset itself hands out, not a copy made here.
  if (ActionList* list = target.List()) return list->GetParameter(parameterID);
  if (const ActionListAsset* asset = target.Asset()) return asset->GetParameter(parameterID);
  return nullptr;
}

float ActionParamSet::Run() {
  ActionParameter* parameter = TargetParameter();
  if (!parameter) {
    // A missing parameter does not stop the list: the returned 0 ends this action like a
    // successful run.
    LogWarning("Cannot find the parameter with ID " + std::to_string(parameterID) + " to set.");
    return 0.f;
  }
  switch (setParamMethod) {
    case SetParamMethod::EnteredHere:
      SetEntered(*parameter);
      break;
    case SetParamMethod::Random:
      SetRandom(*parameter);
      break;
    case SetParamMethod::CopiedFromGlobalVariable:
      CopyFromGlobalVariable(*parameter);
      break;
    case SetParamMethod::CopiedFromParameter:
      CopyFromParameter(*parameter);
      break;
    case SetParamMethod::CopiedFromAnimator:
      LogWarning("Cannot copy the parameter '" + parameter->label +
                 "' from an animator - the engine keeps no animator parameters yet.");
      break;
  }
  return 0.f;
}

void ActionParamSet::SetEntered(ActionParameter& parameter) const {
  switch (parameter.parameterType) {
    case ParameterType::SceneObject:
      // The constant ID goes along with the reference, since ActionParamCheck can match a scene
      // object by either.
      parameter.SetValue(gameObject.Get(), gameObjectConstantID);
      break;
    case ParameterType::String:
      parameter.SetValue(stringValue);
      break;
    case ParameterType::Float:
      parameter.SetValue(floatValue);
      break;
    case ParameterType::Boolean:
      // Flags are stored as 1 or 0 in the integer value; ActionParamCheck reads 1 as true.
      parameter.SetValue(boolValue == BoolValue::True ? 1 : 0);
      break;
    case ParameterType::AssetObject:
      parameter.SetValue(objectValue);
      break;
    case ParameterType::Vector3:
      parameter.SetValue(vector3Value);
      break;
    case ParameterType::ComponentVariable:
      // This type needs two values: the Variables component and intValue.
      parameter.SetValue(variables.Get(), intValue);
      break;
    default:
      // Integer and the types without a case of their own take intValue.
      parameter.SetValue(intValue);
      break;
  }
}

void ActionParamSet::SetRandom(ActionParameter& parameter) const {
  switch (parameter.parameterType) {
    case ParameterType::Integer:
      // Both bounds can be drawn, unlike a plain call to the generator.
      parameter.SetValue(RandomInt(intValue, intValueMax));
      break;
    case ParameterType::Float:
      parameter.SetValue(RandomFloat(floatValue, floatValueMax));
      break;
    case ParameterType::Boolean:
      // Gives 0 or 1, the two values a flag is stored as; without an engine it is 0.
      parameter.SetValue(RandomInt(0, 1));
      break;
    default:
      LogWarning("Cannot give the parameter '" + parameter.label +
                 "' a random value - only Integer, Float and Boolean parameters can take one.");
      break;
  }
}

void ActionParamSet::CopyFromGlobalVariable(ActionParameter& parameter) const {
  // Looked up again on each run, so the parameter gets the value the variable has at that moment.
  const GVar* variable = GlobalVariables::GetVariable(globalVariableID);
  if (!variable) {
    LogWarning("Variable with ID=" + std::to_string(globalVariableID) + " not found!");
    return;
  }
  switch (parameter.parameterType) {
    case ParameterType::Float:
      parameter.SetValue(variable->FloatValue());
      break;
    case ParameterType::String:
      // Text comes from GetValue, so the variable's own type is not checked here.
      parameter.SetValue(variable->GetValue());
      break;
    case ParameterType::Vector3:
      parameter.SetValue(variable->Vector3Value());
      break;
    case ParameterType::Integer:
    case ParameterType::Boolean:
      // Flags and integers share the integer value, so one case serves both.
      parameter.SetValue(variable->IntegerValue());
      break;
    default:
      LogWarning("Cannot copy a variable into the parameter '" + parameter.label + "' of that type.");
      break;
  }
}

void ActionParamSet::CopyFromParameter(ActionParameter& parameter) const {
  ActionList* own = ParentList();
  // The source is looked up in the action's own list even when the parameter to set belongs to
  // another list or an asset, so ownParamID and parameterID may refer to different lists.
  const ActionParameter* from = own ? own->GetParameter(ownParamID) : nullptr;
  if (!from) {
    LogWarning("Cannot find the parameter with ID " + std::to_string(ownParamID) + " to copy from.");
    return;
  }
  // Types must match exactly, with no conversion: an Integer is not copied into a Float. This has
  // to be checked before CopyValues, which is given the whole source parameter.
  if (from->parameterType != parameter.parameterType) {
    LogWarning("Cannot copy the parameter '" + from->label + "' into '" + parameter.label +
               "' as they are not the same type.");
    return;
  }
  parameter.CopyValues(*from);
}

void ActionParamSet::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, changeOwn);
  target.VisitFields(v);
  PX_FIELDS(v, parameterID, setParamMethod, intValue, intValueMax, floatValue, floatValueMax, stringValue,
            boolValue, vector3Value, gameObject, gameObjectConstantID, objectValue, variables,
            globalVariableID, ownParamID);
}

}  // namespace PX
