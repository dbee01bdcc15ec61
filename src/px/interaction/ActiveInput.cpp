/*
 * Numbers active inputs and turns their on/off states into save text and back. The ID links the
 * two directions: CreateSaveData writes it beside each state and LoadSaveData looks it up, so
 * reordering the list between saving and loading does no harm. Upgrade fills in IDs of 0 or less.
 */
#include "px/interaction/ActiveInput.h"

#include <algorithm>
#include <charconv>

#include "px/core/PXDebug.h"

namespace PX {
namespace {

bool ParseInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops quietly at the first character that is not part of the number, so the end
  // check is what refuses "12x".
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

ActiveInput::ActiveInput(std::span<const int> existingIDs) {
  // Starting from 0 gives an empty list ID 1; IDs 1 and 4 give 5, leaving the gap unused.
  int highest = 0;
  for (int id : existingIDs) highest = std::max(highest, id);
  ID = highest + 1;
}

std::string ActiveInput::Label() const {
  if (!label.empty()) return label;
  if (!inputName.empty()) return inputName;
  return "(Untitled)";
}

void ActiveInput::SetEnabled(bool on) {
  if (on && inputName.empty()) {
    PXDebug::LogWarning("Active input " + std::to_string(ID) + " has no input name!");
    // A refused request also turns off an input that was on.
    isEnabled = false;
    return;
  }
  isEnabled = on;
}

void ActiveInput::Upgrade(std::vector<ActiveInput>& inputs) {
  int highest = 0;
  // The highest ID must be known before any is assigned, or a new one could match an ID further
  // down: 0, 3, -1 becomes 4, 3, 5.
  for (const ActiveInput& input : inputs) highest = std::max(highest, input.ID);
  for (ActiveInput& input : inputs)
    if (input.ID <= 0) input.ID = ++highest;
}

std::string ActiveInput::CreateSaveData(const std::vector<ActiveInput>& inputs) {
  std::string out;
  for (const ActiveInput& input : inputs) {
    if (!out.empty()) out += '|';
    out += std::to_string(input.ID) + (input.isEnabled ? ":1" : ":0");
  }
  return out;
}

void ActiveInput::LoadSaveData(std::vector<ActiveInput>& inputs, const std::string& text) {
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t bar = rest.find('|');
    std::string_view entry = rest.substr(0, bar);
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    if (entry.empty()) continue;
    std::size_t colon = entry.find(':');
    int id = 0, value = 0;
    if (colon == std::string_view::npos || !ParseInt(entry.substr(0, colon), id) ||
        !ParseInt(entry.substr(colon + 1), value)) {
      PXDebug::LogWarning("Active inputs: the saved entry '" + std::string(entry) +
                          "' is not ID:value; skipped");
      continue;
    }
    auto it = std::find_if(inputs.begin(), inputs.end(), [id](const ActiveInput& i) { return i.ID == id; });
    if (it == inputs.end()) {
      PXDebug::LogWarning("Active inputs: no active input has the saved ID " + std::to_string(id) +
                          "; skipped");
      continue;
    }
    // Values other than 1 turn the input off; inputs absent from the text keep their state.
    it->isEnabled = value == 1;
  }
}

}  // namespace PX
