#pragma once
// The enums of hotspots, their buttons, their icons and their highlights.

#include "px/core/Framework.h"

namespace PX {

// Where a button's script lives.
enum class InteractionSource { InScene = 0, AssetFile = 1, CustomScript = 2 };
PX_ENUM_NAMES(InteractionSource, InScene, AssetFile, CustomScript)

// What the player does before a button's script runs.
enum class PlayerAction { DoNothing = 0, TurnToFace = 1, WalkTo = 2, WalkToMarker = 3 };
PX_ENUM_NAMES(PlayerAction, DoNothing, TurnToFace, WalkTo, WalkToMarker)

// Whether an inventory button's item is used on the hotspot or given to it.
enum class SelectItemMode { Use = 0, Give = 1 };
PX_ENUM_NAMES(SelectItemMode, Use, Give)

// What a second click does while the player walks to the hotspot.
enum class DoubleClickingHotspot { MakesPlayerRun = 0, TriggersInteractionInstantly = 1, DoesNothing = 2 };
PX_ENUM_NAMES(DoubleClickingHotspot, MakesPlayerRun, TriggersInteractionInstantly, DoesNothing)

// Which of a hotspot's buttons a button is.
enum class HotspotInteractionType {
  NotFound = 0,
  Use = 1,
  Examine = 2,
  Inventory = 3,
  UnhandledInventory = 4,
  UnhandledUse = 5
};
PX_ENUM_NAMES(HotspotInteractionType, NotFound, Use, Examine, Inventory, UnhandledInventory, UnhandledUse)

// The picture of a hotspot's icon: the settings' texture, or its main interaction's cursor icon.
enum class HotspotIcon { Texture = 0, UseIcon = 1 };
PX_ENUM_NAMES(HotspotIcon, Texture, UseIcon)

enum class HighlightState { None = 0, Normal = 1, Flash = 2, Pulse = 3, On = 4 };
PX_ENUM_NAMES(HighlightState, None, Normal, Flash, Pulse, On)

}  // namespace PX
