#pragma once
// "Variable: Pop Up switch": takes the ending whose number is a PopUp variable's value (the index of its
// chosen label); a value with no ending stops the branch.

#include <memory>

#include "px/scripting/ActionCheckMultiple.h"
#include "px/scripting/VariableLocation.h"

namespace PX {

class Variables;

class ActionVarPopup : public ActionCheckMultiple {
  PX_ACTION(ActionVarPopup, ActionCheckMultiple)

  VariableLocation location = VariableLocation::Global;
  int variableID = 0;
  int parameterID = -1;  // a parameter naming the variable (see VariableFinder)
  Ref<Variables> variables;
  int variablesConstantID = 0;

  ActionVarPopup();
  static std::unique_ptr<ActionVarPopup> CreateNew(VariableLocation location, int variableID, int numEndings);

  void AssignParentList(ActionList* list) override;
  void AssignValues(Parameters parameters) override;
  ActionEnd End(const Actions& actions) override;
  void CollectDataLinks(ActionDataLinks& links) const override;

  void VisitFields(FieldVisitor& v) override;

 private:
  int runtimeVariableID_ = 0;
  Ref<Variables> runtimeVariables_;
  Ref<LocalVariables> localVariables_;
};

}  // namespace PX
