/*
 * Declares an action that pairs a HotspotTarget, which says where to look, with an
 * InteractionChoice, which says which button to change there.
 */
#pragma once
// "Hotspot: Change interaction": turns one of a hotspot's buttons on or off (its isDisabled flag).

#include <memory>

#include "px/scripting/Action.h"
#include "px/scripting/actions/ActionHotspotEnable.h"
#include "px/scripting/actions/HotspotTarget.h"
#include "px/scripting/actions/InteractionChoice.h"

namespace PX {

class ActionInteraction : public Action {
  PX_ACTION(ActionInteraction, Action)

  HotspotTarget target;
  // Names the button by type and number rather than by pointer; Run searches the hotspot for it.
  InteractionChoice choice;
  HotspotChange changeType = HotspotChange::Enable;

  ActionInteraction() { DescribeKind("ActionInteraction"); }
  static std::unique_ptr<ActionInteraction> CreateNew(Hotspot* hotspot, InteractionType type, int number,
                                                      HotspotChange change);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override { target.CollectDataLinks(links); }

 private:
  // Set by AssignValues and read by Run; target keeps the authored setting.
  Ref<Hotspot> runtimeHotspot_;
};

}  // namespace PX
