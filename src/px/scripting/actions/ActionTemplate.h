#pragma once
// "Custom: Template": the starting point for a game's own action kind with one ending. Copy this file
// and its .cpp, rename the class, and:
//   - keep PX_ACTION(Self, Action) first in the body and DescribeKind in the constructor (the kind needs a
//     row in the catalogue, or set category, title and description yourself);
//   - declare the fields designers write and list them in VisitFields;
//   - bind fields that a list parameter may give in AssignValues (see ActionPause);
//   - do the work in Run(): return 0 to finish, a number of seconds to be called again after them (set
//     isRunning first, clear it on the call that finishes), or defaultPauseTime for the end of the frame;
//   - do the same work without waiting in Skip(), which runs when the cutscene is skipped;
//   - register the class in the game's type list (registry.Register<T>()).
// This example writes `message` to the log and then, with willWait, waits waitTime seconds.

#include <memory>
#include <string>

#include "px/scripting/Action.h"

namespace PX {

class ActionTemplate : public Action {
  PX_ACTION(ActionTemplate, Action)

  std::string message;   // logged when the action runs (nothing when empty)
  float waitTime = 1.f;  // seconds waited afterwards, with willWait

  ActionTemplate();
  static std::unique_ptr<ActionTemplate> CreateNew(std::string text, float secondsToWait = 0.f);

  float Run() override;
  void Skip() override;

  void VisitFields(FieldVisitor& v) override;

 private:
  void DoInstantPart() const;
};

}  // namespace PX
