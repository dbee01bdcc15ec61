#pragma once
// Where a frame's input comes from: SDL events, a test's script, later a replay file.

#include "platform/input/InputFrame.h"

namespace PX::Platform {

class InputSource {
 public:
  virtual ~InputSource() = default;

  // Called once at the start of every frame, always with the same InputFrame: starts the frame's state
  // (edges cleared, held state kept) and adds what happened since the last poll.
  void Poll(InputFrame& frame) {
    frame.StartNewFrame();
    Collect(frame);
  }

 protected:
  virtual void Collect(InputFrame& frame) = 0;
};

}  // namespace PX::Platform
