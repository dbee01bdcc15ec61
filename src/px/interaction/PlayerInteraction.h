#pragma once
// Chooses the hotspot under the cursor and runs its interactions.

#include "px/core/Framework.h"

namespace PX {

class Hotspot;

class PlayerInteraction : public Component {
  PX_TYPE(PlayerInteraction, Component)

  // Frame-loop calls.
  virtual void UpdateInteractionLabel() {}
  virtual void UpdateInteraction() {}
  virtual void UpdateInventory() {}

  // The interaction index the player has reached on the selected hotspot (an index into its use buttons,
  // then its inventory interactions); -1 until interactions are chosen.
  virtual int GetActiveUseButtonIndex() const { return -1; }
  // The hotspot the player is walking to before its interaction; none until interactions run.
  virtual Hotspot* GetHotspotMovingTo() const { return nullptr; }
  // Run a hotspot's interaction as if the player had chosen it; nothing until interactions run.
  virtual void ExamineHotspot(Hotspot* /*hotspot*/) {}
  virtual void UseHotspot(Hotspot* /*hotspot*/, int /*iconID*/) {}
  virtual void UseInventoryOnHotspot(Hotspot* /*hotspot*/, int /*invID*/) {}
  // Deselects the selected hotspot (at once when isInstant).
  virtual void DeselectHotspot(bool /*isInstant*/) {}
  // True while the player walks to a hotspot in the cutscene that comes before its interaction.
  virtual bool InPreInteractionCutscene() const { return false; }
};

}  // namespace PX
