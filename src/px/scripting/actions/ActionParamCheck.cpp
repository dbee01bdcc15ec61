/*
 * Looks a parameter up by ID in the action's own list, another scene list or an asset, and
 * compares it with a value typed on the action. The type of the parameter that was found decides
 * which typed field and which condition are used; the others are ignored. A parameter that cannot
 * be found logs a warning and fails the check, whatever the condition is.
 */
#include "px/scripting/actions/ActionParamCheck.h"

#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/ValueComparison.h"

namespace PX {

ActionParamCheck::ActionParamCheck() {
  DescribeKind("ActionParamCheck");
}

void ActionParamCheck::AssignValues(Parameters parameters) {
  // The target plays no part when the action's own list is checked, so it takes parameter values
  // only in the other case.
  if (!checkOwn) target.AssignValues(*this, parameters);
}

const ActionParameter* ActionParamCheck::TargetParameter() const {
  if (checkOwn) {
    ActionList* own = ParentList();
    return own ? own->GetParameter(parameterID) : nullptr;
  }
  // A scene list is tried first; the asset counts only when the target gives no list.
  if (ActionList* list = target.List()) return list->GetParameter(parameterID);
  if (const ActionListAsset* asset = target.Asset()) return asset->GetParameter(parameterID);
  return nullptr;
}

bool ActionParamCheck::CheckCondition() {
  const ActionParameter* parameter = TargetParameter();
  if (!parameter) {
    LogWarning("Cannot find the parameter with ID " + std::to_string(parameterID) + " to check.");
    return false;
  }
  switch (parameter->parameterType) {
    case ParameterType::Boolean:
      // Both sides are turned into flags before they are compared: a stored 0 against
      // BoolValue::False gives false == false, which counts as equal.
      return ValueComparison::Equality(boolCondition,
                                       (parameter->intValue == 1) == (boolValue == BoolValue::True));
    case ParameterType::Float:
      return ValueComparison::Numbers(intCondition, parameter->floatValue, floatValue);
    case ParameterType::String:
      return ValueComparison::Texts(boolCondition, parameter->stringValue, stringValue, checkCase);
    case ParameterType::Vector3:
      return ValueComparison::Vectors(vectorCondition, parameter->vector3Value, vector3Value);
    case ParameterType::SceneObject: {
      // An ID of 0 is no match, so two objects that both lack an ID are not taken for the same
      // one; the reference can still match.
      const bool sameID = gameObjectConstantID != 0 && parameter->intValue == gameObjectConstantID;
      const bool sameObject = gameObject && parameter->sceneObject == gameObject;
      return ValueComparison::Equality(boolCondition, sameID || sameObject);
    }
    case ParameterType::AssetObject:
      return ValueComparison::Equality(boolCondition, parameter->objectValue.path == objectValue.path);
    default:
      // Integer and the types without a case of their own compare their intValue.
      return ValueComparison::Numbers(intCondition, parameter->intValue, intValue);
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
