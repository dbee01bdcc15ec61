#pragma once
// The settings' enums of player interaction: which hotspots the player's vicinity offers, how a hotspot's
// interactions are seen and put away, what reselecting a hotspot does to the interaction chosen on it,
// and whether a scene is laid out in 2D.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class HotspotsInVicinity { NearestOnly = 0, CycleMultiple = 1, ShowAll = 2 };
PX_ENUM_NAMES(HotspotsInVicinity, NearestOnly, CycleMultiple, ShowAll)

enum class SeeInteractions { ClickOnHotspot = 0, CursorOverHotspot = 1, ViaScriptOnly = 2 };
PX_ENUM_NAMES(SeeInteractions, ClickOnHotspot, CursorOverHotspot, ViaScriptOnly)

enum class CancelInteractions {
  CursorLeavesMenuOrHotspot = 0,
  CursorLeavesMenu = 1,
  ClickOffMenu = 2,
  ViaScriptOnly = 3
};
PX_ENUM_NAMES(CancelInteractions, CursorLeavesMenuOrHotspot, CursorLeavesMenu, ClickOffMenu, ViaScriptOnly)

enum class WhenReselectHotspot { RestoreHotspotIcon = 0, ResetIcon = 1 };
PX_ENUM_NAMES(WhenReselectHotspot, RestoreHotspotIcon, ResetIcon)

// TwoD scenes find hotspots with a 2D point query; ThreeD scenes would need 3D physics, which the engine
// does not have, so they find none.
enum class CameraPerspective { ThreeD = 0, TwoD = 1 };
PX_ENUM_NAMES(CameraPerspective, ThreeD, TwoD)

}  // namespace PX
