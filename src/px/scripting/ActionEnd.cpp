/*
 * Builds the common outcomes of an action and settles where a Skip goes. The builders start from a
 * default ending, Continue with skipAction -1, and change just the fields their outcome needs.
 */
#include "px/scripting/ActionEnd.h"

#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"

namespace PX {

ActionEnd ActionEnd::SkipTo(int index) {
  ActionEnd end;
  end.resultAction = ResultAction::Skip;
  end.skipAction = index;
  return end;
}

ActionEnd ActionEnd::RunList(ActionList* list) {
  ActionEnd end;
  end.resultAction = ResultAction::RunCutscene;
  end.linkedCutscene = list;
  return end;
}

// A null asset gives an empty path, which ActionList takes as no asset linked.
ActionEnd ActionEnd::RunAsset(const ActionListAsset* asset) {
  ActionEnd end;
  end.resultAction = ResultAction::RunCutscene;
  end.linkedAsset = AssetRef<ActionListAsset>(asset, asset ? "actionlists/" + asset->name : std::string());
  return end;
}

ActionEnd ActionEnd::EmptyMark() {
  ActionEnd end;
  end.skipAction = kEmptyMark;
  return end;
}

// Works on a copy, so the designed ending keeps its -1.
ActionEnd ActionEnd::Resolved() const {
  ActionEnd end = *this;
  if (end.resultAction == ResultAction::Skip && end.skipAction == -1) end.skipAction = 0;
  return end;
}

void ActionEnd::VisitFields(FieldVisitor& v) {
  PX_FIELDS(v, resultAction);
  v.IndexOrLabel("skipAction", skipAction, skipLabel);
  PX_FIELDS(v, linkedCutscene, linkedAsset);
}

}  // namespace PX
