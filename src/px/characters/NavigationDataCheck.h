#pragma once
// pxtool check's cases for walking: walkable areas (paths too short, not finite or crossing themselves,
// holes crossing the outline or each other, accuracy outside 0..1), a point-and-click scene without one,
// characters' speeds and rates that would not move or never arrive, and the movement settings.

namespace PX::Platform {
class DataLoader;
class GameData;
class World;
}  // namespace PX::Platform

namespace PX {

void CheckWalking(Platform::GameData& data, Platform::DataLoader& loader, Platform::World& world);

}  // namespace PX
