#pragma once
// Chooses the hotspot under the cursor and runs its interactions.

#include "px/core/Framework.h"

namespace PX {

class PlayerInteraction : public Component {
  PX_TYPE(PlayerInteraction, Component)

  // Frame-loop calls.
  virtual void UpdateInteractionLabel() {}
  virtual void UpdateInteraction() {}
  virtual void UpdateInventory() {}

  // Deselects the selected hotspot (at once when isInstant).
  virtual void DeselectHotspot(bool /*isInstant*/) {}
  // True while the player walks to a hotspot in the cutscene that comes before its interaction.
  virtual bool InPreInteractionCutscene() const { return false; }
};

}  // namespace PX
