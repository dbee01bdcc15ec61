#pragma once
// Input from SDL's event queue. Closing the window (or any quit event) requests quit. SDL's positions,
// from the top left, are turned into screen pixels from the bottom left: pixel row r of a screen h rows
// high becomes h - 1 - r, so the bottom row is 0 like the left column. With a window back end the screen is
// the game's logical size (SDL already maps the mouse into it).
//
// Each device speaks for itself: the mouse events SDL makes up from touches, and the touches it makes up
// from the mouse, are dropped (the game turns the mouse into touches itself when it plays by touch). Key
// repeats add no press; typed text and an input method's composition arrive while text input is on; a
// window's new size, and Android's back button (Key::Back), come as input too.

#include "platform/input/InputSource.h"
#include "platform/render/PixelSize.h"

namespace PX::Platform {

class SdlInputSource final : public InputSource {
 public:
  // Starts SDL's event subsystem (for as long as the source lives).
  explicit SdlInputSource(PixelSize screen);
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  void SetScreenSize(PixelSize screen) { screen_ = screen; }
  PixelSize ScreenSize() const { return screen_; }

  void SetTextInput(bool on) override;
  bool IsScreenKeyboardShown() const override;
  void SetCursorLocked(bool locked) override;
  void SetSystemCursorVisible(bool visible) override;

 private:
  void Collect(InputFrame& frame) override;

  PixelSize screen_;
  bool eventsStarted_ = false;
};

}  // namespace PX::Platform
