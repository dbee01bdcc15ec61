#pragma once
// "Custom: Check template": the starting point for a game's own yes/no test. Copy it as ActionTemplate
// says, derive from ActionCheck and answer the question in CheckCondition(); the list then follows the
// pass ending (resultActionTrue, ...) or the fail ending (resultActionFail, ...) that designers set. This
// example passes when its `passes` field is set.

#include <memory>

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionCheckTemplate : public ActionCheck {
  PX_ACTION(ActionCheckTemplate, ActionCheck)

  bool passes = true;

  ActionCheckTemplate();
  static std::unique_ptr<ActionCheckTemplate> CreateNew(bool result);

  bool CheckCondition() override { return passes; }

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
