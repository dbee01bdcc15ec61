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
