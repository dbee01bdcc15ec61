#pragma once
// "Container: Add or remove": puts items into a container (named by constant ID) or takes them out, or
// empties it. With the player: an add moves the items out of the player's inventory (only what is
// carried), a removal moves them into it.
//   Add        amount of the item (1 without setAmount)
//   Remove     amount of the item from its first slot (the whole slot without setAmount)
//   RemoveAll  every slot

#include "platform/world/EnumInfo.h"
#include "px/scripting/Action.h"
#include "px/scripting/actions/InventoryKindSupport.h"

namespace PX {

enum class ContainerAction { Add = 0, Remove = 1, RemoveAll = 2 };
PX_ENUM_NAMES(ContainerAction, Add, Remove, RemoveAll)

class ActionContainerSet : public Action {
  PX_ACTION(ActionContainerSet, Action)

  ContainerAction containerAction = ContainerAction::Add;
  int constantID = 0;
  ItemTarget item;
  bool setAmount = false;
  int amount = 1;
  int amountParameterID = -1;
  bool withPlayer = false;  // take from (Add) or give to (Remove, RemoveAll) the player's inventory

  ActionContainerSet() { DescribeKind("ActionContainerSet"); }

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override;

 private:
  int runtimeInvID_ = 0;
  int runtimeAmount_ = 1;
};

}  // namespace PX
