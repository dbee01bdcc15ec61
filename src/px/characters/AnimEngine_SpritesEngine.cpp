/*
 * Chooses and plays sprite clips for a character. The idle, walk, run and talk methods each hand a
 * base clip name to PlayStandard, which tries the directional clip, then the plain one, then the
 * plain idle clip, and finally sets the mirroring through UpdateFlip. Owner and animator are
 * looked up afresh on each call, so a missing one means nothing is played. Turning the head only
 * stores a suffix in headDirection; it starts no clip here.
 */
#include "px/characters/AnimEngine_SpritesEngine.h"

#include <cmath>

#include "platform/anim/SpriteAnimator.h"
#include "platform/render/SpriteRenderer.h"
#include "px/characters/Char.h"

namespace PX {

using Platform::SpriteAnimator;

void AnimEngine_SpritesEngine::Declare(Char& owner) {
  AnimEngine::Declare(owner);
  turningStyle = TurningStyle::Linear;
  isSpriteBased = true;
  updateHeadAlways = true;
}

// Each direction owns a sector centred on it, hence the half-sector shift before dividing. With
// four directions, 350 degrees gives (350 + 45) / 90 = 4.39, floored to 4, and the modulo brings
// that back to 0, "U".
std::string AnimEngine_SpritesEngine::DirectionSuffix(float degrees, bool diagonals) {
  float angle = std::fmod(degrees, 360.f);
  if (angle < 0.f) angle += 360.f;
  if (diagonals) {
    static const char* const kEight[] = {"U", "UR", "R", "DR", "D", "DL", "L", "UL"};
    return kEight[static_cast<int>(std::floor((angle + 22.5f) / 45.f)) % 8];
  }
  static const char* const kFour[] = {"U", "R", "D", "L"};
  return kFour[static_cast<int>(std::floor((angle + 45.f) / 90.f)) % 4];
}

void AnimEngine_SpritesEngine::TurnHead(Platform::Vector2 angles) {
  Char* owner = character.Get();
  if (!owner) return;
  if (owner->lockDirection) {
    headDirection = "_" + owner->spriteDirection;
    return;
  }
  // The head angle is in radians relative to the body, so it is converted to degrees before it is
  // added to the facing.
  headDirection = "_" + DirectionSuffix(owner->FacingAngle() + angles.x * 57.29578f, owner->doDiagonals);
}

SpriteAnimator* AnimEngine_SpritesEngine::Animator() const {
  Char* owner = character.Get();
  if (!owner) return nullptr;
  if (Object* child = owner->spriteChild.Get())
    if (SpriteAnimator* animator = child->GetComponent<SpriteAnimator>()) return animator;
  return owner->GetObject().GetComponent<SpriteAnimator>();
}

void AnimEngine_SpritesEngine::PlayStandard(const std::string& base) {
  Char* owner = character.Get();
  SpriteAnimator* animator = Animator();
  if (!owner || !animator) return;
  const std::string directed = base + "_" + owner->spriteDirection;
  if (!animator->Play(directed) && !animator->Play(base)) animator->Play(owner->idleAnimSprite);
  UpdateFlip();
}

void AnimEngine_SpritesEngine::UpdateFlip() {
  Char* owner = character.Get();
  SpriteAnimator* animator = Animator();
  // With None the renderer's flipX is left as it is, not reset to false.
  if (!owner || !animator || owner->frameFlipping == PX_2DFrameFlipping::None) return;
  Platform::SpriteRenderer* renderer = animator->GetObject().GetComponent<Platform::SpriteRenderer>();
  if (!renderer) return;
  const float sideways = owner->TransformForward().x;
  // Facing straight up or down keeps the last side.
  if (sideways > 0.01f)
    renderer->flipX = owner->frameFlipping == PX_2DFrameFlipping::RightMirrorsLeft;
  else if (sideways < -0.01f)
    renderer->flipX = owner->frameFlipping == PX_2DFrameFlipping::LeftMirrorsRight;
}

void AnimEngine_SpritesEngine::PlayIdle() {
  if (Char* owner = character.Get()) PlayStandard(owner->idleAnimSprite);
}
void AnimEngine_SpritesEngine::PlayWalk() {
  if (Char* owner = character.Get()) PlayStandard(owner->walkAnimSprite);
}
void AnimEngine_SpritesEngine::PlayRun() {
  Char* owner = character.Get();
  SpriteAnimator* animator = Animator();
  if (!owner || !animator) return;
  // Without run frames the walk is the nearest.
  PlayStandard(animator->HasClip(owner->runAnimSprite) ? owner->runAnimSprite : owner->walkAnimSprite);
}
void AnimEngine_SpritesEngine::PlayTalk() {
  if (Char* owner = character.Get()) PlayStandard(owner->talkAnimSprite);
}

void AnimEngine_SpritesEngine::Advance(float deltaTime) {
  if (SpriteAnimator* animator = Animator()) animator->Advance(deltaTime);
}

// Without an animator this reports a change, so a character in antiGlideMode still moves on each
// fixed step.
bool AnimEngine_SpritesEngine::FrameChanged() const {
  SpriteAnimator* animator = Animator();
  return !animator || animator->FrameChanged();
}

}  // namespace PX
