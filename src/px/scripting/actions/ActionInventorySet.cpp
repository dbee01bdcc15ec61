#include "px/scripting/actions/ActionInventorySet.h"

#include "px/scripting/ParameterBinding.h"

namespace PX {

ActionInventorySet::ActionInventorySet() {
  DescribeKind("ActionInventorySet");
}

std::unique_ptr<ActionInventorySet> ActionInventorySet::CreateNew_Add(int itemID, bool addToFront,
                                                                      int amountToAdd, int playerID) {
  auto action = std::make_unique<ActionInventorySet>();
  action->invAction = InvAction::Add;
  action->invID = itemID;
  action->addToFront = addToFront;
  action->setAmount = true;
  action->amount = amountToAdd;
  action->playerID = playerID;
  return action;
}

std::unique_ptr<ActionInventorySet> ActionInventorySet::CreateNew_Remove(int itemID, bool removeAllInstances,
                                                                         int amountToRemove, int playerID) {
  auto action = std::make_unique<ActionInventorySet>();
  action->invAction = InvAction::Remove;
  action->invID = itemID;
  action->setAmount = !removeAllInstances;
  action->amount = amountToRemove;
  action->playerID = playerID;
  return action;
}

std::unique_ptr<ActionInventorySet> ActionInventorySet::CreateNew_Replace(int itemIDToAdd, int itemIDToRemove,
                                                                          int amountToAdd) {
  auto action = std::make_unique<ActionInventorySet>();
  action->invAction = InvAction::Replace;
  action->invID = itemIDToAdd;
  action->invIDReplace = itemIDToRemove;
  action->setAmount = true;
  action->amount = amountToAdd;
  return action;
}

void ActionInventorySet::AssignValues(Parameters parameters) {
  runtimeInvID_ = invID;
  if (CheckParameterType(parameters, parameterID, {ParameterType::InventoryItem}, "invID"))
    runtimeInvID_ = ParameterBinding::AssignInvItemID(parameters, parameterID, invID);
  runtimeInvIDReplace_ = invIDReplace;
  if (CheckParameterType(parameters, replaceParameterID, {ParameterType::InventoryItem}, "invIDReplace"))
    runtimeInvIDReplace_ = ParameterBinding::AssignInvItemID(parameters, replaceParameterID, invIDReplace);
  runtimeAmount_ = 1;
  if (setAmount) {
    runtimeAmount_ = amount;
    if (CheckParameterType(parameters, amountParameterID, {ParameterType::Integer}, "amount"))
      runtimeAmount_ = ParameterBinding::AssignInteger(parameters, amountParameterID, amount);
  }
}

void ActionInventorySet::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, invAction, invID, parameterID, invIDReplace, replaceParameterID, setAmount, amount,
            amountParameterID, playerID, addToFront, removeLast);
}

}  // namespace PX
