#pragma once
// The named buttons and axes of a game, read from "input.json" at the data root: a list of entries
//   {"name": "Skip", "positive": ["Escape"], "negative": [], "gravity": 3, "sensitivity": 3,
//    "snap": true, "deadZone": 0.001}
// whose bindings are Key names ("Escape", "Alpha1", "UpArrow") or "MouseLeft", "MouseRight",
// "MouseMiddle". A button (down, held, up) is any of its positive bindings; an axis reads -1, 0 or 1 raw
// (a positive binding held adds 1, a negative one takes 1) and eases towards that in unscaled time:
// `sensitivity` per second towards a pressed direction, `gravity` per second back to 0, `snap` jumping to 0
// first when the direction flips, and values within `deadZone` of 0 reading 0.
//
// A name the file does not define reads as undefined (IsDefined false; buttons up, axes 0), so callers can
// say so. No file: every name is undefined.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ButtonState.h"
#include "platform/input/InputFrame.h"

namespace PX::Platform {

class DataReport;

struct InputBinding {
  enum class Kind { Key, Mouse };
  Kind kind = Kind::Key;
  Key key = Key::None;
  MouseButton mouse = MouseButton::Left;

  // A Key name or MouseLeft / MouseRight / MouseMiddle; nothing for any other text.
  static std::optional<InputBinding> FromName(std::string_view name);
};

struct NamedInput {
  std::string name;
  std::vector<InputBinding> positive;
  std::vector<InputBinding> negative;
  float gravity = 3.f;
  float sensitivity = 3.f;
  bool snap = true;
  float deadZone = 0.001f;

  // Per frame.
  ButtonState button;
  float value = 0.f;  // the eased axis
};

class InputMap {
 public:
  // Reads the entries of an input.json text; problems go to `report` with the file and a JSON Pointer
  // (unknown fields and bindings and repeated names are dropped: the first of a name wins).
  static InputMap Parse(std::string_view jsonText, const std::string& file, DataReport& report);

  bool IsDefined(std::string_view name) const { return Find(name) != nullptr; }
  const std::vector<NamedInput>& Inputs() const { return inputs_; }

  bool GetButtonDown(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;
  float GetAxis(std::string_view name) const;

  // Reads this frame's keys and mouse buttons; `unscaledDelta` (seconds) eases the axes.
  void Update(const InputFrame& frame, double unscaledDelta);

  // The bindings of a button, for scripted input that presses it as a player would.
  const NamedInput* Find(std::string_view name) const;

 private:
  NamedInput* FindToChange(std::string_view name);

  std::vector<NamedInput> inputs_;
  const InputFrame* frame_ = nullptr;
};

}  // namespace PX::Platform
