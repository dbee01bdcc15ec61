#pragma once
// "Variable: Set": gives a variable a new value by its type: a flag, a number (set, increased, random, or a
// formula's result), a text (its tokens replaced, or a menu input box's text) or a vector (set or added).
// The action-list manager is told afterwards, so the scene's on-variable-change list can run.
//
// During a skip pass numbers are worked out from the values the cutscene began with (SkipPassValues).

#include <memory>
#include <optional>
#include <string>

#include "px/scripting/Action.h"
#include "px/scripting/BoolValue.h"
#include "px/scripting/ParameterType.h"
#include "px/scripting/SetVarMethod.h"
#include "px/scripting/VariableActionFactory.h"
#include "px/scripting/VariableLocation.h"
#include "px/scripting/VariableTarget.h"
#include "px/scripting/actions/SetVarMethodIntBool.h"
#include "px/scripting/actions/SetVarMethodString.h"

namespace PX {

class GVar;
class Variables;

class ActionVarSet : public Action {
  PX_ACTION(ActionVarSet, Action)

  // --- The variable ---
  // The variable: location, variableID, parameterID, variables, variablesConstantID.
  VariableTarget target;

  // --- How it is set ---
  SetVarMethod setVarMethod = SetVarMethod::SetValue;
  SetVarMethodIntBool setVarMethodIntBool = SetVarMethodIntBool::EnteredHere;
  SetVarMethodString setVarMethodString = SetVarMethodString::EnteredHere;
  int intValue = 0;
  BoolValue boolValue = BoolValue::True;
  float floatValue = 0.f;
  std::string stringValue;  // its tokens are replaced when it is set
  Vector3 vector3Value;
  std::string formula;          // its tokens are replaced before it is worked out
  int valueParameterID = -1;    // overrides the entered value of the parameter's type
  int formulaParameterID = -1;  // a String parameter overriding the formula
  std::string menuName;         // SetAsMenuElementText: the menu and its input box
  std::string elementName;
  Ref<Object> animator;       // SetAsAnimationParameter: the object whose animator holds the parameter
  std::string parameterName;  // the animator parameter's name

  ActionVarSet();
  // Made in code: a variable given a value of any type it holds; numbers and vectors are set, increased
  // or drawn at random by `method`.
  template <VariableValue T>
  static std::unique_ptr<ActionVarSet> CreateNew_Global(int variableID, const T& value,
                                                        SetVarMethod method = SetVarMethod::SetValue) {
    return CreateNew(VariableLocation::Global, variableID, value, method);
  }
  template <VariableValue T>
  static std::unique_ptr<ActionVarSet> CreateNew_Local(int variableID, const T& value,
                                                       SetVarMethod method = SetVarMethod::SetValue) {
    return CreateNew(VariableLocation::Local, variableID, value, method);
  }
  template <VariableValue T>
  static std::unique_ptr<ActionVarSet> CreateNew(VariableLocation location, int variableID, const T& value,
                                                 SetVarMethod method = SetVarMethod::SetValue) {
    auto action = VariableActionFactory::Make<ActionVarSet>(location, variableID, nullptr, value);
    action->setVarMethod = method;
    return action;
  }
  // A number variable set to a formula's result.
  static std::unique_ptr<ActionVarSet> CreateNew_Formula(VariableLocation location, int variableID,
                                                         std::string formula);

  void AssignParentList(ActionList* list) override;
  void AssignValues(Parameters parameters) override;
  float Run() override;
  void CollectDataLinks(ActionDataLinks& links) const override;

  void VisitFields(FieldVisitor& v) override;

 private:
  // Each returns whether the variable was given a value.
  bool SetBoolean(GVar& variable);
  bool SetNumber(GVar& variable, bool fromBackup);
  bool SetString(GVar& variable);
  bool SetVector3(GVar& variable);
  bool BoundValueFits(ParameterType wanted) const;
  // The formula's result; nothing (logged) when it gives no number.
  std::optional<double> FormulaResult() const;
  // Sets the formula's result; false (the variable left alone) when it has none.
  bool SetFromFormula(GVar& variable) const;
  void WarnNoAnimatorParameter() const;

  // This run's values: bound to parameters, tokens replaced.
  int runtimeInt_ = 0;
  BoolValue runtimeBool_ = BoolValue::True;
  float runtimeFloat_ = 0.f;
  std::string runtimeText_;
  Vector3 runtimeVector3_;
  std::string runtimeFormula_;
  // The parameter bound to the value for this run, if any: its type and label.
  std::optional<ParameterType> boundValueType_;
  std::string boundValueLabel_;
};

}  // namespace PX
