#pragma once
// Sorts its object's sprite (a character) among the scene's pieces by their baselines, every frame after
// the characters have moved: the sprite's sorting order becomes one more than the highest order of the
// pieces standing behind its feet. The pieces' own orders must therefore grow from the back of the room
// to the front, with gaps of at least two, so the character fits between any two of them. A stand-in for
// sorting maps, which will take over this job.

#include <vector>

#include "platform/world/Component.h"

namespace PX::Platform {
class SpriteRenderer;
}

namespace PX::Game {

class SortingBaseline;

class BaselineSorter final : public Platform::Component {
  PX_TYPE(BaselineSorter, Platform::Component)

  // The order used when no piece stands behind the character.
  int frontmostBehindNothing = 0;

  void LateTick() override;
  void VisitFields(Platform::FieldVisitor& v) override;

  // The order for a character whose feet are at this height, among these pieces.
  static int OrderFor(float feet, const std::vector<SortingBaseline*>& pieces, int fallback);

 private:
  // Reused each frame, so steady frames allocate nothing.
  std::vector<Platform::Component*> found_;
  std::vector<SortingBaseline*> pieces_;
};

}  // namespace PX::Game
