/*
 * Drains SDL's event queue at each poll and turns the events into calls on the InputFrame. Collect
 * passes each event to Apply, which maps keys and buttons to the platform's enums, converts
 * positions using the current screen size and leaves fingers to ApplyFinger. eventsStarted_
 * records whether SDL's event subsystem came up; without it polling adds nothing and the text
 * input and cursor setters do nothing.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/render/ScreenPoint.h"

namespace PX::Platform {

namespace {

// Buttons beyond these three give nothing, and Apply then drops the whole event, its position
// included.
std::optional<MouseButton> ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

struct KeyPair {
  SDL_Keycode sdl;
  Key key;
};

// Keys outside the runs that KeyOf computes. One missing from both comes out as Key::None.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_SPACE, Key::Space},       {SDLK_RETURN, Key::Return},       {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_ESCAPE, Key::Escape},     {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},
    {SDLK_DELETE, Key::Delete},     {SDLK_INSERT, Key::Insert},       {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},           {SDLK_PAGEUP, Key::PageUp},       {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::LeftArrow},    {SDLK_RIGHT, Key::RightArrow},    {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},    {SDLK_LSHIFT, Key::LeftShift},    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},  {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},     {SDLK_AC_BACK, Key::Back},
};

// Relies on consecutive enumerators: Offset(Key::A, 2) is Key::C. Reordering a run in Key would
// silently remap the keyboard.
Key Offset(Key first, int by) {
  return static_cast<Key>(static_cast<int>(first) + by);
}

// Letters, digits and function keys are runs in both enums.
Key KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Alpha0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
  for (const KeyPair& pair : kNamedKeys)
    if (pair.sdl == code) return pair.key;
  return Key::None;
}

// SDL names the pixel under the mouse by its top-left corner. Converting that pixel's bottom-left corner
// (draw y + 1) names the same pixel in input points, so both conventions agree on which pixel it is.
Vector2 FromTopLeftPixels(int x, int y, PixelSize screen) {
  // On a screen 600 high, y = 599 is passed as 600 and becomes 0, the bottom row; y = 0 becomes
  // 599.
  return DrawToInputPoint({static_cast<float>(x), static_cast<float>(y + 1)},
                          static_cast<float>(screen.height));
}

// Fingers come in fractions of the window.
Vector2 FromTouchFractions(float x, float y, PixelSize screen) {
  const float height = static_cast<float>(screen.height);
  // Scaled to pixels before the flip: (0.5, 0.25) on 800 by 600 is (400, 150) from the top, so 450
  // from the bottom. A fraction names a point, not a pixel, so no 1 is added.
  return DrawToInputPoint({x * static_cast<float>(screen.width), y * height}, height);
}

int TouchIdOf(const SDL_TouchFingerEvent& e) {
  // Finger ids are unique per touch device; one device is the usual case and a 32-bit id is plenty.
  return static_cast<int>(e.fingerId);
}

void ApplyFinger(const SDL_Event& e, InputFrame& frame, PixelSize screen);

void Apply(const SDL_Event& e, InputFrame& frame, PixelSize screen) {
  switch (e.type) {
    case SDL_QUIT:
      frame.RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) frame.RequestQuit();
      // SDL sends SIZE_CHANGED whether the user or the program resized the window. Only the frame
      // learns of it here; the `screen` used to convert positions changes through SetScreenSize.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) frame.Resize(e.window.data1, e.window.data2);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // made up from a touch
      frame.MoveMouse(FromTopLeftPixels(e.motion.x, e.motion.y, screen));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      std::optional<MouseButton> button = ButtonOf(e.button.button);
      if (!button) break;
      // Moves first, so the press or release takes place at the event's own position even if no
      // motion event came before it.
      frame.MoveMouse(FromTopLeftPixels(e.button.x, e.button.y, screen));
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        frame.PressMouseButton(*button);
      } else {
        frame.ReleaseMouseButton(*button);
      }
      break;
    }
    case SDL_KEYDOWN:
      // `sym` follows the keyboard layout, as the letters in Key do; a scancode would name the
      // physical place instead. Press and release must use the same mapping to meet on one key.
      if (!e.key.repeat) frame.PressKey(KeyOf(e.key.keysym.sym));
      break;
    case SDL_KEYUP:
      frame.ReleaseKey(KeyOf(e.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      frame.AddText(e.text.text);
      break;
    case SDL_TEXTEDITING:
      frame.SetComposition(e.edit.text, e.edit.start);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // made up from the mouse
      ApplyFinger(e, frame, screen);
      break;
    default:
      break;
  }
}

// Expects finger events that Apply has already filtered. The finger's id ties its down, motion and
// up together as one touch.
void ApplyFinger(const SDL_Event& e, InputFrame& frame, PixelSize screen) {
  switch (e.type) {
    case SDL_FINGERDOWN:
      frame.BeginTouch(TouchIdOf(e.tfinger), FromTouchFractions(e.tfinger.x, e.tfinger.y, screen));
      break;
    case SDL_FINGERMOTION:
      frame.MoveTouch(TouchIdOf(e.tfinger), FromTouchFractions(e.tfinger.x, e.tfinger.y, screen));
      break;
    case SDL_FINGERUP:
      frame.EndTouch(TouchIdOf(e.tfinger), FromTouchFractions(e.tfinger.x, e.tfinger.y, screen));
      break;
    default:
      break;
  }
}

}  // namespace

// A failed start is logged, not thrown. The source can still be polled, but eventsStarted_ stays
// false and it gives no input.
SdlInputSource::SdlInputSource(PixelSize screen) : screen_(screen) {
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("Cannot start SDL events: ") + SDL_GetError());
    return;
  }
  eventsStarted_ = true;
}

SdlInputSource::~SdlInputSource() {
  // SDL counts the starts of a subsystem, so this must undo only a start that succeeded here.
  if (eventsStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInputSource::SetTextInput(bool on) {
  if (!eventsStarted_) return;
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

bool SdlInputSource::IsScreenKeyboardShown() const {
  // Null when no window of this program has the keyboard focus, which reads as no keyboard shown.
  SDL_Window* window = SDL_GetKeyboardFocus();
  return window && SDL_IsScreenKeyboardShown(window);
}

void SdlInputSource::SetCursorLocked(bool locked) {
  // Relative mode is not supported everywhere; a refusal is logged and play goes on with the
  // cursor free.
  if (eventsStarted_ && SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0)
    Log::Warning(std::string("The cursor cannot be locked here: ") + SDL_GetError());
}

void SdlInputSource::SetSystemCursorVisible(bool visible) {
  if (eventsStarted_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlInputSource::Collect(InputFrame& frame) {
  if (!eventsStarted_) return;
  // The loop empties the queue, so everything since the last poll lands in this one frame, in the
  // order it happened.
  SDL_Event e;
  while (SDL_PollEvent(&e)) Apply(e, frame, screen_);
}

}  // namespace PX::Platform
