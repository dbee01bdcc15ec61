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

  // What the game asks of the device; sources without one (headless, scripts, replays) ignore it.
  // Text input on: typed characters and an input method's composition arrive, and a phone shows its
  // on-screen keyboard.
  virtual void SetTextInput(bool /*on*/) {}
  virtual bool IsScreenKeyboardShown() const { return false; }
  // A locked cursor stays in the window's centre and the mouse reports only movement.
  virtual void SetCursorLocked(bool /*locked*/) {}
  // The system's own cursor shown or hidden (a game drawing its own cursor hides it).
  virtual void SetSystemCursorVisible(bool /*visible*/) {}

 protected:
  virtual void Collect(InputFrame& frame) = 0;
};

}  // namespace PX::Platform
