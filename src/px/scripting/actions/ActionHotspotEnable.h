#pragma once
// "Hotspot: Enable or disable": turns a hotspot on or off as a script would (the flag is set, so a camera
// limit or distance cannot bring it back), and with affectChildren every hotspot on the object's children.

#include <memory>

#include "px/scripting/Action.h"
#include "px/scripting/actions/HotspotTarget.h"

namespace PX {

enum class HotspotChange { Enable = 0, Disable = 1 };
PX_ENUM_NAMES(HotspotChange, Enable, Disable)

class ActionHotspotEnable : public Action {
  PX_ACTION(ActionHotspotEnable, Action)

  HotspotTarget target;
  HotspotChange changeType = HotspotChange::Enable;
  bool affectChildren = false;

  ActionHotspotEnable() { DescribeKind("ActionHotspotEnable"); }
  static std::unique_ptr<ActionHotspotEnable> CreateNew(Hotspot* hotspot, HotspotChange change,
                                                        bool affectChildren = false);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override { target.CollectDataLinks(links); }

 private:
  Ref<Hotspot> runtimeHotspot_;
};

}  // namespace PX
