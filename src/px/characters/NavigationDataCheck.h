#pragma once
// pxtool check's cases for walking: walkable areas (paths too short, not finite or crossing themselves,
// holes crossing the outline or each other, accuracy outside 0..1), a point-and-click scene without one,
// characters' speeds and rates that would not move or never arrive, the movement settings, and the walks
// lists ask for: "Move to point" markers off the walkable area, "Move along path" waiting on a path that
// never ends.

namespace PX::Platform {
class GameData;
class World;
}  // namespace PX::Platform

namespace PX {

class SettingsManager;

// `settings`: the game's settings as the References check read them (null when there are none).
void CheckWalking(Platform::GameData& data, Platform::World& world, const SettingsManager* settings);

}  // namespace PX
