#pragma once
// One finger on the screen.

#include "platform/base/Vector2.h"
#include "platform/world/EnumInfo.h"

namespace PX::Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
PX_ENUM_NAMES(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

struct Touch {
  int id = 0;
  Vector2 position;  // screen pixels from the bottom left
  TouchPhase phase = TouchPhase::Began;
  // Lifted in the frame it began: it reads Began this frame and Ended the next, so the tap is seen.
  bool endPending = false;
  // How far it moved this frame, and the unscaled seconds between its last two changes of position (0 in
  // the frame it began).
  Vector2 delta;
  double deltaTime = 0.0;
  // Where it was as the frame started, and the unscaled time it last changed (kept by InputFrame).
  Vector2 frameStart;
  double changedAt = 0.0;
};

}  // namespace PX::Platform
