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
  static std::unique_ptr<ActionVarCheck> CreateNew_Global(int variableID, int checkValue,
                                                          IntCondition condition = IntCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Global(int variableID, float checkValue,
                                                          IntCondition condition = IntCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Global(int variableID, bool checkValue,
                                                          BoolCondition condition = BoolCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Global(int variableID, const std::string& checkValue,
                                                          bool caseSensitive = true,
                                                          BoolCondition condition = BoolCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Global(int variableID, const char* checkValue,
                                                          bool caseSensitive = true,
                                                          BoolCondition condition = BoolCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Global(
      int variableID, Vector3 checkValue, VectorCondition condition = VectorCondition::EqualTo);

  static std::unique_ptr<ActionVarCheck> CreateNew_Local(int variableID, int checkValue,
                                                         IntCondition condition = IntCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Local(int variableID, float checkValue,
                                                         IntCondition condition = IntCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Local(int variableID, bool checkValue,
                                                         BoolCondition condition = BoolCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Local(int variableID, const std::string& checkValue,
                                                         bool caseSensitive = true,
                                                         BoolCondition condition = BoolCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Local(int variableID, const char* checkValue,
                                                         bool caseSensitive = true,
                                                         BoolCondition condition = BoolCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Local(
      int variableID, Vector3 checkValue, VectorCondition condition = VectorCondition::EqualTo);

  static std::unique_ptr<ActionVarCheck> CreateNew_Component(Variables* variables, int variableID,
                                                             int checkValue,
                                                             IntCondition condition = IntCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Component(Variables* variables, int variableID,
                                                             float checkValue,
                                                             IntCondition condition = IntCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Component(
      Variables* variables, int variableID, bool checkValue,
      BoolCondition condition = BoolCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Component(
      Variables* variables, int variableID, const std::string& checkValue, bool caseSensitive = true,
      BoolCondition condition = BoolCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Component(
      Variables* variables, int variableID, const char* checkValue, bool caseSensitive = true,
      BoolCondition condition = BoolCondition::EqualTo);
  static std::unique_ptr<ActionVarCheck> CreateNew_Component(
      Variables* variables, int variableID, Vector3 checkValue,
      VectorCondition condition = VectorCondition::EqualTo);

  void AssignParentList(ActionList* list) override;
  void AssignValues(Parameters parameters) override;
  bool CheckCondition() override;
  // The variable against the compare variable (none: against the entered value).
  bool CheckCondition(const GVar* variable, const GVar* compareVariable) const;
  void CollectDataLinks(ActionDataLinks& links) const override;

  void VisitFields(FieldVisitor& v) override;

 private:
  static std::unique_ptr<ActionVarCheck> Make(VariableLocation location, int variableID,
                                              Variables* component);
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
