#pragma once
// "Container: Open": opens the container (named by its object's constant ID), as interacting with it does:
// it becomes player input's active container, which its menus show.

#include "px/scripting/Action.h"

namespace PX {

class ActionContainerOpen : public Action {
  PX_ACTION(ActionContainerOpen, Action)

  int constantID = 0;

  ActionContainerOpen() { DescribeKind("ActionContainerOpen"); }

  float Run() override;
  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, constantID);
  }
  void CollectDataLinks(ActionDataLinks& links) const override;
};

}  // namespace PX
