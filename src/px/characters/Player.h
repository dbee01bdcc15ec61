#pragma once
// The character the player controls.

#include "px/characters/Char.h"

namespace PX {

class DetectHotspots;

class Player : public Char {
  PX_TYPE(Player, Char)

  // Template players have IDs of 0 and up; a player placed in a scene by hand gets -2 - build index.
  int ID = -1;

  // Makes the player ready after it is placed or made from its template.
  virtual void Initialise() {}
  // The trigger that collects the hotspots near the player, if it has one.
  virtual DetectHotspots* HotspotDetector() const { return nullptr; }

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, ID);
  }
};

}  // namespace PX
