/*
 * Keeps the hotspots inside the player's trigger and answers which of them is selected. Entered
 * and Stayed pass a layer test and lead to Detect, which updates the nearest hotspot and adds new
 * ones; Exited leads to removal. Both ways end in ReportChange when the list changed, where event
 * handlers may replace its contents. Started has to run first, because the layer test compares
 * with the numbers it looks up. _Update moves the cycling position, and GetSelected reads either
 * that or the nearest hotspot, as the settings say.
 */
#include "px/interaction/DetectHotspots.h"

#include <algorithm>
#include <cmath>

#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/interaction/Highlight.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/PlayerInput.h"

namespace PX {

namespace {

float DistanceBetween(const Object& a, const Object& b) {
  const Vector3 p = a.GetTransform().Position();
  const Vector3 q = b.GetTransform().Position();
  // Depth is left out: an object 3 across and 4 up is 5 away, whatever its z.
  return std::hypot(p.x - q.x, p.y - q.y);
}

}  // namespace

void DetectHotspots::Started() {
  const SettingsManager* settings = KickStarter::settingsManager();
  if (!settings) return;
  Platform::World& world = GetWorld();
  hotspotLayerInt = world.LayerIndex(settings->hotspotLayer);
  distantHotspotLayerInt = world.LayerIndex(settings->distantHotspotLayer);
  if (hotspotLayerInt >= 0 && GetObject().Layer() == hotspotLayerInt)
    PXDebug::LogWarning("The HotspotDetector's layer, " + settings->hotspotLayer +
                        ", is the same used by Hotspots, and will prevent Hotspots from being properly "
                        "detected. It should be moved to the Ignore Raycast layer.");
}

Hotspot* DetectHotspots::HotspotOf(Component& collider) const {
  Object& object = collider.GetObject();
  const int layer = object.Layer();
  // Distant hotspots count too, because Hotspot::UpdateProximity moves those outside the trigger
  // to that layer and they must still be noticed on coming in. Until Started has found the layers
  // both numbers are -1, and the check for a negative layer keeps those from matching.
  if (layer < 0 || (layer != hotspotLayerInt && layer != distantHotspotLayerInt)) return nullptr;
  return object.GetComponent<Hotspot>();
}

bool DetectHotspots::IsOnHotspotLayer(const Hotspot& hotspot) const {
  return hotspotLayerInt >= 0 && hotspot.GetObject().Layer() == hotspotLayerInt;
}

void DetectHotspots::Entered(Component& otherCollider) {
  if (Hotspot* hotspot = HotspotOf(otherCollider)) Detect(*hotspot);
}

void DetectHotspots::Stayed(Component& otherCollider) {
  if (Hotspot* hotspot = HotspotOf(otherCollider)) Detect(*hotspot);
}

void DetectHotspots::Detect(Hotspot& hotspot) {
  if (!hotspot.PlayerIsWithinBoundary()) return;
  Hotspot* nearest = nearestHotspot.Get();
  // Both distances are measured anew on each call, as the player may have moved since. On a tie
  // the hotspot reported last wins.
  if (!nearest || nearest == &hotspot ||
      DistanceBetween(GetObject(), hotspot.GetObject()) <= DistanceBetween(GetObject(), nearest->GetObject()))
    nearestHotspot = &hotspot;
  if (IsHotspotInTrigger(&hotspot)) return;
  hotspots.emplace_back(&hotspot);
  ReportChange();
}

void DetectHotspots::ReportChange() {
  EventManager* events = KickStarter::eventManager();
  if (!events) return;
  std::vector<Hotspot*> live = GetAllDetectedHotspots();
  std::vector<Hotspot*> changed = events->Call_OnModifyHotspotDetectorCollection(this, &live);
  // The answer replaces the whole list, so handlers can add, drop or reorder hotspots.
  hotspots.clear();
  for (Hotspot* hotspot : changed)
    if (hotspot) hotspots.emplace_back(hotspot);
}

void DetectHotspots::Exited(Component& otherCollider) {
  // No layer test here: a hotspot that changed layer while inside must still be forgotten.
  if (Hotspot* hotspot = otherCollider.GetObject().GetComponent<Hotspot>()) ForceRemoveHotspot(hotspot);
}

bool DetectHotspots::IsHotspotInTrigger(const Hotspot* hotspot) const {
  if (!hotspot) return false;
  return std::any_of(hotspots.begin(), hotspots.end(),
                     [hotspot](const Ref<Hotspot>& entry) { return entry.Get() == hotspot; });
}

std::vector<Hotspot*> DetectHotspots::GetAllDetectedHotspots() const {
  std::vector<Hotspot*> live;
  for (const Ref<Hotspot>& entry : hotspots)
    if (Hotspot* hotspot = entry.Get()) live.push_back(hotspot);
  return live;
}

void DetectHotspots::ForceRemoveHotspot(Hotspot* hotspot) {
  if (!hotspot) return;
  // The nearest is only cleared; the next call to Detect fills it again.
  if (nearestHotspot.Get() == hotspot) nearestHotspot.Reset();
  const auto before = hotspots.size();
  std::erase_if(hotspots, [hotspot](const Ref<Hotspot>& entry) { return entry.Get() == hotspot; });
  if (hotspots.size() != before) ReportChange();
  if (Highlight* highlight = hotspot->highlight.Get()) highlight->HighlightOff();
}

Hotspot* DetectHotspots::GetSelected() {
  // Dead entries go first, so that the empty test and the cycling position count live hotspots
  // only.
  std::erase_if(hotspots, [](const Ref<Hotspot>& entry) { return entry.Get() == nullptr; });
  if (hotspots.empty()) return nullptr;
  const SettingsManager* settings = KickStarter::settingsManager();
  const HotspotsInVicinity mode = settings ? settings->hotspotsInVicinity : HotspotsInVicinity::NearestOnly;
  if (mode == HotspotsInVicinity::NearestOnly) {
    Hotspot* nearest = nearestHotspot.Get();
    if (nearest && IsOnHotspotLayer(*nearest)) return nearest;
    nearestHotspot.Reset();
    return nullptr;
  }
  if (mode == HotspotsInVicinity::CycleMultiple) {
    // The list can have shrunk since _Update last wrapped the position.
    selected = std::clamp(selected, 0, static_cast<int>(hotspots.size()) - 1);
    Hotspot* chosen = hotspots[static_cast<std::size_t>(selected)].Get();
    if (chosen && IsOnHotspotLayer(*chosen)) return chosen;
    // This call gives null; the next one tries the entry that has moved into the gap.
    hotspots.erase(hotspots.begin() + selected);
    return nullptr;
  }
  return nullptr;
}

void DetectHotspots::HighlightAll() {
  for (const Ref<Hotspot>& entry : hotspots)
    if (Hotspot* hotspot = entry.Get())
      if (Highlight* highlight = hotspot->highlight.Get()) highlight->HighlightOn();
}

void DetectHotspots::AfterLoad() {
  hotspots.clear();
  nearestHotspot.Reset();
  selected = 0;
}

void DetectHotspots::_Update() {
  StateHandler* handler = KickStarter::stateHandler();
  PlayerInput* input = KickStarter::playerInput();
  if (!handler || !handler->IsInGameplay() || !input) return;
  if (input->InputGetButtonDown("CycleHotspotsLeft")) --selected;
  if (input->InputGetButtonDown("CycleHotspotsRight")) ++selected;
  const float axis = input->InputGetAxis("CycleHotspots");
  const bool pushed = axis > 0.1f || axis < -0.1f;
  // A held axis counts once: it must come back within 0.1 of the centre before it steps again.
  if (pushed && !axisWasPushed_) selected += axis > 0.f ? 1 : -1;
  axisWasPushed_ = pushed;
  if (hotspots.empty()) {
    selected = 0;
  } else {
    const int count = static_cast<int>(hotspots.size());
    // The added count handles negative remainders: of three hotspots, -1 becomes 2 and 3 becomes
    // 0.
    selected = ((selected % count) + count) % count;
  }
  const SettingsManager* settings = KickStarter::settingsManager();
  Hotspot* nearest = nearestHotspot.Get();
  // Without this, a nearest hotspot that was turned off would keep its place against live ones
  // farther away.
  if (settings && nearest && nearest->GetObject().LayerName() == settings->deactivatedLayer)
    nearestHotspot.Reset();
}

}  // namespace PX
