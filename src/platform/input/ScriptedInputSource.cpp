/*
 * Queues input steps by frame number and plays those due into the InputFrame at each poll. The
 * public calls build one Step, or two for a tap or key press, and Queue keeps the unplayed part of
 * steps_ sorted by frame. Collect counts the polls and hands each due step to Play, with next_
 * marking where the unplayed steps begin.
 */
#include "platform/input/ScriptedInputSource.h"

#include <algorithm>

namespace PX::Platform {

void ScriptedInputSource::MoveMouse(int frame, Vector2 position) {
  Queue({.frame = frame, .kind = StepKind::MoveMouse, .position = position});
}

void ScriptedInputSource::MouseDown(int frame, Vector2 position, MouseButton button) {
  Queue({.frame = frame, .kind = StepKind::MouseDown, .position = position, .button = button});
}

void ScriptedInputSource::MouseUp(int frame, Vector2 position, MouseButton button) {
  Queue({.frame = frame, .kind = StepKind::MouseUp, .position = position, .button = button});
}

// Two frames, so that one poll sees the button held. If both frames have already been polled, both
// steps play at the next poll, the press still first.
void ScriptedInputSource::Tap(int frame, Vector2 position, MouseButton button) {
  MouseDown(frame, position, button);
  MouseUp(frame + 1, position, button);
}

void ScriptedInputSource::TouchDown(int frame, int id, Vector2 position) {
  Queue({.frame = frame, .kind = StepKind::TouchDown, .position = position, .touchId = id});
}

void ScriptedInputSource::TouchMove(int frame, int id, Vector2 position) {
  Queue({.frame = frame, .kind = StepKind::TouchMove, .position = position, .touchId = id});
}

void ScriptedInputSource::TouchUp(int frame, int id, Vector2 position) {
  Queue({.frame = frame, .kind = StepKind::TouchUp, .position = position, .touchId = id});
}

void ScriptedInputSource::KeyDown(int frame, Key key) {
  Queue({.frame = frame, .kind = StepKind::KeyDown, .key = key});
}

void ScriptedInputSource::KeyUp(int frame, Key key) {
  Queue({.frame = frame, .kind = StepKind::KeyUp, .key = key});
}

void ScriptedInputSource::PressKey(int frame, Key key) {
  KeyDown(frame, key);
  KeyUp(frame + 1, key);
}

void ScriptedInputSource::TypeText(int frame, std::string utf8) {
  Queue({.frame = frame, .kind = StepKind::Text, .text = std::move(utf8)});
}

void ScriptedInputSource::Quit(int frame) {
  Queue({.frame = frame, .kind = StepKind::Quit});
}

void ScriptedInputSource::Queue(Step step) {
  // After every step of the same frame (they keep their order) and never among the played ones.
  auto from = steps_.begin() + static_cast<std::ptrdiff_t>(next_);
  // Finds the first waiting step with a later frame: among frames 1, 3, 3, 5 a new 3 goes just
  // before the 5. Starting at `from` keeps a late step from landing where Collect has already
  // passed.
  auto at = std::upper_bound(from, steps_.end(), step.frame,
                             [](int frame, const Step& s) { return frame < s.frame; });
  steps_.insert(at, std::move(step));
}

void ScriptedInputSource::Collect(InputFrame& frame) {
  // Counts this poll even when no step is due. The `<=` below also lets through steps queued for
  // earlier frames.
  int number = nextFrame_++;
  while (next_ < steps_.size() && steps_[next_].frame <= number) Play(steps_[next_++], frame);
  // Played steps are freed only once none are waiting. next_ is an index into steps_, so the two
  // must be reset together.
  if (IsDone()) {
    steps_.clear();
    next_ = 0;
  }
}

void ScriptedInputSource::Play(const Step& step, InputFrame& frame) {
  switch (step.kind) {
    case StepKind::MoveMouse:
      frame.MoveMouse(step.position);
      break;
    case StepKind::MouseDown:
      // The mouse moves first, so the press happens at the step's position and not at the previous
      // one.
      frame.MoveMouse(step.position);
      frame.PressMouseButton(step.button);
      break;
    case StepKind::MouseUp:
      frame.MoveMouse(step.position);
      frame.ReleaseMouseButton(step.button);
      break;
    case StepKind::TouchDown:
      frame.BeginTouch(step.touchId, step.position);
      break;
    case StepKind::TouchMove:
      frame.MoveTouch(step.touchId, step.position);
      break;
    case StepKind::TouchUp:
      frame.EndTouch(step.touchId, step.position);
      break;
    case StepKind::KeyDown:
      frame.PressKey(step.key);
      break;
    case StepKind::KeyUp:
      frame.ReleaseKey(step.key);
      break;
    case StepKind::Text:
      frame.AddText(step.text);
      break;
    case StepKind::Quit:
      frame.RequestQuit();
      break;
  }
}

}  // namespace PX::Platform
