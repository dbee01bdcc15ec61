#pragma once
// "Custom: Check multiple template": the starting point for a game's own choice among several endings.
// Copy it as ActionTemplate says, derive from ActionCheckMultiple, give `endings` one entry per outcome
// (designers' data lists them) and pick one in End() with ProcessResult(number, actions); a number with
// no ending stops the branch. This example takes ending `chosenEnding`.

#include <memory>

#include "px/scripting/ActionCheckMultiple.h"

namespace PX {

class ActionCheckMultipleTemplate : public ActionCheckMultiple {
  PX_ACTION(ActionCheckMultipleTemplate, ActionCheckMultiple)

  int chosenEnding = 0;

  ActionCheckMultipleTemplate();
  static std::unique_ptr<ActionCheckMultipleTemplate> CreateNew(int ending);

  ActionEnd End(const Actions& actions) override { return ProcessResult(chosenEnding, actions); }

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
