/*
 * Turns elapsed time into a frame index and puts that frame's image path on the sprite renderer.
 * Play resets the time and Advance adds to it; both then go through Show, which works out the
 * frame from the total time. The current clip is kept by name and looked up on each use, so no
 * pointer into the clip list is held.
 */
#include "platform/anim/SpriteAnimator.h"

#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/Object.h"

namespace PX::Platform {

void SpriteClip::VisitFields(FieldVisitor& v) {
  PX_FIELDS(v, name, frames, frameRate, loop);
}

const SpriteClip* SpriteAnimator::FindClip(std::string_view name) const {
  for (const SpriteClip& clip : clips)
    if (clip.name == name) return &clip;
  return nullptr;
}

bool SpriteAnimator::Play(std::string_view name, bool restart) {
  const SpriteClip* clip = FindClip(name);
  if (!clip) return false;
  if (current_ == name && !restart) return true;
  current_ = std::string(name);
  time_ = 0.f;
  // No real frame has index -1, so Show reports a change even when the new clip also begins at
  // frame 0.
  frame_ = -1;
  Show();
  return true;
}

float SpriteAnimator::NormalizedTime() const {
  const SpriteClip* clip = FindClip(current_);
  // Written as a negated test so that a NaN rate is caught too.
  if (!clip || clip->frames.empty() || !(clip->frameRate > 0.f)) return 0.f;
  return time_ * clip->frameRate / static_cast<float>(clip->frames.size());
}

void SpriteAnimator::Advance(float seconds) {
  frameChanged_ = false;
  if (std::isfinite(seconds) && seconds > 0.f && std::isfinite(speed) && speed > 0.f)
    time_ += seconds * speed;
  Show();
}

void SpriteAnimator::Show() {
  const int previous = frame_;
  const SpriteClip* clip = FindClip(current_);
  if (!clip || clip->frames.empty()) return;
  const int count = static_cast<int>(clip->frames.size());
  int frame = 0;
  if (clip->frameRate > 0.f && std::isfinite(clip->frameRate)) {
    // With 4 frames at 8 a second, 0.7 seconds gives 5: a loop shows frame 1 (5 mod 4), a single
    // run holds frame 3.
    const double raw = std::floor(static_cast<double>(time_) * clip->frameRate);
    const double whole = raw < 0 ? 0 : raw;
    frame = clip->loop ? static_cast<int>(std::fmod(whole, count))
                       : static_cast<int>(std::min<double>(whole, count - 1));
  }
  frame_ = frame;
  frameChanged_ = frameChanged_ || frame_ != previous;
  if (SpriteRenderer* renderer = GetObject().GetComponent<SpriteRenderer>()) {
    const std::string& path = clip->frames[static_cast<std::size_t>(frame_)];
    if (renderer->sprite.path != path) renderer->sprite = path;
  }
}

void SpriteAnimator::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, clips, speed);
}

}  // namespace PX::Platform
