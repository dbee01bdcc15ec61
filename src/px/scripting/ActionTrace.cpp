/*
 * Builds the text of the trace lines and writes each one with a single information log call. The
 * three reporting methods share Place for the opening words, and Ended adds the wording from
 * Ending, which calls Target when the ending is a skip. The on/off flag is kept in the current
 * Runtime's state. The reporting methods do not look at it, so that check is left to their
 * callers.
 */
#include "px/scripting/ActionTrace.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "px/scripting/Action.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"

namespace PX {

namespace {

struct TraceSetting {
  bool enabled = false;
};

std::string Place(const ActionList& list, int index, const Action* action) {
  std::string text = "ActionList '" + list.Name() + "', action " + std::to_string(index);
  if (action && !action->label.empty()) text += " '" + action->label + "'";
  return text;
}

// An index that is negative or past the last action has no target: in a list of 5 actions, index 5
// gives "5 (the end of the list)". The range is tested before the cast, which would turn -1 into a
// huge index.
std::string Target(const ActionList& list, int index) {
  const auto& actions = list.GetActions();
  const Action* target = index >= 0 && index < static_cast<int>(actions.size())
                             ? actions[static_cast<std::size_t>(index)].get()
                             : nullptr;
  std::string text = std::to_string(index);
  if (target && !target->label.empty()) text += " '" + target->label + "'";
  if (!target) text += " (the end of the list)";
  return text;
}

std::string Ending(const ActionList& list, const ActionEnd& ending) {
  switch (ending.resultAction) {
    case ResultAction::Continue:
      return "Continue";
    case ResultAction::Stop:
      return "Stop";
    case ResultAction::Skip:
      return "Skip to " + Target(list, ending.Resolved().skipAction);
    case ResultAction::RunCutscene:
      // When both an asset and a cutscene are linked, only the asset's path is shown.
      if (!ending.linkedAsset.path.empty()) return "Run '" + ending.linkedAsset.path + "'";
      if (const ActionList* linked = ending.linkedCutscene.Get())
        return "Run ActionList '" + linked->Name() + "'";
      return "Run (nothing)";
  }
  return "?";
}

}  // namespace

void ActionTrace::SetEnabled(bool enabled) {
  Platform::Runtime::Current().State<TraceSetting>().enabled = enabled;
}

bool ActionTrace::IsEnabled() {
  // A setting that is not found counts as off.
  const TraceSetting* setting = Platform::Runtime::Current().FindState<TraceSetting>();
  return setting && setting->enabled;
}

void ActionTrace::Started(const ActionList& list, int index, const Action& action, bool skipping) {
  Platform::Log::Info("trace: " + Place(list, index, &action) + " (" + action.CategoryAndTitle() + ") " +
                      (skipping ? "skips" : "starts"));
}

void ActionTrace::Ended(const ActionList& list, int index, const Action& action, const ActionEnd& ending) {
  Platform::Log::Info("trace: " + Place(list, index, &action) + " -> " + Ending(list, ending));
}

void ActionTrace::Branched(const ActionList& list, int index, const Action& action, int branches) {
  Platform::Log::Info("trace: " + Place(list, index, &action) + " -> " + std::to_string(branches) +
                      " branches at once");
}

}  // namespace PX
