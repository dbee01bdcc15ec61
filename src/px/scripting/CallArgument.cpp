/*
 * Turns a designer's argument into the value handed to a method called by name, reading only the
 * fields that argumentType selects.
 */
#include "px/scripting/CallArgument.h"

#include "px/scripting/ParameterBinding.h"

namespace PX {

Platform::MethodArg CallArgument::Resolve() const {
  switch (argumentType) {
    case CallArgumentType::None:
      return {};
    case CallArgumentType::Integer:
      return intArgument;
    case CallArgumentType::Float:
      return floatArgument;
    case CallArgumentType::String:
      return stringArgument;
    case CallArgumentType::Object:
      return ParameterBinding::AssignFile({}, -1, objectArgumentConstantID, objectArgument.Get());
  }
  // A type outside the named values gives an empty argument, as None does.
  return {};
}

}  // namespace PX
