#pragma once
// "Variable: Run sequence": takes the ending whose number is an Integer variable's value (a value outside
// the endings stops the list), then counts the variable on, so the next run takes the next ending. After
// the last ending the count starts over at the first (doLoop), or keeps taking the last one.
//
// In a skip pass the count goes on from the value the cutscene began with (SkipPassValues).

#include <memory>

#include "px/scripting/ActionCheckMultiple.h"
#include "px/scripting/VariableLocation.h"
#include "px/scripting/VariableTarget.h"

namespace PX {

class GVar;
class Variables;

class ActionVarSequence : public ActionCheckMultiple {
  PX_ACTION(ActionVarSequence, ActionCheckMultiple)

  // The variable: location, variableID, parameterID, variables, variablesConstantID.
  VariableTarget target;
  bool doLoop = true;  // past the last ending start over; otherwise stay at the last

  ActionVarSequence();
  static std::unique_ptr<ActionVarSequence> CreateNew(VariableLocation location, int variableID,
                                                      int numEndings, bool doLoop = true);

  void AssignParentList(ActionList* list) override;
  void AssignValues(Parameters parameters) override;
  ActionEnd End(const Actions& actions) override;
  void CollectDataLinks(ActionDataLinks& links) const override;

  void VisitFields(FieldVisitor& v) override;

 private:
  // The count after one run: the next ending; after the last (or from outside the endings) the first
  // with doLoop, otherwise the last again.
  int NextCount(int count) const;
};

}  // namespace PX
