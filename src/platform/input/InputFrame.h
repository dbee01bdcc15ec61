#pragma once
// What the player did, as seen in one frame: the mouse, touches, keys, typed text and a request to quit.
// Positions are screen pixels from the bottom left (y up, like the world; see Camera). An input source
// fills it at the start of every frame; the same object is kept from frame to frame, so held buttons,
// held keys, the mouse position and touches carry over while the per-frame edges are cleared.
//
// Named buttons and axes from data are a layer on top: a map from names to the keys and mouse buttons
// here, each named button kept as a ButtonState like these.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/input/ButtonState.h"
#include "platform/input/InputEvent.h"
#include "platform/input/Key.h"
#include "platform/input/MouseButton.h"
#include "platform/input/Touch.h"

namespace PX::Platform {

class InputFrame {
 public:
  // Counts frames from 0; -1 before the first.
  int Number() const { return number_; }

  // --- Mouse ---
  Vector2 MousePosition() const { return mousePosition_; }
  const ButtonState& Mouse(MouseButton button) const { return mouse_[Index(button)]; }
  bool GetMouseButtonDown(MouseButton button) const { return Mouse(button).down; }
  bool GetMouseButton(MouseButton button) const { return Mouse(button).held; }
  bool GetMouseButtonUp(MouseButton button) const { return Mouse(button).up; }

  // --- Touches: those down this frame and those lifted this frame, in the order they began ---
  const std::vector<Touch>& Touches() const { return touches_; }
  const Touch* FindTouch(int id) const;

  // --- Keys ---
  bool GetKeyDown(Key key) const { return Contains(keysDown_, key); }
  bool GetKey(Key key) const { return Contains(keysHeld_, key); }
  bool GetKeyUp(Key key) const { return Contains(keysUp_, key); }
  // In the order they went down or up this frame.
  const std::vector<Key>& KeysDown() const { return keysDown_; }
  const std::vector<Key>& KeysUp() const { return keysUp_; }
  // UTF-8 text typed this frame.
  const std::string& Text() const { return text_; }
  // Text an input method is still composing (not yet typed), and its cursor in characters; kept until
  // the method changes or ends it.
  const std::string& Composition() const { return composition_; }
  int CompositionCursor() const { return compositionCursor_; }

  // The player asked to close the game this frame (the window's close button, for one).
  bool QuitRequested() const { return quitRequested_; }
  // The window took a new size this frame (width and height in pixels); {0, 0} otherwise.
  std::array<int, 2> Resized() const { return resized_; }

  // What the input source did this frame, in order (replays write these down and apply them again).
  const std::vector<InputEvent>& Events() const { return events_; }

  // --- What input sources call ---
  // Clears last frame's edges, text, quit request and lifted touches; advances the frame number.
  void StartNewFrame();
  // The engine gives the frame's unscaled time once its clock has advanced: touches that moved take their
  // delta time from it.
  void SetFrameTime(double unscaledTime);
  void MoveMouse(Vector2 position);
  void PressMouseButton(MouseButton button);
  void ReleaseMouseButton(MouseButton button);
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void AddText(std::string_view utf8);
  void SetComposition(std::string_view utf8, int cursor);
  void BeginTouch(int id, Vector2 position);
  void MoveTouch(int id, Vector2 position);
  void EndTouch(int id, Vector2 position, bool canceled = false);
  void Resize(int width, int height);
  void RequestQuit();

 private:
  static std::size_t Index(MouseButton button) { return static_cast<std::size_t>(button); }
  static bool Contains(const std::vector<Key>& keys, Key key);
  Touch* FindTouchToChange(int id);
  void Note(InputEvent event) { events_.push_back(std::move(event)); }

  int number_ = -1;
  Vector2 mousePosition_;
  std::array<ButtonState, kMouseButtonCount> mouse_{};
  std::vector<Touch> touches_;
  std::vector<Key> keysDown_;
  std::vector<Key> keysHeld_;
  std::vector<Key> keysUp_;
  std::string text_;
  std::string composition_;
  int compositionCursor_ = 0;
  bool quitRequested_ = false;
  std::array<int, 2> resized_{0, 0};
  std::vector<InputEvent> events_;
};

}  // namespace PX::Platform
