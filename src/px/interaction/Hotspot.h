#pragma once
// A place in the scene that can be examined, used or given items.

#include <string>

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class DetectHotspots;
class _Camera;

class Hotspot : public RegistersWithStateHandler<Hotspot> {
  PX_TYPE(Hotspot, RegistersWithStateHandler<Hotspot>)

  // Per-frame calls from the frame loop.
  // Whether the selected cursor can use this hotspot; moves it to the hotspot or the distant layer to match.
  virtual bool UpdateUnhandledVisibility() { return true; }
  // Works out how visible its icon is this frame.
  virtual void UpdateIcon() {}
  virtual void DrawHotspotIcon(bool /*inWorldSpace*/) {}
  // Moves it to the distant layer while the player's detector does not hold it.
  virtual void UpdateProximity(DetectHotspots* /*detector*/) {}
  // Scales its highlight by the pointer's distance.
  virtual void SetProximity(bool /*isGameplay*/) {}

  // Turns it off while another camera than its own is active.
  virtual void LimitToCamera(_Camera* /*camera*/) {}

  // The name shown to the player in that language (0: the designers' own); the object's name until hotspot
  // names and their translations are kept.
  virtual std::string GetName(int /*language*/) const { return Name(); }
};

}  // namespace PX
