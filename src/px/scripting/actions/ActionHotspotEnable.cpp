/*
 * Resolves the hotspot in AssignValues and switches it in Run, optionally with the hotspots below
 * it. One helper changes a single hotspot and another walks the transform tree, and both are given
 * the same change.
 */
#include "px/scripting/actions/ActionHotspotEnable.h"

namespace PX {

namespace {

void Change(Hotspot& hotspot, HotspotChange change) {
  if (change == HotspotChange::Enable)
    hotspot.TurnOn();
  else
    hotspot.TurnOff();
}

// Changes the descendants but not the object passed in, so Run has to change that one itself. A
// child without a Hotspot is still descended into, so one nested under a plain object is reached
// too. The recursion ends at transforms with no children.
void ChangeChildren(Transform& transform, HotspotChange change) {
  for (Transform* child : transform.Children()) {
    if (auto* hotspot = child->GetComponent<Hotspot>()) Change(*hotspot, change);
    ChangeChildren(*child, change);
  }
}

}  // namespace

std::unique_ptr<ActionHotspotEnable> ActionHotspotEnable::CreateNew(Hotspot* hotspot, HotspotChange change,
                                                                    bool affectChildren) {
  auto action = std::make_unique<ActionHotspotEnable>();
  action->target.hotspot = hotspot;
  action->changeType = change;
  action->affectChildren = affectChildren;
  return action;
}

void ActionHotspotEnable::AssignValues(Parameters parameters) {
  runtimeHotspot_ = target.Resolve(parameters);
}

float ActionHotspotEnable::Run() {
  Hotspot* hotspot = runtimeHotspot_.Get();
  // Without a hotspot nothing is changed, not even children, since the walk starts from the
  // hotspot's own transform.
  if (hotspot == nullptr) {
    LogError("Cannot turn a hotspot on or off - no hotspot is set, or it no longer exists.");
    return 0.f;
  }
  Change(*hotspot, changeType);
  if (affectChildren) ChangeChildren(hotspot->GetTransform(), changeType);
  return 0.f;
}

void ActionHotspotEnable::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  PX_FIELDS(v, changeType, affectChildren);
}

}  // namespace PX
