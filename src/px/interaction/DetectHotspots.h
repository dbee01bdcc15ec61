#pragma once
// The trigger around the player that collects the hotspots near it (hotspot detection by the player's
// vicinity). Until it is built it holds no hotspot.

#include "px/core/Framework.h"

namespace PX {

class Hotspot;

class DetectHotspots : public Component {
  PX_TYPE(DetectHotspots, Component)

  virtual bool IsHotspotInTrigger(const Hotspot* /*hotspot*/) const { return false; }
  // Forgets the hotspot at once (it was turned off).
  virtual void RemoveHotspot(Hotspot* /*hotspot*/) {}
};

}  // namespace PX
