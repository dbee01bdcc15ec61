/*
 * Applies an input source's calls to the state the game reads during a frame. StartNewFrame comes
 * first and clears what belongs to one frame; the other calls then note an event and change the
 * mouse, keys, text or touches; SetFrameTime comes after them and times the touches. Events are
 * noted even when they change nothing, so a replay repeats the same calls in the same order.
 */
#include "platform/input/InputFrame.h"

#include <algorithm>

namespace PX::Platform {

const Touch* InputFrame::FindTouch(int id) const {
  for (const Touch& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

// Skips touches that are already over but stay listed until the next frame, so a late move or end
// cannot alter them.
Touch* InputFrame::FindTouchToChange(int id) {
  for (Touch& t : touches_)
    if (t.id == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  return nullptr;
}

bool InputFrame::Contains(const std::vector<Key>& keys, Key key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Held keys, the mouse position and the composition are left as they are.
void InputFrame::StartNewFrame() {
  ++number_;
  for (ButtonState& b : mouse_) b.StartNewFrame();
  keysDown_.clear();
  keysUp_.clear();
  text_.clear();
  quitRequested_ = false;
  resized_ = {0, 0};
  events_.clear();
  // Must run before the loop below: that loop ends the pending touches, and they have to stay
  // listed for one frame as Ended.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    // Later moves in the frame measure their delta from here, so going from 10 to 12 and then 15
    // gives 5, not 3.
    t.frameStart = t.position;
    t.delta = {};
    if (t.endPending) {
      t.phase = TouchPhase::Ended;
      t.endPending = false;
    } else {
      t.phase = TouchPhase::Stationary;
    }
  }
}

void InputFrame::MoveMouse(Vector2 position) {
  Note({.kind = InputEvent::Kind::MouseMove, .position = position});
  mousePosition_ = position;
}

void InputFrame::PressMouseButton(MouseButton button) {
  Note({.kind = InputEvent::Kind::MouseDown, .button = button});
  mouse_[Index(button)].Press();
}

void InputFrame::ReleaseMouseButton(MouseButton button) {
  Note({.kind = InputEvent::Kind::MouseUp, .button = button});
  mouse_[Index(button)].Release();
}

void InputFrame::AddText(std::string_view utf8) {
  Note({.kind = InputEvent::Kind::Text, .text = std::string(utf8)});
  text_.append(utf8);
}

void InputFrame::SetComposition(std::string_view utf8, int cursor) {
  Note({.kind = InputEvent::Kind::Compose, .touchId = cursor, .text = std::string(utf8)});
  composition_ = utf8;
  compositionCursor_ = cursor;
}

void InputFrame::SetFrameTime(double unscaledTime) {
  for (Touch& t : touches_) {
    if (t.phase == TouchPhase::Began) {
      t.changedAt = unscaledTime;
      // A touch that did not move keeps its old times. One that changed at 2.0 and next moves at
      // 2.5 gets 0.5, however many frames lay between.
      t.deltaTime = 0.0;
    } else if (t.delta != Vector2{}) {
      t.deltaTime = unscaledTime - t.changedAt;
      t.changedAt = unscaledTime;
    }
  }
}

void InputFrame::Resize(int width, int height) {
  Note({.kind = InputEvent::Kind::Resize,
        .position = {static_cast<float>(width), static_cast<float>(height)}});
  resized_ = {width, height};
}

void InputFrame::RequestQuit() {
  Note({.kind = InputEvent::Kind::Quit});
  quitRequested_ = true;
}

void InputFrame::PressKey(Key key) {
  Note({.kind = InputEvent::Kind::KeyDown, .key = key});
  // A repeated press of a held key gives no second down edge.
  if (key == Key::None || Contains(keysHeld_, key)) return;
  keysHeld_.push_back(key);
  keysDown_.push_back(key);
}

void InputFrame::ReleaseKey(Key key) {
  Note({.kind = InputEvent::Kind::KeyUp, .key = key});
  auto it = std::find(keysHeld_.begin(), keysHeld_.end(), key);
  // A key that was not held gives no up edge.
  if (it == keysHeld_.end()) return;
  keysHeld_.erase(it);
  keysUp_.push_back(key);
}

void InputFrame::BeginTouch(int id, Vector2 position) {
  Note({.kind = InputEvent::Kind::TouchDown, .position = position, .touchId = id});
  // A finger id that is still down means its end was missed; the new touch replaces it.
  std::erase_if(touches_, [id](const Touch& t) { return t.id == id; });
  // Appending keeps the list in the order touches began, also when an id is used again.
  touches_.push_back({.id = id, .position = position, .frameStart = position});
}

void InputFrame::MoveTouch(int id, Vector2 position) {
  Note({.kind = InputEvent::Kind::TouchMove, .position = position, .touchId = id});
  Touch* t = FindTouchToChange(id);
  // Once its end is pending, a touch keeps the position it was lifted at.
  if (!t || t->endPending) return;
  t->position = position;
  t->delta = position - t->frameStart;
  // A touch that moves in its first frame stays Began, so its beginning is still seen.
  if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
}

void InputFrame::EndTouch(int id, Vector2 position, bool canceled) {
  Note({.kind = canceled ? InputEvent::Kind::TouchCancel : InputEvent::Kind::TouchUp,
        .position = position,
        .touchId = id});
  Touch* t = FindTouchToChange(id);
  if (!t || t->endPending) return;
  t->position = position;
  t->delta = position - t->frameStart;
  // A canceled touch should trigger nothing, so it need not be seen beginning.
  if (canceled) {
    t->phase = TouchPhase::Canceled;
  } else if (t->phase == TouchPhase::Began) {
    // Begun and lifted within one frame: it shows as Began now, and StartNewFrame makes it Ended
    // in the next.
    t->endPending = true;
  } else {
    t->phase = TouchPhase::Ended;
  }
}

}  // namespace PX::Platform
