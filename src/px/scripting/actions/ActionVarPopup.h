#pragma once
// "Variable: Pop Up switch": takes the ending whose number is a PopUp variable's value (the index of its
// chosen label); a value with no ending stops the branch.

#include <memory>

#include "px/scripting/ActionCheckMultiple.h"
#include "px/scripting/VariableLocation.h"
#include "px/scripting/VariableTarget.h"

namespace PX {

class Variables;

class ActionVarPopup : public ActionCheckMultiple {
  PX_ACTION(ActionVarPopup, ActionCheckMultiple)

  // The variable: location, variableID, parameterID, variables, variablesConstantID.
  VariableTarget target;

  ActionVarPopup();
  static std::unique_ptr<ActionVarPopup> CreateNew(VariableLocation location, int variableID, int numEndings);

  void AssignParentList(ActionList* list) override;
  void AssignValues(Parameters parameters) override;
  ActionEnd End(const Actions& actions) override;
  void CollectDataLinks(ActionDataLinks& links) const override;

  void VisitFields(FieldVisitor& v) override;

 private:
};

}  // namespace PX
