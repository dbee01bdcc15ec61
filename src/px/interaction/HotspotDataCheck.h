#pragma once
// What pxtool check reports about the built scenes' hotspots: ones the cursor can never find, colliders that
// hide the hotspots beneath them, icon IDs that name no cursor icon, icons that need a highlight, old use
// buttons that will be upgraded, and hotspot kinds that name no hotspot.

namespace PX::Platform {
class DataCheck;
}

#include <memory>

namespace PX {

class CursorManager;
class SettingsManager;

// The managers as the References check read them (none when missing), for the hotspot checks after it.
struct HotspotManagersSeen {
  std::shared_ptr<const SettingsManager> settings;
  std::shared_ptr<const CursorManager> cursor;
};

void AddHotspotDataChecks(Platform::DataCheck& check, std::shared_ptr<const HotspotManagersSeen> managers);

}  // namespace PX
