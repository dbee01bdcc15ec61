#pragma once
// A designer's input that runs an action-list asset: when its button goes down (or up), or its axis passes
// a threshold, in the game state it names. The framework's settings hold the list; at most one fires a
// frame, the first in list order.

#include <span>
#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/core/GameState.h"

namespace PX {

class ActionListAsset;

enum class SimulateInputType { Button = 0, Axis = 1 };
PX_ENUM_NAMES(SimulateInputType, Button, Axis)

enum class ActiveInputButtonType { OnButtonDown = 0, OnButtonUp = 1 };
PX_ENUM_NAMES(ActiveInputButtonType, OnButtonDown, OnButtonUp)

struct ActiveInput {
  std::string label;
  int ID = 1;
  std::string inputName;
  bool enabledOnStart = true;
  GameState gameState = GameState::Normal;
  AssetRef<ActionListAsset> actionListAsset;
  SimulateInputType inputType = SimulateInputType::Button;
  float axisThreshold = 0.2f;
  ActiveInputButtonType buttonType = ActiveInputButtonType::OnButtonDown;
  // The current state, set from enabledOnStart when play begins. Not designers' data.
  bool isEnabled = true;

  ActiveInput() = default;
  // A new input among existing ones: one more than the highest ID taken.
  explicit ActiveInput(std::span<const int> existingIDs);

  // The label, else the input's name, else "(Untitled)".
  std::string Label() const;
  // Turns it on or off; one with no input name cannot be turned on (logged).
  void SetEnabled(bool on);

  // Gives inputs without an ID (0 or less) the IDs after the highest one taken, in list order.
  static void Upgrade(std::vector<ActiveInput>& inputs);
  // "ID:1" or "ID:0" for each input in list order, joined by "|": "1:1|2:0".
  static std::string CreateSaveData(const std::vector<ActiveInput>& inputs);
  // Sets isEnabled of each input named in the text to (value is 1); entries that do not parse and IDs no
  // input has are skipped with a warning.
  static void LoadSaveData(std::vector<ActiveInput>& inputs, const std::string& text);

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, label, ID, inputName, enabledOnStart, gameState, actionListAsset, inputType, axisThreshold,
              buttonType);
  }
};

}  // namespace PX
