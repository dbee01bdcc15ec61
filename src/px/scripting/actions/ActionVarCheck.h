#pragma once
// "Variable: Check": compares a variable with a value typed on the action or with another variable of the
// same type: flags and texts by boolCondition (texts with or without case), numbers and pop-up choices by
// intCondition (floats approximately), vectors by vectorCondition.

#include <memory>
#include <string>

#include "px/scripting/ActionCheck.h"
#include "px/scripting/BoolCondition.h"
#include "px/scripting/BoolValue.h"
#include "px/scripting/IntCondition.h"
#include "px/scripting/VariableActionFactory.h"
#include "px/scripting/VariableLocation.h"
#include "px/scripting/VariableTarget.h"
#include "px/scripting/VectorCondition.h"
#include "px/scripting/actions/GetVarMethod.h"

namespace PX {

class GVar;
class Variables;

class ActionVarCheck : public ActionCheck {
  PX_ACTION(ActionVarCheck, ActionCheck)

  // --- The variable checked ---
  // The variable: location, variableID, parameterID, variables, variablesConstantID.
  VariableTarget target;

  // --- What it is compared with ---
  GetVarMethod getVarMethod = GetVarMethod::EnteredValue;
  int compareVariableID = 0;
  int compareParameterID = -1;
  Ref<Variables> compareVariables;  // ComponentVariable: the component holding the other variable
  int compareVariablesConstantID = 0;
  IntCondition intCondition = IntCondition::EqualTo;
  BoolCondition boolCondition = BoolCondition::EqualTo;
  bool checkCase = true;
  VectorCondition vectorCondition = VectorCondition::EqualTo;
  int intValue = 0;
  BoolValue boolValue = BoolValue::True;
  float floatValue = 0.f;
  std::string stringValue;  // its tokens are replaced before comparing
  Vector3 vector3Value;
  int valueParameterID = -1;  // overrides the entered value of the parameter's type

  ActionVarCheck();
  // The condition a check of a value of type T compares by: numbers by IntCondition, flags and texts by
  // BoolCondition (texts with checkCase), vectors by VectorCondition.
  template <VariableValue T>
  using ConditionFor =
      std::conditional_t<std::same_as<T, int> || std::same_as<T, float>, IntCondition,
                         std::conditional_t<std::same_as<T, Vector3>, VectorCondition, BoolCondition>>;

  // Made in code: a variable compared with a value of any type it holds (by default: EqualTo, the first of
  // each condition).
  template <VariableValue T>
  static std::unique_ptr<ActionVarCheck> CreateNew_Global(int variableID, const T& checkValue,
                                                          ConditionFor<T> condition = {}) {
    return CreateNew(VariableLocation::Global, nullptr, variableID, checkValue, condition);
  }
  template <VariableValue T>
  static std::unique_ptr<ActionVarCheck> CreateNew_Local(int variableID, const T& checkValue,
                                                         ConditionFor<T> condition = {}) {
    return CreateNew(VariableLocation::Local, nullptr, variableID, checkValue, condition);
  }
  template <VariableValue T>
  static std::unique_ptr<ActionVarCheck> CreateNew_Component(Variables* variables, int variableID,
                                                             const T& checkValue,
                                                             ConditionFor<T> condition = {}) {
    return CreateNew(VariableLocation::Component, variables, variableID, checkValue, condition);
  }
  template <VariableValue T>
  static std::unique_ptr<ActionVarCheck> CreateNew(VariableLocation location, Variables* variables,
                                                   int variableID, const T& checkValue,
                                                   ConditionFor<T> condition = {}) {
    auto check = VariableActionFactory::Make<ActionVarCheck>(location, variableID, variables, checkValue);
    check->SetCondition(condition);
    return check;
  }

  void AssignParentList(ActionList* list) override;
  void AssignValues(Parameters parameters) override;
  bool CheckCondition() override;
  // The variable against the compare variable (none: against the entered value).
  bool CheckCondition(const GVar* variable, const GVar* compareVariable) const;
  void CollectDataLinks(ActionDataLinks& links) const override;

  void VisitFields(FieldVisitor& v) override;

 private:
  void SetCondition(IntCondition condition) { intCondition = condition; }
  void SetCondition(BoolCondition condition) { boolCondition = condition; }
  void SetCondition(VectorCondition condition) { vectorCondition = condition; }
  // Where the compare variable lives; EnteredValue has none.
  bool UsesCompareVariable() const { return getVarMethod != GetVarMethod::EnteredValue; }
  VariableLocation CompareLocation() const;

  // This run's values.
  int runtimeCompareVariableID_ = 0;
  Ref<Variables> runtimeCompareVariables_;
  int runtimeInt_ = 0;
  BoolValue runtimeBool_ = BoolValue::True;
  float runtimeFloat_ = 0.f;
  std::string runtimeText_;
  Vector3 runtimeVector3_;
};

}  // namespace PX
