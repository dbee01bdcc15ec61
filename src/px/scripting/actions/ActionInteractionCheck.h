/*
 * Declares a check that combines a hotspot target with a button choice and, unlike an action that
 * changes the button, only reads its state.
 */
#pragma once
// "Hotspot: Check interaction enabled": passes when the hotspot has that button and it is enabled.

#include <memory>

#include "px/scripting/ActionCheck.h"
#include "px/scripting/actions/HotspotTarget.h"
#include "px/scripting/actions/InteractionChoice.h"

namespace PX {

class ActionInteractionCheck : public ActionCheck {
  PX_ACTION(ActionInteractionCheck, ActionCheck)

  HotspotTarget target;
  // Searched for on the resolved hotspot at each check, so no button pointer is kept between
  // checks.
  InteractionChoice choice;

  ActionInteractionCheck() { DescribeKind("ActionInteractionCheck"); }
  static std::unique_ptr<ActionInteractionCheck> CreateNew(Hotspot* hotspot, InteractionType type,
                                                           int number);

  void AssignValues(Parameters parameters) override;
  bool CheckCondition() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override { target.CollectDataLinks(links); }

 private:
  // The hotspot for the current run, filled by AssignValues from target.
  Ref<Hotspot> runtimeHotspot_;
};

}  // namespace PX
