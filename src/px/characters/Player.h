#pragma once
// The character the player controls.

#include "px/characters/Char.h"
#include "px/interaction/DetectHotspots.h"

namespace PX {

class DetectHotspots;

class Player : public Char {
  PX_TYPE(Player, Char)

  // Template players have IDs of 0 and up; a player placed in a scene by hand gets -2 - build index.
  int ID = -1;
  // A path the user cannot interrupt (set by SetLockedPath), and the run toggle.
  bool lockedPath = false;
  bool toggleRun = false;
  // The trigger that collects the hotspots near the player (hotspot detection by the player's vicinity).
  Ref<DetectHotspots> hotspotDetector;
  // Hotspots do not turn the player's head (a script's head turn still does).
  bool lockHotspotHeadTurning = false;

  void Created() override {
    Super::Created();
    isPlayer = true;
  }
  using Char::EndPath;
  // Ends the path, locked or not.
  void EndPath() override {
    lockedPath = false;
    Char::EndPath();
  }
  void SetHeadTurnTarget(Object* target, Vector3 offset, bool isInstant,
                         HeadFacing facing = HeadFacing::Manual) override {
    if (facing == HeadFacing::Hotspot && lockHotspotHeadTurning) return;
    Char::SetHeadTurnTarget(target, offset, isInstant, facing);
  }
  void SetLockedPath(Paths* path) {
    lockedPath = true;
    SetPath(path);
  }

  // Makes the player ready after it is placed or made from its template.
  virtual void Initialise() {}
  // The trigger that collects the hotspots near the player, if it has one.
  DetectHotspots* HotspotDetector() const { return hotspotDetector.Get(); }

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, ID, hotspotDetector, lockHotspotHeadTurning);
  }
};

}  // namespace PX
