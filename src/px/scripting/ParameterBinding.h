#pragma once
// How an action's field takes a parameter's value. Each action kind computes its working values when it is
// prepared by passing each bound field through one of these, with the list's parameters (none when the
// list does not use them). Every operation gives the field's own value back when no parameter has that ID
// or when the parameter is of another type than the operation reads, so a wrongly bound field falls back
// to what the designer set on the action.

#include <span>
#include <string>

#include "px/core/Framework.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/BoolValue.h"

namespace PX {

class GVar;
class Variables;

class ParameterBinding {
 public:
  using Parameters = std::span<const ActionParameter>;

  // The first parameter with that ID; null for an empty list or a negative ID.
  static const ActionParameter* GetParameterWithID(Parameters parameters, int id);
  static ActionParameter* GetParameterWithID(std::span<ActionParameter> parameters, int id);

  static std::string AssignString(Parameters parameters, int parameterID, const std::string& field);
  static BoolValue AssignBoolean(Parameters parameters, int parameterID, BoolValue field);
  static int AssignInteger(Parameters parameters, int parameterID, int field);
  static float AssignFloat(Parameters parameters, int parameterID, float field);
  static Vector3 AssignVector3(Parameters parameters, int parameterID, Vector3 field);
  // A global or local variable parameter's variable ID.
  static int AssignVariableID(Parameters parameters, int parameterID, int field);
  // The variable named by a parameter of any type that names one.
  static GVar* AssignVariable(Parameters parameters, int parameterID, GVar* field);
  static Variables* AssignVariablesComponent(Parameters parameters, int parameterID, Variables* field);
  static int AssignInvItemID(Parameters parameters, int parameterID, int field);
  static int AssignDocumentID(Parameters parameters, int parameterID, int field);
  // The asset is passed on by its path; the action loads it as the type it wants.
  template <class T>
  static AssetRef<T> AssignObject(Parameters parameters, int parameterID, const AssetRef<T>& field) {
    const ActionParameter* parameter = GetParameterWithID(parameters, parameterID);
    if (!parameter || parameter->parameterType != ParameterType::AssetObject) return field;
    AssetRef<T> bound;
    bound = parameter->objectValue.path;
    return bound;
  }

  // The scene object an action works on. A SceneObject parameter gives the object with its constant ID if
  // that object is in the loaded scenes, else its stored object, else the field; a ComponentVariable
  // parameter gives its Variables component's object, else the field. Without such a parameter: the
  // object with `constantID` (0: none) if it exists, else the field.
  static Object* AssignFile(Parameters parameters, int parameterID, int constantID, Object* field);
  // The same rules for a component on the object (its transform, its collider, ...): the component of that
  // type on the object found, which is null when it has none.
  template <class T>
  static T* AssignFile(Parameters parameters, int parameterID, int constantID, T* field) {
    Object* fieldObject = field ? &field->GetObject() : nullptr;
    Object* found = AssignFile(parameters, parameterID, constantID, fieldObject);
    if (found == fieldObject) return field;
    return found ? found->template GetComponent<T>() : nullptr;
  }
};

}  // namespace PX
