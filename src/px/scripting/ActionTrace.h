#pragma once
// The trace of running scripts (`pennatrix --trace`): each action as it starts and the ending it takes,
// one log line each, with the list, the action's index, label and title:
//   trace: ActionList 'Opening', action 3 'Rain' (Engine: Wait) starts
//   trace: ActionList 'Opening', action 3 'Rain' -> Skip to 6 'Settled'
// A list reads the setting when it begins, so a run costs nothing more per step when tracing is off.

#include "px/scripting/ActionEnd.h"

namespace PX {

class Action;
class ActionList;

class ActionTrace {
 public:
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  static void Started(const ActionList& list, int index, const Action& action, bool skipping);
  static void Ended(const ActionList& list, int index, const Action& action, const ActionEnd& ending);
  static void Branched(const ActionList& list, int index, const Action& action, int branches);
};

}  // namespace PX
