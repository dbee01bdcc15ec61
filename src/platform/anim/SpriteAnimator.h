#pragma once
// Plays sprite animations on the SpriteRenderer of its object: each clip is a list of frame images shown
// at a frame rate, looping or once (holding its last frame). Playing the clip already playing does not
// restart it unless asked to. Whoever drives the object advances it by the frame's time.

#include <string>
#include <string_view>
#include <vector>

#include "platform/world/Component.h"

namespace PX::Platform {

struct SpriteClip {
  std::string name;
  std::vector<std::string> frames;  // image paths under the data folder, in order
  float frameRate = 8.f;            // frames a second
  bool loop = true;

  void VisitFields(FieldVisitor& v);
};

class SpriteAnimator final : public Component {
  PX_TYPE(SpriteAnimator, Component)

  std::vector<SpriteClip> clips;
  float speed = 1.f;

  bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
  // Starts the clip (false when there is none of that name); the clip already playing goes on unless
  // restart is set.
  bool Play(std::string_view name, bool restart = false);
  // Moves the current clip on by the time and shows its frame.
  void Advance(float seconds);
  const std::string& CurrentClip() const { return current_; }
  int CurrentFrame() const { return frame_; }
  // Progress through the clip: 0 at its start, 1 at its end (beyond 1 for a loop gone round).
  float NormalizedTime() const;
  // Whether the frame shown changed in the last Advance or Play.
  bool FrameChanged() const { return frameChanged_; }

  void VisitFields(FieldVisitor& v) override;

 private:
  const SpriteClip* FindClip(std::string_view name) const;
  void Show();

  std::string current_;
  float time_ = 0.f;
  int frame_ = -1;
  bool frameChanged_ = false;
};

}  // namespace PX::Platform
