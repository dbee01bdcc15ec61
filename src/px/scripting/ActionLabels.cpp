/*
 * Turns skips written by label into indices and reports labels that cannot work. Settle first
 * checks the labels themselves, then asks each action for its skip slots and writes the found
 * index straight into the action through the slot. Problems are collected rather than thrown, so
 * one pass reports them together.
 */
#include "px/scripting/ActionLabels.h"

#include <algorithm>

#include "platform/base/NearestName.h"

namespace PX {

namespace {

// Field may itself be a path: index 3 with "endings/1/skipAction" gives
// "/actions/3/endings/1/skipAction".
std::string ActionPointer(std::size_t index, std::string_view field) {
  return "/actions/" + std::to_string(index) + "/" + std::string(field);
}

std::vector<std::string> LabelsOf(const Action::Actions& actions) {
  std::vector<std::string> labels;
  for (const auto& action : actions)
    if (action && !action->label.empty()) labels.push_back(action->label);
  return labels;
}

// Reports only; no label is changed. With the same label on actions 1, 4 and 6, actions 4 and 6
// are each reported as clashing with 1, the one Find returns.
void CheckLabels(const Action::Actions& actions, std::vector<Platform::ReadProblem>& problems) {
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Action* action = actions[i].get();
    if (!action || action->label.empty()) continue;
    if (ActionLabels::ReadsAsNumber(action->label)) {
      problems.push_back({ActionPointer(i, "label"),
                          "the label '" + action->label + "' reads as a number: a label needs a letter"});
      continue;
    }
    const int first = ActionLabels::Find(actions, action->label);
    if (first >= 0 && static_cast<std::size_t>(first) != i)
      problems.push_back(
          {ActionPointer(i, "label"),
           "the label '" + action->label + "' is already used by action " + std::to_string(first)});
  }
}

}  // namespace

int ActionLabels::Find(const Action::Actions& actions, std::string_view label) {
  // Unlabelled actions hold an empty label, so without this test an empty search would match the
  // first of them.
  if (label.empty()) return -1;
  for (std::size_t i = 0; i < actions.size(); ++i)
    if (actions[i] && actions[i]->label == label) return static_cast<int>(i);
  return -1;
}

// "12" reads as a number; "2b", "-1" and the empty label do not.
bool ActionLabels::ReadsAsNumber(std::string_view label) {
  return !label.empty() &&
         std::all_of(label.begin(), label.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void ActionLabels::Settle(Action::Actions& actions, std::vector<Platform::ReadProblem>& problems) {
  CheckLabels(actions, problems);
  std::vector<Action::SkipSlot> slots;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (!actions[i]) continue;
    slots.clear();
    actions[i]->CollectSkipSlots(slots);
    for (const Action::SkipSlot& slot : slots) {
      if (slot.label->empty()) continue;
      const int target = Find(actions, *slot.label);
      if (target >= 0) {
        *slot.index = target;
        continue;
      }
      // The slot's index keeps the value it had when its label is unknown.
      problems.push_back(
          {ActionPointer(i, slot.field), "no action of this list has the label '" + *slot.label + "'" +
                                             Platform::DidYouMean(*slot.label, LabelsOf(actions))});
    }
  }
}

}  // namespace PX
