#pragma once
// How the variable kinds find the variable an action names: by where it lives (the global set, the scene's
// local set, a Variables component) and its ID, or through a parameter of the running list.
//
// A parameter binds a variable field when it fits the field's location: a GlobalVariable parameter for a
// global variable, a LocalVariable one for a local variable, a ComponentVariable one (the component and
// the ID together) for a component variable; an Integer parameter gives the ID alone. A parameter of any
// other type is logged through the action and the action's own setting is kept.

#include <string>
#include <string_view>

#include "px/scripting/Action.h"
#include "px/scripting/VariableLocation.h"

namespace PX {

class GVar;
class LocalVariables;
class Variables;

class VariableFinder {
 public:
  // The variable with that ID in that scope; null when it is not there (or the scope is missing).
  static GVar* Find(VariableLocation location, int id, LocalVariables* localVariables, Variables* component);

  // The variable an action's fields name for this run.
  struct Bound {
    int id = 0;
    Ref<Variables> component;  // for a component variable
  };
  // The designed ID, or the one of the parameter with ID parameterID (-1: not bound); for a component
  // variable also the component: the parameter's, else the one on the object with componentConstantID
  // (0: none), else the designed one.
  static Bound Bind(const Action& owner, Action::Parameters parameters, int parameterID,
                    VariableLocation location, int variableID, Variables* designedComponent,
                    int componentConstantID, std::string_view fieldName);

  // "the Global variable with ID 3", for messages.
  static std::string Describe(VariableLocation location, int id);
  // The location's name, as designers write it.
  static std::string_view NameOf(VariableLocation location);
};

}  // namespace PX
