#pragma once
// Makes the variable kinds ("Set", "Check") in code, so a script can be put together and run like any
// other: the variable, where it lives, and the value entered on the action, of any type a variable holds
// (a whole number, a float, a flag, a text or a vector), each kept in the action's field of that type.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "px/core/Framework.h"
#include "px/scripting/BoolValue.h"
#include "px/scripting/VariableLocation.h"

namespace PX {

class Variables;

template <class T>
concept VariableValue = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> ||
    std::same_as<T, Vector3> || std::convertible_to<T, std::string_view>;

struct VariableActionFactory {
  // A new `Kind` naming the variable (the component holds it for a component variable).
  template <class Kind>
  static std::unique_ptr<Kind> Make(VariableLocation location, int variableID,
                                    Variables* component = nullptr) {
    auto action = std::make_unique<Kind>();
    action->target.location = location;
    action->target.variableID = variableID;
    action->target.variables = component;
    return action;
  }

  // The same with `value` entered on it.
  template <class Kind, VariableValue T>
  static std::unique_ptr<Kind> Make(VariableLocation location, int variableID, Variables* component,
                                    const T& value) {
    auto action = Make<Kind>(location, variableID, component);
    if constexpr (std::same_as<T, int>)
      action->intValue = value;
    else if constexpr (std::same_as<T, float>)
      action->floatValue = value;
    else if constexpr (std::same_as<T, bool>)
      action->boolValue = value ? BoolValue::True : BoolValue::False;
    else if constexpr (std::same_as<T, Vector3>)
      action->vector3Value = value;
    else
      action->stringValue = std::string(std::string_view(value));
    return action;
  }
};

}  // namespace PX
