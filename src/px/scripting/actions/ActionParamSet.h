#pragma once
// "Set parameter": gives a parameter of its own list, of another scene list or of an asset a new value: one
// typed here (integers and floats within intValue..intValueMax / floatValue..floatValueMax when Random), a
// global variable's value, or another parameter of its own list.

#include <string>

#include "px/scripting/Action.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionListTarget.h"
#include "px/scripting/BoolValue.h"
#include "px/scripting/SetParamMethod.h"

namespace PX {

class ActionParameter;
class Variables;

class ActionParamSet : public Action {
  PX_ACTION(ActionParamSet, Action)

  bool changeOwn = true;  // a parameter of the list this action is in
  ActionListTarget target;
  int parameterID = -1;  // the parameter to set
  SetParamMethod setParamMethod = SetParamMethod::EnteredHere;
  int intValue = 0;
  int intValueMax = 0;
  float floatValue = 0.f;
  float floatValueMax = 0.f;
  std::string stringValue;
  BoolValue boolValue = BoolValue::True;
  Vector3 vector3Value;
  Ref<Object> gameObject;
  int gameObjectConstantID = 0;
  AssetRef<void> objectValue;
  Ref<Variables> variables;
  int globalVariableID = -1;  // CopiedFromGlobalVariable
  int ownParamID = -1;        // CopiedFromParameter: a parameter of this action's own list

  ActionParamSet();

  void AssignValues(Parameters parameters) override;
  float Run() override;

  void CollectDataLinks(ActionDataLinks& links) const override {
    if (!changeOwn) links.List(target, "its target");
  }

  void VisitFields(FieldVisitor& v) override;

 private:
  ActionParameter* TargetParameter() const;
  void SetEntered(ActionParameter& parameter) const;
  void SetRandom(ActionParameter& parameter) const;
  void CopyFromGlobalVariable(ActionParameter& parameter) const;
  void CopyFromParameter(ActionParameter& parameter) const;
};

}  // namespace PX
