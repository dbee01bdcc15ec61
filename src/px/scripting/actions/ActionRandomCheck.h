#pragma once
// "Variable: Check random number": takes one of its endings at random, drawn from the engine's seeded
// generator. With disallowSuccessive (and two endings or more) it never takes the same ending twice in a
// row; the last outcome is kept in ownVarValue or, with saveToVariable, in an Integer variable, so that
// other lists and saved games share it.
//
// A skip pass takes the ending the real run took, without drawing again.

#include <memory>

#include "px/scripting/ActionCheckMultiple.h"
#include "px/scripting/VariableLocation.h"
#include "px/scripting/VariableTarget.h"

namespace PX {

class GVar;
class Variables;

class ActionRandomCheck : public ActionCheckMultiple {
  PX_ACTION(ActionRandomCheck, ActionCheckMultiple)

  bool disallowSuccessive = false;
  bool saveToVariable = false;
  // --- With saveToVariable: the Integer variable that keeps the last outcome ---
  // The variable: location, variableID, parameterID, variables, variablesConstantID.
  VariableTarget target;
  int ownVarValue = -1;  // the last outcome (-1: none yet)

  ActionRandomCheck();
  static std::unique_ptr<ActionRandomCheck> CreateNew(int numOutcomes, bool disallowSuccessive);

  void AssignParentList(ActionList* list) override;
  void AssignValues(Parameters parameters) override;
  ActionEnd End(const Actions& actions) override;
  void CollectDataLinks(ActionDataLinks& links) const override;

  void VisitFields(FieldVisitor& v) override;

 private:
  // The Integer variable that keeps the outcome; null (logged) when there is none.
  GVar* OutcomeVariable() const;
  void SaveOutcome(GVar* variable);
  bool RepeatsRememberedEnding() const;
};

}  // namespace PX
