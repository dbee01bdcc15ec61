#pragma once
// The movement settings' choices: what a double click does, where the click marker goes, and which way
// a missed click searches for the walkable area.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class DoubleClickMovement { MakesPlayerRun = 0, RequiredToWalk = 1, Disabled = 2 };
PX_ENUM_NAMES(DoubleClickMovement, MakesPlayerRun, RequiredToWalk, Disabled)

enum class ClickMarkerPosition { ColliderContactPoint = 0, PlayerDestination = 1 };
PX_ENUM_NAMES(ClickMarkerPosition, ColliderContactPoint, PlayerDestination)

enum class NavMeshSearchDirection { StraightDownFromCursor = 0, RadiallyOutwardsFromCursor = 1 };
PX_ENUM_NAMES(NavMeshSearchDirection, StraightDownFromCursor, RadiallyOutwardsFromCursor)

}  // namespace PX
