#pragma once
// Input from a recorded session: each poll applies the events the next recorded frame was given.
// Past the last recorded frame, no input.

#include <cstddef>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/InputSource.h"

namespace PX::Platform {

class ReplayInputSource final : public InputSource {
 public:
  // One list of events a frame, in frame order.
  explicit ReplayInputSource(std::vector<std::vector<InputEvent>> frames) : frames_(std::move(frames)) {}

  std::size_t FramesPlayed() const { return next_; }

 private:
  void Collect(InputFrame& frame) override {
    if (next_ >= frames_.size()) return;
    for (const InputEvent& e : frames_[next_]) ApplyInputEvent(e, frame);
    ++next_;
  }

  std::vector<std::vector<InputEvent>> frames_;
  std::size_t next_ = 0;
};

}  // namespace PX::Platform
