/*
 * Listens for trigger runs while the component is enabled and fills the parameters of the trigger
 * on its own object from the initial set.
 */
#include "px/scripting/SetTriggerParameters.h"

#include "px/events/EventManager.h"
#include "px/interaction/PX_Trigger.h"

namespace PX {

void SetTriggerParameters::Enabled() {
  runTrigger_ = EventManager::Events().OnRunTrigger.Subscribe(
      [this](PX_Trigger* trigger, Object*) { OnRunTrigger(trigger); }, Handle());
}

void SetTriggerParameters::Disabled() {
  runTrigger_.Reset();
}

void SetTriggerParameters::OnRunTrigger(PX_Trigger* trigger) {
  // The event reports triggers on other objects too, so those are filtered out here.
  if (!trigger || &trigger->GetObject() != &GetObject()) return;
  if (trigger->source != ActionListSource::AssetFile) return;
  AssignParameterValues(*trigger, 0);
}

}  // namespace PX
