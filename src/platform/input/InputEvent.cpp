/*
 * Carries input events between three forms: the InputEvent struct, calls on an InputFrame, and
 * words of text. The kKinds table ties each kind to its word and to the shape of its operands, and
 * both the writer and the reader switch on that shape, so the two must stay in step. The reader
 * checks the number of words first, then their values, and moves the caller's position only on
 * success.
 */
#include "platform/input/InputEvent.h"

#include <array>
#include <cmath>

#include "platform/base/NumberText.h"
#include "platform/input/InputFrame.h"

namespace PX::Platform {

namespace {

using Kind = InputEvent::Kind;

// What follows an event's name.
enum class Operands { None, Point, Button, KeyName, Hex, HexNumber, TouchPoint, Size };

struct KindText {
  Kind kind;
  std::string_view name;
  Operands operands;
};

// Every Kind needs a row: TextOf falls back to the last one, so a kind left out would be written
// as "quit". The array's size has to grow with it.
constexpr std::array<KindText, 13> kKinds{{
    {Kind::MouseMove, "mousemove", Operands::Point},
    {Kind::MouseDown, "mousedown", Operands::Button},
    {Kind::MouseUp, "mouseup", Operands::Button},
    {Kind::KeyDown, "keydown", Operands::KeyName},
    {Kind::KeyUp, "keyup", Operands::KeyName},
    {Kind::Text, "text", Operands::Hex},
    {Kind::Compose, "compose", Operands::HexNumber},
    {Kind::TouchDown, "touchdown", Operands::TouchPoint},
    {Kind::TouchMove, "touchmove", Operands::TouchPoint},
    {Kind::TouchUp, "touchup", Operands::TouchPoint},
    {Kind::TouchCancel, "touchcancel", Operands::TouchPoint},
    {Kind::Resize, "resize", Operands::Size},
    {Kind::Quit, "quit", Operands::None},
}};

const KindText& TextOf(Kind kind) {
  for (const KindText& k : kKinds)
    if (k.kind == kind) return k;
  return kKinds.back();
}

// Must agree with the number of words AppendInputEventText writes for the shape, since the reader
// steps over exactly this many. A touch has three: finger, x and y.
std::size_t OperandCount(Operands operands) {
  switch (operands) {
    case Operands::None:
      return 0;
    case Operands::Button:
    case Operands::KeyName:
    case Operands::Hex:
      return 1;
    case Operands::Point:
    case Operands::Size:
    case Operands::HexNumber:
      return 2;
    case Operands::TouchPoint:
      return 3;
  }
  return 0;
}

constexpr std::string_view kHexDigits = "0123456789abcdef";

std::string ToHex(std::string_view bytes) {
  std::string out;
  // Unsigned, because a plain char may be negative from 0x80 up and would then index outside the
  // digits. Byte 0xC3 gives 12 and 3, so "c3".
  for (unsigned char c : bytes) {
    out += kHexDigits[c >> 4];
    out += kHexDigits[c & 15];
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Two digits make a byte, so "4a" is 4 * 16 + 10 = 74, the letter J. An odd length or any other
// character fails the whole text; an empty one gives an empty string.
std::optional<std::string> FromHex(std::string_view hex) {
  if (hex.size() % 2) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexValue(hex[i]), lo = HexValue(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
  }
  return out;
}

// Infinity and NaN are refused even where ParseFloat reads them. `out` may be half written on
// failure, which is harmless to ParseInputEvent's caller, as the event is then dropped.
bool ParsePoint(std::string_view x, std::string_view y, Vector2& out) {
  return ParseFloat(x, out.x) && ParseFloat(y, out.y) && std::isfinite(out.x) && std::isfinite(out.y);
}

}  // namespace

void ApplyInputEvent(const InputEvent& e, InputFrame& frame) {
  switch (e.kind) {
    case Kind::MouseMove:
      frame.MoveMouse(e.position);
      break;
    case Kind::MouseDown:
      frame.PressMouseButton(e.button);
      break;
    case Kind::MouseUp:
      frame.ReleaseMouseButton(e.button);
      break;
    case Kind::KeyDown:
      frame.PressKey(e.key);
      break;
    case Kind::KeyUp:
      frame.ReleaseKey(e.key);
      break;
    case Kind::Text:
      frame.AddText(e.text);
      break;
    case Kind::Compose:
      // A composition has no finger, so touchId carries its cursor.
      frame.SetComposition(e.text, e.touchId);
      break;
    case Kind::TouchDown:
      frame.BeginTouch(e.touchId, e.position);
      break;
    case Kind::TouchMove:
      frame.MoveTouch(e.touchId, e.position);
      break;
    case Kind::TouchUp:
      frame.EndTouch(e.touchId, e.position);
      break;
    case Kind::TouchCancel:
      frame.EndTouch(e.touchId, e.position, true);
      break;
    case Kind::Resize:
      // Width and height travel as floats in position and are cut back to whole pixels here.
      frame.Resize(static_cast<int>(e.position.x), static_cast<int>(e.position.y));
      break;
    case Kind::Quit:
      frame.RequestQuit();
      break;
  }
}

// The leading space lets events follow one another on a line: a move to 3, 4 adds " mousemove 3
// 4".
void AppendInputEventText(const InputEvent& e, std::string& out) {
  const KindText& k = TextOf(e.kind);
  out += ' ';
  out += k.name;
  auto word = [&out](std::string_view w) {
    out += ' ';
    out += w;
  };
  switch (k.operands) {
    case Operands::None:
      break;
    case Operands::Point:
    case Operands::Size:
      word(FormatFloat(e.position.x));
      word(FormatFloat(e.position.y));
      break;
    case Operands::Button:
      word(EnumName(e.button));
      break;
    case Operands::KeyName:
      word(KeyName(e.key));
      break;
    case Operands::Hex:
    case Operands::HexNumber:
      // An empty text still needs a word.
      word(e.text.empty() ? std::string("-") : ToHex(e.text));
      // The cursor follows the text, so an empty composition with its cursor at 0 reads "compose -
      // 0".
      if (k.operands == Operands::HexNumber) word(std::to_string(e.touchId));
      break;
    case Operands::TouchPoint:
      word(std::to_string(e.touchId));
      word(FormatFloat(e.position.x));
      word(FormatFloat(e.position.y));
      break;
  }
}

// `at` must be a valid index into `words`, as the name is read before any check. On failure it
// stays where it was.
std::optional<InputEvent> ParseInputEvent(const std::vector<std::string_view>& words, std::size_t& at,
                                          std::string& error) {
  const std::string_view name = words[at];
  const KindText* kind = nullptr;
  for (const KindText& k : kKinds)
    if (k.name == name) kind = &k;
  if (!kind) {
    error = "unknown input event '" + std::string(name) + "'";
    return std::nullopt;
  }
  const std::size_t count = OperandCount(kind->operands);
  // The last operand is at index at + count, which has to exist. For "mousemove 3 4" from 0 that
  // is 2 of 3 words, which passes; without the "4" it is 2 of 2 and fails.
  if (at + count >= words.size()) {
    error = "'" + std::string(name) + "' needs " + std::to_string(count) + " values";
    return std::nullopt;
  }
  // For "quit" as the last word this points just past the end, and is not read.
  const std::string_view* v = words.data() + at + 1;
  InputEvent e;
  e.kind = kind->kind;
  bool ok = true;
  switch (kind->operands) {
    case Operands::None:
      break;
    case Operands::Point:
      ok = ParsePoint(v[0], v[1], e.position);
      break;
    // Sizes are read as whole numbers and must be above zero, unlike points, which may be
    // fractional or negative.
    case Operands::Size: {
      int w = 0, h = 0;
      ok = ParseInt(v[0], w) && ParseInt(v[1], h) && w > 0 && h > 0;
      e.position = {static_cast<float>(w), static_cast<float>(h)};
      break;
    }
    case Operands::Button: {
      std::optional<int> b = EnumInfoOf<MouseButton>().ValueOf(v[0]);
      ok = b.has_value();
      if (ok) e.button = static_cast<MouseButton>(*b);
      break;
    }
    case Operands::KeyName: {
      std::optional<Key> key = KeyFromName(v[0]);
      ok = key.has_value();
      if (ok) e.key = *key;
      break;
    }
    case Operands::Hex:
    case Operands::HexNumber: {
      // The "-" has to be tested before FromHex, which would refuse it for its odd length.
      std::optional<std::string> text = v[0] == "-" ? std::optional<std::string>("") : FromHex(v[0]);
      ok = text.has_value() && (kind->operands == Operands::Hex || ParseInt(v[1], e.touchId));
      if (ok) e.text = std::move(*text);
      break;
    }
    case Operands::TouchPoint:
      ok = ParseInt(v[0], e.touchId) && ParsePoint(v[1], v[2], e.position);
      break;
  }
  if (!ok) {
    error = "bad values for '" + std::string(name) + "'";
    return std::nullopt;
  }
  at += count + 1;
  return e;
}

}  // namespace PX::Platform
