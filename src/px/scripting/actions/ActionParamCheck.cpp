#include "px/scripting/actions/ActionParamCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/base/Approx.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionParameter.h"

namespace PX {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

float Length(Vector3 v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

}  // namespace

ActionParamCheck::ActionParamCheck() {
  DescribeKind("ActionParamCheck");
}

void ActionParamCheck::AssignValues(Parameters parameters) {
  if (!checkOwn) target.AssignValues(*this, parameters);
}

const ActionParameter* ActionParamCheck::TargetParameter() const {
  if (checkOwn) {
    ActionList* own = ParentList();
    return own ? own->GetParameter(parameterID) : nullptr;
  }
  if (ActionList* list = target.List()) return list->GetParameter(parameterID);
  if (const ActionListAsset* asset = target.Asset()) return asset->GetParameter(parameterID);
  return nullptr;
}

bool ActionParamCheck::Compare(int value, int other) const {
  switch (intCondition) {
    case IntCondition::EqualTo:
      return value == other;
    case IntCondition::NotEqualTo:
      return value != other;
    case IntCondition::LessThan:
      return value < other;
    case IntCondition::MoreThan:
      return value > other;
  }
  return false;
}

bool ActionParamCheck::Compare(float value, float other) const {
  const bool equal = Platform::Approximately(value, other);
  switch (intCondition) {
    case IntCondition::EqualTo:
      return equal;
    case IntCondition::NotEqualTo:
      return !equal;
    case IntCondition::LessThan:
      return !equal && value < other;
    case IntCondition::MoreThan:
      return !equal && value > other;
  }
  return false;
}

bool ActionParamCheck::CheckCondition() {
  const ActionParameter* parameter = TargetParameter();
  if (!parameter) {
    LogWarning("Cannot find the parameter with ID " + std::to_string(parameterID) + " to check.");
    return false;
  }
  switch (parameter->parameterType) {
    case ParameterType::Boolean:
      return CompareEquality((parameter->intValue == 1) == (boolValue == BoolValue::True));
    case ParameterType::Float:
      return Compare(parameter->floatValue, floatValue);
    case ParameterType::String:
      return CompareEquality(checkCase ? parameter->stringValue == stringValue
                                       : Lower(parameter->stringValue) == Lower(stringValue));
    case ParameterType::Vector3:
      if (vectorCondition == VectorCondition::MagnitudeGreaterThan)
        return Length(parameter->vector3Value) > Length(vector3Value);
      return Platform::Approximately(parameter->vector3Value, vector3Value);
    case ParameterType::SceneObject: {
      const bool sameID = gameObjectConstantID != 0 && parameter->intValue == gameObjectConstantID;
      const bool sameObject = gameObject && parameter->sceneObject == gameObject;
      return CompareEquality(sameID || sameObject);
    }
    case ParameterType::AssetObject:
      return CompareEquality(parameter->objectValue.path == objectValue.path);
    default:
      return Compare(parameter->intValue, intValue);
  }
}

void ActionParamCheck::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, checkOwn);
  target.VisitFields(v);
  PX_FIELDS(v, parameterID, intCondition, intValue, floatValue, boolCondition, boolValue, stringValue,
            checkCase, vectorCondition, vector3Value, gameObject, gameObjectConstantID, objectValue);
}

}  // namespace PX
