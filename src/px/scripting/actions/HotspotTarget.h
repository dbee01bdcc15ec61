#pragma once
// The hotspot a Hotspot kind acts on: a link, a constant ID (found in the loaded scenes) or a SceneObject
// parameter, resolved when the action is prepared.

#include "px/interaction/Hotspot.h"
#include "px/scripting/Action.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

struct HotspotTarget {
  Ref<Hotspot> hotspot;
  int constantID = 0;
  int parameterID = -1;  // a SceneObject parameter that names the hotspot's object instead

  Hotspot* Resolve(Action::Parameters parameters) const {
    return ParameterBinding::AssignFile<Hotspot>(parameters, parameterID, constantID, hotspot.Get());
  }

  // A constant ID is what finds the hotspot when neither a link nor a parameter does (a link is found
  // directly; an ID of 0 names nothing, which the hotspot checks report).
  void CollectDataLinks(ActionDataLinks& links) const {
    if (hotspot.Get() == nullptr && parameterID < 0 && constantID != 0)
      links.Object(constantID, Hotspot::StaticType(), "constantID");
  }

  void VisitFields(FieldVisitor& v) { PX_FIELDS(v, hotspot, constantID, parameterID); }
};

}  // namespace PX
