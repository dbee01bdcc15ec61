#pragma once
// The sprite animation engine: plays the character's idle, walk, run and talk clips by its state on the
// sprite animator of its sprite child (or of its own object), "name_direction" when the animator has such a
// clip and the base name otherwise, mirrored when the character faces the side its frames do not show.
// Facing turns linearly.

#include <string>

#include "px/characters/AnimEngine.h"

namespace PX::Platform {
class SpriteAnimator;
}

namespace PX {

class AnimEngine_SpritesEngine : public AnimEngine {
  PX_TYPE(AnimEngine_SpritesEngine, AnimEngine)

  std::string hideHeadClip = "HideHead";
  std::string headDirection;

  void Declare(Char& owner) override;
  void PlayIdle() override;
  void PlayWalk() override;
  void PlayRun() override;
  void PlayTalk() override;
  void PlayTurnLeft() override { PlayIdle(); }
  void PlayTurnRight() override { PlayIdle(); }
  // Keeps the head's direction suffix ("_" + "U", "R", "D", "L", or the diagonals with doDiagonals) for
  // the body's facing turned by the head's angle; with lockDirection the body's own.
  void TurnHead(Platform::Vector2 angles) override;
  // The direction suffix of a facing angle (degrees; 0 up the screen, 90 right).
  static std::string DirectionSuffix(float degrees, bool diagonals);
  void Advance(float deltaTime) override;
  bool FrameChanged() const override;

 protected:
  Platform::SpriteAnimator* Animator() const;
  // Plays base (with the direction when there is such a clip), falling back to the idle clip.
  void PlayStandard(const std::string& base);
  void UpdateFlip();
};

// The complex sprite engine (animator parameters) is not built yet: it turns linearly and plays as the
// simple one does.
class AnimEngine_SpritesEngineComplex : public AnimEngine_SpritesEngine {
  PX_TYPE(AnimEngine_SpritesEngineComplex, AnimEngine_SpritesEngine)
};

}  // namespace PX
