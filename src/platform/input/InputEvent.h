#pragma once
// One change an input source made to a frame's input (a mouse move, a key going down, a finger lifting),
// kept so a session can be written down and played again exactly: applying a frame's events, in order, to
// the frame gives the input the frame had. Every InputFrame keeps the events it was given this frame.
//
// As text (a replay file's words): "mousemove X Y", "mousedown B", "mouseup B" (B: Left, Right, Middle),
// "keydown K", "keyup K" (K: a Key name), "text HEX" (the UTF-8 bytes in hex, "-" for none), "compose HEX C"
// (an input method's text still being composed, its cursor at character C), "touchdown ID X Y",
// "touchmove ID X Y", "touchup ID X Y", "touchcancel ID X Y", "resize W H", "quit". Positions are screen
// pixels from the bottom left, written so they read back to the same float.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/input/Key.h"
#include "platform/input/MouseButton.h"

namespace PX::Platform {

class InputFrame;

struct InputEvent {
  enum class Kind {
    MouseMove,
    MouseDown,
    MouseUp,
    KeyDown,
    KeyUp,
    Text,
    Compose,
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    Resize,
    Quit
  };

  Kind kind = Kind::Quit;
  Vector2 position;  // mouse and touches; a resize's width and height
  MouseButton button = MouseButton::Left;
  Key key = Key::None;
  int touchId = 0;  // a touch's finger; a composition's cursor
  std::string text;

  bool operator==(const InputEvent&) const = default;
};

// Makes the change again on a frame (which notes it among its events).
void ApplyInputEvent(const InputEvent& event, InputFrame& frame);

// Appends the event's words, each after a space.
void AppendInputEventText(const InputEvent& event, std::string& out);
// Reads one event from words[at...], moving `at` past it; nothing (with `error` saying why) when the
// words are not an event.
std::optional<InputEvent> ParseInputEvent(const std::vector<std::string_view>& words, std::size_t& at,
                                          std::string& error);

}  // namespace PX::Platform
