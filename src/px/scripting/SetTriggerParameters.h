#pragma once
// Sits beside a trigger whose list comes from an asset, and fills the list's parameters with its first set
// of values each time that trigger runs.

#include "platform/base/Subscription.h"
#include "px/scripting/SetParametersBase.h"

namespace PX {

class PX_Trigger;

class SetTriggerParameters : public SetParametersBase {
  PX_TYPE(SetTriggerParameters, SetParametersBase)

  void Enabled() override;
  void Disabled() override;

  // What OnRunTrigger calls: fills the parameters when the trigger is the one on this object.
  void OnRunTrigger(PX_Trigger* trigger);

 private:
  Platform::Subscription runTrigger_;
};

}  // namespace PX
