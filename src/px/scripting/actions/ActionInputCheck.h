#pragma once
// "Input: Check": passes while a named button of input.json is held (or went down or up this frame), or
// while a named axis is above, below or at a value. The name is typed by designers, so one input.json does
// not define is reported (once) and reads as not pressed; a String parameter may give the name instead.

#include <string>

#include "platform/base/Approx.h"
#include "px/core/KickStarter.h"
#include "px/interaction/PlayerInput.h"
#include "px/scripting/ActionCheck.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

enum class InputCheckType { Button = 0, Axis = 1 };
PX_ENUM_NAMES(InputCheckType, Button, Axis)
enum class ButtonCheck { Held = 0, Down = 1, Up = 2 };
PX_ENUM_NAMES(ButtonCheck, Held, Down, Up)
enum class AxisCondition { GreaterThan = 0, LessThan = 1, EqualTo = 2 };
PX_ENUM_NAMES(AxisCondition, GreaterThan, LessThan, EqualTo)

class ActionInputCheck : public ActionCheck {
  PX_ACTION(ActionInputCheck, ActionCheck)

  InputCheckType checkType = InputCheckType::Button;
  std::string inputName;
  int parameterID = -1;
  ButtonCheck buttonCheck = ButtonCheck::Held;
  AxisCondition axisCondition = AxisCondition::GreaterThan;
  float axisValue = 0.2f;

  ActionInputCheck() { DescribeKind("ActionInputCheck"); }

  void AssignValues(Parameters parameters) override {
    runtimeInputName_ = inputName;
    if (CheckParameterType(parameters, parameterID, {ParameterType::String}, "inputName"))
      runtimeInputName_ = ParameterBinding::AssignString(parameters, parameterID, inputName);
  }

  bool CheckCondition() override {
    PlayerInput* input = KickStarter::playerInput();
    const std::string& name = runtimeInputName_.empty() ? inputName : runtimeInputName_;
    if (!input || name.empty()) return false;
    if (checkType == InputCheckType::Button) {
      switch (buttonCheck) {
        case ButtonCheck::Held:
          return input->CheckNameDefined(name) && input->InputGetButton(name);
        case ButtonCheck::Down:
          return input->InputGetButtonDown(name, true);
        case ButtonCheck::Up:
          return input->CheckNameDefined(name) && input->InputGetButtonUp(name);
      }
      return false;
    }
    const float value = input->InputGetAxis(name, true);
    switch (axisCondition) {
      case AxisCondition::GreaterThan:
        return value > axisValue;
      case AxisCondition::LessThan:
        return value < axisValue;
      case AxisCondition::EqualTo:
        return Platform::Approximately(value, axisValue);
    }
    return false;
  }

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, checkType, inputName, parameterID, buttonCheck, axisCondition, axisValue);
  }

 private:
  std::string runtimeInputName_;
};

}  // namespace PX
