#pragma once
// "Variable: Copy": copies one variable's value into another. Same types copy as they are; numbers, flags
// and pop-up choices convert into each other and into text, and text is read as a number (0, with a
// warning, when it is none). A vector copies only into a vector; other pairs are reported and change
// nothing.

#include <memory>

#include "px/scripting/Action.h"
#include "px/scripting/VariableLocation.h"
#include "px/scripting/VariableType.h"

namespace PX {

class GVar;
class Variables;

class ActionVarCopy : public Action {
  PX_ACTION(ActionVarCopy, Action)

  // --- The variable copied from ---
  VariableLocation fromLocation = VariableLocation::Global;
  int fromVariableID = 0;
  int fromParameterID = -1;
  Ref<Variables> fromVariables;
  int fromVariablesConstantID = 0;
  // --- The variable copied into ---
  VariableLocation toLocation = VariableLocation::Global;
  int toVariableID = 0;
  int toParameterID = -1;
  Ref<Variables> toVariables;
  int toVariablesConstantID = 0;

  ActionVarCopy();
  static std::unique_ptr<ActionVarCopy> CreateNew(VariableLocation fromLocation, int fromVariableID,
                                                  VariableLocation toLocation, int toVariableID);

  // Whether a value of that type can be copied into a variable of the other.
  static bool CanCopy(VariableType from, VariableType to);

  void AssignParentList(ActionList* list) override;
  void AssignValues(Parameters parameters) override;
  float Run() override;
  void CollectDataLinks(ActionDataLinks& links) const override;

  void VisitFields(FieldVisitor& v) override;

 private:
  int runtimeFromID_ = 0;
  Ref<Variables> runtimeFromVariables_;
  int runtimeToID_ = 0;
  Ref<Variables> runtimeToVariables_;
  Ref<LocalVariables> localVariables_;
};

}  // namespace PX
