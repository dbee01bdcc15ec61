#pragma once
// The variable an action works on, as designers name it: where it lives, its ID (or its label, "variable":
// "Coins", settled to the ID once for each set of variables it is looked up in), a list parameter that
// names it instead, and for a component variable the Variables component (or its object's constant ID, how
// an asset's action finds it). Its fields sit directly on the action in designers' data. Worked out for
// each run by AssignValues, in the scene of the list that holds the action.

#include <string>
#include <vector>

#include "px/scripting/Action.h"
#include "px/scripting/VariableLocation.h"

namespace PX {

class ActionDataLinks;
class GVar;
class LocalVariables;
class Variables;

struct VariableTarget {
  VariableLocation location = VariableLocation::Global;
  int variableID = 0;
  std::string variable;  // the variable's label, in place of variableID
  int parameterID = -1;  // a parameter naming the variable (see VariableFinder)
  Ref<Variables> variables;
  int variablesConstantID = 0;

  // Local variables are those of the scene that holds the list.
  void AssignParentList(const ActionList* list);
  // Binds the variable for this run (logging, through `owner`, a parameter of the wrong type).
  void AssignValues(const Action& owner, Action::Parameters parameters);

  // This run's variable; null when it is not there.
  GVar* Find() const;
  // "the Global variable with ID 3", for messages.
  std::string Describe() const;
  // After a change: a global or component variable passes it on (its change event, its link).
  void Upload(GVar& variable) const;
  // The local variables of the scene that holds the list.
  LocalVariables* LocalSet() const;

  // The designed variable, for the data checker, unless a parameter names it.
  void CollectDataLinks(ActionDataLinks& links) const;
  void VisitFields(FieldVisitor& v);

 private:
  // The variable set a label is looked up in this run: the global set, the scene's or the component.
  const std::vector<GVar>* LabelScope(const Variables* component) const;
  // variableID with a label settled against this run's set (looked up only when the set changes).
  int DesignedID(const Action& owner, const Variables* component);

  static constexpr int kNoVariable = -1;
  int settledID_ = 0;
  bool labelSettled_ = false;
  RefBase settledScope_;
  int runtimeVariableID_ = 0;
  Ref<Variables> runtimeVariables_;
  Ref<LocalVariables> localVariables_;
};

}  // namespace PX
