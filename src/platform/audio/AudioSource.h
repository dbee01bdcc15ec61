#pragma once
// Where a clip plays. Until there is an audio device the output is silent, but a clip still plays for
// its length on the clock it is given, so everything timed by audio behaves as it will with sound.

#include "platform/audio/AudioClip.h"

namespace PX::Platform {

class AudioSource {
 public:
  // Starts the clip from its beginning at time `now` (seconds on the caller's clock).
  void Play(const AudioClip& clip, double now, float newVolume = 1.f) {
    clip_ = &clip;
    startTime_ = now;
    volume = newVolume;
    playing_ = true;
  }
  void Stop() { playing_ = false; }
  bool IsPlaying(double now) const { return playing_ && clip_ && now < startTime_ + clip_->length; }
  const AudioClip* Clip() const { return clip_; }

  float volume = 1.f;
  bool loop = false;

 private:
  const AudioClip* clip_ = nullptr;
  double startTime_ = 0.0;
  bool playing_ = false;
};

}  // namespace PX::Platform
