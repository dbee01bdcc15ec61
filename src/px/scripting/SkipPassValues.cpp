/*
 * Lets an action in a skip pass read a number variable from its backup and store the result there
 * as well. Applies decides whether this is needed, a BackupView covers the reading, and Commit
 * follows the write.
 */
#include "px/scripting/SkipPassValues.h"

#include "px/scripting/Action.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/GVar.h"

namespace PX {

bool SkipPassValues::IsNumberType(VariableType type) {
  return type == VariableType::Integer || type == VariableType::PopUp || type == VariableType::Float;
}

bool SkipPassValues::Applies(const Action& action, VariableLocation location, const GVar& variable) {
  const ActionList* list = action.ParentList();
  return list && list->isSkipping && location != VariableLocation::Component && IsNumberType(variable.type);
}

void SkipPassValues::Commit(GVar& variable) {
  variable.BackupValue();
}

SkipPassValues::BackupView::BackupView(GVar* variable, bool active) : variable_(active ? variable : nullptr) {
  if (!variable_) return;
  val_ = variable_->val;
  floatVal_ = variable_->floatVal;
  variable_->val = variable_->backupVal;
  variable_->floatVal = variable_->backupFloatVal;
}

// Puts back the value saved at the start, so a result written while the view lives would be lost;
// write it after the view has ended.
SkipPassValues::BackupView::~BackupView() {
  if (!variable_) return;
  variable_->val = val_;
  variable_->floatVal = floatVal_;
}

}  // namespace PX
