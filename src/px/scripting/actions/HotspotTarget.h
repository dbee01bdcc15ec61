#pragma once
// The hotspot a Hotspot kind acts on: a link, a constant ID (found in the loaded scenes) or a SceneObject
// parameter, resolved when the action is prepared.

#include "px/interaction/Hotspot.h"
#include "px/scripting/Action.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

struct HotspotTarget {
  Ref<Hotspot> hotspot;
  int constantID = 0;
  int parameterID = -1;  // a SceneObject parameter that names the hotspot's object instead

  Hotspot* Resolve(Action::Parameters parameters) const {
    return ParameterBinding::AssignFile<Hotspot>(parameters, parameterID, constantID, hotspot.Get());
  }

  void VisitFields(FieldVisitor& v) { PX_FIELDS(v, hotspot, constantID, parameterID); }
};

}  // namespace PX
