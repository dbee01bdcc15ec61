/*
 * Turns JSON text into a list of named inputs, then works out their button edges and eased axes
 * from an InputFrame. Parsing reports a bad entry, field or binding and carries on without it; a
 * root that is not a list gives an empty map. Update should run once a frame, after the frame has
 * been filled: it keeps a pointer to that frame and moves the axes on by one time step. Button and
 * eased axis queries return what Update stored, while raw axes read the frame itself.
 */
#include "platform/input/InputMap.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/data/DataReport.h"

namespace PX::Platform {
namespace {

using nlohmann::json;

// Only the member that `kind` selects means anything; the other holds a filler value, so `kind`
// has to be tested first.
bool HeldNow(const InputBinding& b, const InputFrame& f) {
  return b.kind == InputBinding::Kind::Key ? f.GetKey(b.key) : f.GetMouseButton(b.mouse);
}
bool DownNow(const InputBinding& b, const InputFrame& f) {
  return b.kind == InputBinding::Kind::Key ? f.GetKeyDown(b.key) : f.GetMouseButtonDown(b.mouse);
}
bool UpNow(const InputBinding& b, const InputFrame& f) {
  return b.kind == InputBinding::Kind::Key ? f.GetKeyUp(b.key) : f.GetMouseButtonUp(b.mouse);
}
bool AnyHeld(const std::vector<InputBinding>& bindings, const InputFrame& f) {
  return std::any_of(bindings.begin(), bindings.end(), [&](const InputBinding& b) { return HeldNow(b, f); });
}

// For faults that cost one entry, field or binding. A text unusable as a whole goes to
// report.Error directly, in either mode.
void Problem(DataReport& report, const std::string& file, const std::string& pointer,
             const std::string& what) {
  // A fault in the bindings stops no one playing; a check counts it.
  if (report.Mode() == DataMode::Check)
    report.Error(file, pointer, what);
  else
    report.Warning(file, pointer, what);
}

// A lone string works like a list of one: "Escape" and ["Escape"] give the same result. A bad
// element is skipped, not the list, so ["Escape", 5] yields Escape and reports the 5 at
// `pointer`/1.
std::vector<InputBinding> ReadBindings(const json& node, const std::string& file, const std::string& pointer,
                                       DataReport& report) {
  std::vector<InputBinding> out;
  if (node.is_string()) {
    if (auto b = InputBinding::FromName(node.get<std::string>()))
      out.push_back(*b);
    else
      Problem(report, file, pointer, "unknown binding '" + node.get<std::string>() + "'");
    return out;
  }
  if (!node.is_array()) {
    Problem(report, file, pointer, "expected a list of key or mouse button names");
    return out;
  }
  for (std::size_t i = 0; i < node.size(); ++i) {
    const json& e = node[i];
    std::string at = pointer + "/" + std::to_string(i);
    if (!e.is_string()) {
      Problem(report, file, at, "expected a key or mouse button name");
      continue;
    }
    if (auto b = InputBinding::FromName(e.get<std::string>()))
      out.push_back(*b);
    else
      Problem(report, file, at, "unknown binding '" + e.get<std::string>() + "'");
  }
  return out;
}

// Leaves `out` as it was when the field is absent or bad, so the defaults in NamedInput stand.
template <class T>
void ReadNumber(const json& entry, const char* key, T& out, const std::string& file,
                const std::string& pointer, DataReport& report) {
  auto it = entry.find(key);
  if (it == entry.end()) return;
  bool ok = std::is_same_v<T, bool> ? it->is_boolean() : it->is_number();
  // The type test has to come first: get<double>() throws on a value that is not a number, and a
  // bool must not reach it either.
  if (!ok || (!std::is_same_v<T, bool> && !std::isfinite(it->get<double>()))) {
    Problem(report, file, pointer + "/" + key,
            std::is_same_v<T, bool> ? "expected true or false" : "expected a number");
    return;
  }
  out = it->get<T>();
}

}  // namespace

std::optional<InputBinding> InputBinding::FromName(std::string_view name) {
  if (name == "MouseLeft") return InputBinding{Kind::Mouse, Key::None, MouseButton::Left};
  if (name == "MouseRight") return InputBinding{Kind::Mouse, Key::None, MouseButton::Right};
  if (name == "MouseMiddle") return InputBinding{Kind::Mouse, Key::None, MouseButton::Middle};
  if (std::optional<Key> key = KeyFromName(name)) return InputBinding{Kind::Key, *key, MouseButton::Left};
  return std::nullopt;
}

InputMap InputMap::Parse(std::string_view jsonText, const std::string& file, DataReport& report) {
  InputMap map;
  // With exceptions off, a syntax error comes back as a discarded value, which must be tested
  // before any other use of `root`.
  json root = json::parse(jsonText, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (root.is_discarded()) {
    report.Error(file, "", "not valid JSON; no named buttons or axes are defined");
    return map;
  }
  if (!root.is_array()) {
    report.Error(file, "", "expected a list of named inputs");
    return map;
  }
  // A field outside this list is reported, but its entry is kept. A new field read below has to be
  // added here too, or each use of it is reported as unknown.
  static constexpr const char* kFields[] = {"name",        "positive", "negative", "gravity",
                                            "sensitivity", "snap",     "deadZone"};
  for (std::size_t i = 0; i < root.size(); ++i) {
    const json& entry = root[i];
    std::string at = "/" + std::to_string(i);
    if (!entry.is_object()) {
      Problem(report, file, at, "expected an object with a name and bindings");
      continue;
    }
    auto name = entry.find("name");
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
      Problem(report, file, at + "/name", "expected the input's name");
      continue;
    }
    NamedInput input;
    input.name = name->get<std::string>();
    // Tested before the other fields are read, so faults inside a repeated entry are not reported.
    if (map.Find(input.name)) {
      Problem(report, file, at + "/name",
              "the name '" + input.name + "' is already defined; this one is dropped");
      continue;
    }
    for (auto it = entry.begin(); it != entry.end(); ++it)
      if (std::find_if(std::begin(kFields), std::end(kFields),
                       [&](const char* f) { return it.key() == f; }) == std::end(kFields))
        Problem(report, file, at + "/" + it.key(), "unknown field '" + it.key() + "'");
    // An absent list leaves its side empty, so an entry with only "positive" gives an axis from 0
    // to 1.
    if (auto p = entry.find("positive"); p != entry.end())
      input.positive = ReadBindings(*p, file, at + "/positive", report);
    if (auto n = entry.find("negative"); n != entry.end())
      input.negative = ReadBindings(*n, file, at + "/negative", report);
    ReadNumber(entry, "gravity", input.gravity, file, at, report);
    ReadNumber(entry, "sensitivity", input.sensitivity, file, at, report);
    ReadNumber(entry, "snap", input.snap, file, at, report);
    ReadNumber(entry, "deadZone", input.deadZone, file, at, report);
    map.inputs_.push_back(std::move(input));
  }
  return map;
}

// Searches in file order. The result points into inputs_, so it must not outlive the map.
const NamedInput* InputMap::Find(std::string_view name) const {
  for (const NamedInput& input : inputs_)
    if (input.name == name) return &input;
  return nullptr;
}

NamedInput* InputMap::FindToChange(std::string_view name) {
  return const_cast<NamedInput*>(Find(name));
}

bool InputMap::GetButtonDown(std::string_view name) const {
  const NamedInput* input = Find(name);
  return input && input->button.down;
}
bool InputMap::GetButton(std::string_view name) const {
  const NamedInput* input = Find(name);
  return input && input->button.held;
}
bool InputMap::GetButtonUp(std::string_view name) const {
  const NamedInput* input = Find(name);
  return input && input->button.up;
}

// Bindings on one side do not add up: two positive ones held still give 1, and one on each side
// gives 1 - 1 = 0. The frame last given to Update must still be alive here; before the first
// Update the answer is 0.
float InputMap::GetAxisRaw(std::string_view name) const {
  const NamedInput* input = Find(name);
  if (!input || !frame_) return 0.f;
  return (AnyHeld(input->positive, *frame_) ? 1.f : 0.f) - (AnyHeld(input->negative, *frame_) ? 1.f : 0.f);
}

// The dead zone shapes only the answer. The stored value keeps easing beneath it, so small steps
// still add up.
float InputMap::GetAxis(std::string_view name) const {
  const NamedInput* input = Find(name);
  if (!input) return 0.f;
  return std::fabs(input->value) < input->deadZone ? 0.f : input->value;
}

void InputMap::Update(const InputFrame& frame, double unscaledDelta) {
  frame_ = &frame;
  // A negative delta would push the axes away from their targets, so it counts as no time passing.
  const float dt = static_cast<float>(std::max(unscaledDelta, 0.0));
  for (NamedInput& input : inputs_) {
    bool down = false, up = false;
    // Edges are gathered over all bindings: pressing a second one while the first is held gives
    // `down` again, but releasing one of two gives no `up`, as the button is still held.
    for (const InputBinding& b : input.positive) down |= DownNow(b, frame), up |= UpNow(b, frame);
    bool held = AnyHeld(input.positive, frame);
    // A press and release within one frame shows as both edges, as the keys themselves do.
    input.button = {down, held, up && !held};

    // Needs frame_ set above, or it would read the previous frame. Names are unique after Parse,
    // so the lookup finds this same input.
    float raw = GetAxisRaw(input.name);
    float& v = input.value;
    if (raw != 0.f) {
      // With v = 0.6, raw = -1, sensitivity 3 and dt 0.1, snap restarts from 0 and the next line
      // gives -0.3; without snap it gives 0.3.
      if (input.snap && v * raw < 0.f) v = 0.f;
      v = raw > 0.f ? std::min(v + input.sensitivity * dt, 1.f) : std::max(v - input.sensitivity * dt, -1.f);
    } else if (v > 0.f) {
      // The clamp stops the return at 0: 0.2 - 3 * 0.1 would otherwise end at -0.1 and swing about
      // the centre.
      v = std::max(v - input.gravity * dt, 0.f);
    } else if (v < 0.f) {
      v = std::min(v + input.gravity * dt, 0.f);
    }
  }
}

}  // namespace PX::Platform
