#pragma once
// One button's state in a frame: a mouse button, a key, and later the named buttons from data. A press
// and a release between two frames show as both down and up in the same frame, so no click is lost.

namespace PX::Platform {

struct ButtonState {
  bool down = false;  // went down this frame
  bool held = false;  // is down now
  bool up = false;    // came up this frame

  void Press() {
    if (held) return;
    down = true;
    held = true;
  }
  void Release() {
    if (!held) return;
    up = true;
    held = false;
  }
  // Forgets last frame's edges; a held button stays held.
  void StartNewFrame() { down = up = false; }
};

}  // namespace PX::Platform
