#pragma once
// The outcome of one action: what the list does next. Skip targets are action indices in the same list
// (a target outside the list ends it; designers may name the target by its label); RunCutscene starts the
// linked scene list, or else the linked asset, and then ends this list.

#include <string>

#include "px/core/Framework.h"
#include "px/scripting/ResultAction.h"

namespace PX {

class ActionList;
class ActionListAsset;

struct ActionEnd {
  // The skipAction of a remembered ending that holds nothing yet (the action has not ended since the
  // list's skip data was reset).
  static constexpr int kEmptyMark = -10;

  ResultAction resultAction = ResultAction::Continue;
  int skipAction = -1;
  std::string skipLabel;  // skipAction given by label (designers' data), settled when the list is read
  Ref<ActionList> linkedCutscene;
  AssetRef<ActionListAsset> linkedAsset;

  ActionEnd() = default;
  explicit ActionEnd(bool stopAfter)
      : resultAction(stopAfter ? ResultAction::Stop : ResultAction::Continue) {}

  static ActionEnd SkipTo(int index);
  static ActionEnd RunList(ActionList* list);
  static ActionEnd RunAsset(const ActionListAsset* asset);
  static ActionEnd EmptyMark();

  bool IsEmptyMark() const { return skipAction == kEmptyMark; }
  // A Skip with its target settled: the index when it is set (not -1), otherwise the first action.
  ActionEnd Resolved() const;

  void VisitFields(FieldVisitor& v);
};

}  // namespace PX
