#pragma once
// The trigger around the player that collects the hotspots near it, for hotspot detection by the player's
// vicinity: the hotspots inside it in the order they came in, the nearest of them, and the one chosen by
// cycling.

#include <vector>

#include "px/core/Framework.h"

namespace PX {

class Hotspot;

class DetectHotspots : public Component {
  PX_TYPE(DetectHotspots, Component)

  Ref<Hotspot> nearestHotspot;
  int selected = 0;
  std::vector<Ref<Hotspot>> hotspots;
  int hotspotLayerInt = -1;
  int distantHotspotLayerInt = -1;

  bool IsHotspotInTrigger(const Hotspot* hotspot) const;
  // The hotspot the player would interact with: the nearest, or the one cycled to. Entries that have left
  // the hotspot layer are dropped.
  Hotspot* GetSelected();
  // The live hotspots in the trigger.
  std::vector<Hotspot*> GetAllDetectedHotspots() const;
  // Forgets the hotspot at once (it left the trigger or was turned off) and turns its highlight off.
  void ForceRemoveHotspot(Hotspot* hotspot);
  void HighlightAll();
  // After a load the trigger reports its contents again.
  void AfterLoad();
  // Per frame in gameplay: the cycling buttons and axis step `selected`.
  void _Update();

  void Started() override;
  void Entered(Component& otherCollider) override;
  void Stayed(Component& otherCollider) override;
  void Exited(Component& otherCollider) override;

 private:
  Hotspot* HotspotOf(Component& collider) const;
  void Detect(Hotspot& hotspot);
  void ReportChange();
  bool IsOnHotspotLayer(const Hotspot& hotspot) const;
  bool axisWasPushed_ = false;
};

}  // namespace PX
