#pragma once
// Marks a piece of scenery that characters walk in front of or behind: the world height of the line where
// it stands on the floor. A character whose feet are below that line is nearer the viewer and is drawn in
// front of the piece; one whose feet are above it is drawn behind.

#include "platform/world/Component.h"

namespace PX::Game {

class SortingBaseline final : public Platform::Component {
  PX_TYPE(SortingBaseline, Platform::Component)

  // World units; for a piece standing on the floor, the bottom of its picture.
  float baseline = 0.f;

  void VisitFields(Platform::FieldVisitor& v) override;
};

}  // namespace PX::Game
