#pragma once
// "Hotspot: Rename": gives a hotspot a new name, shown from then on, with its translation line.

#include <memory>
#include <string>

#include "px/scripting/Action.h"
#include "px/scripting/actions/HotspotTarget.h"

namespace PX {

class ActionRename : public Action {
  PX_ACTION(ActionRename, Action)

  HotspotTarget target;
  std::string newName;
  int lineID = -1;  // the new name's translation line; negative: the hotspot's own

  ActionRename() { DescribeKind("ActionRename"); }
  static std::unique_ptr<ActionRename> CreateNew(Hotspot* hotspot, std::string newName, int lineID = -1);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override { target.CollectDataLinks(links); }

 private:
  Ref<Hotspot> runtimeHotspot_;
};

}  // namespace PX
