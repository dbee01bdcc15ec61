#pragma once
// The scene's navigation method, and which characters a walkable area cuts out and with how many points.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class PX_NavigationMethod { EngineNavigation = 0, meshCollider = 1, PolygonCollider = 2, Custom = 3 };
PX_ENUM_NAMES(PX_NavigationMethod, EngineNavigation, meshCollider, PolygonCollider, Custom)

enum class CharacterEvasion { None = 0, OnlyStationaryCharacters = 1, AllCharacters = 2 };
PX_ENUM_NAMES(CharacterEvasion, None, OnlyStationaryCharacters, AllCharacters)

enum class CharacterEvasionPoints { Four = 0, Eight = 1, Sixteen = 2 };
PX_ENUM_NAMES(CharacterEvasionPoints, Four, Eight, Sixteen)

}  // namespace PX
