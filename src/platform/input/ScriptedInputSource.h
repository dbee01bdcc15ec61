#pragma once
// Input for tests: steps queued for given frames ("at frame 3, tap at (400, 300)") and played when that
// frame is polled. Frames count polls from 0. A step queued for a frame already polled plays at the next
// poll; steps for one frame play in the order they were queued.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/input/InputSource.h"

namespace PX::Platform {

class ScriptedInputSource final : public InputSource {
 public:
  // The number the next poll's frame gets.
  int NextFrame() const { return nextFrame_; }
  // Every queued step has been played.
  bool IsDone() const { return next_ == steps_.size(); }

  // Positions are screen pixels from the bottom left.
  void MoveMouse(int frame, Vector2 position);
  void MouseDown(int frame, Vector2 position, MouseButton button = MouseButton::Left);
  void MouseUp(int frame, Vector2 position, MouseButton button = MouseButton::Left);
  // Down at `frame`, up at frame + 1, the mouse at `position`.
  void Tap(int frame, Vector2 position, MouseButton button = MouseButton::Left);

  void TouchDown(int frame, int id, Vector2 position);
  void TouchMove(int frame, int id, Vector2 position);
  void TouchUp(int frame, int id, Vector2 position);

  void KeyDown(int frame, Key key);
  void KeyUp(int frame, Key key);
  // Down at `frame`, up at frame + 1.
  void PressKey(int frame, Key key);
  void TypeText(int frame, std::string utf8);
  void Quit(int frame);

 private:
  enum class StepKind {
    MoveMouse,
    MouseDown,
    MouseUp,
    TouchDown,
    TouchMove,
    TouchUp,
    KeyDown,
    KeyUp,
    Text,
    Quit
  };
  struct Step {
    int frame = 0;
    StepKind kind = StepKind::Quit;
    Vector2 position;
    MouseButton button = MouseButton::Left;
    int touchId = 0;
    Key key = Key::None;
    std::string text;
  };

  void Collect(InputFrame& frame) override;
  void Queue(Step step);
  static void Play(const Step& step, InputFrame& frame);

  std::vector<Step> steps_;  // by frame; those before next_ have been played
  std::size_t next_ = 0;
  int nextFrame_ = 0;
};

}  // namespace PX::Platform
