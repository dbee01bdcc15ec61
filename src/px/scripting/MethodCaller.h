#pragma once
// Calls a method by name on the components of a scene object, and only through the method tables of the
// type registry: a component offers exactly the methods its type registered for calling by name. A name
// no component offers, or an argument of the wrong type, is reported and calls nothing, so designers'
// data can never reach anything else.

#include <string>
#include <string_view>

#include "platform/world/TypeRegistry.h"
#include "px/core/Framework.h"

namespace PX {

class MethodCaller {
 public:
  // Calls the method on every component of the object (and of its children, with affectChildren) that
  // offers it; with a componentType, only on components of that type (or derived from it). Empty when at
  // least one call was made; otherwise the reason nothing was called.
  static std::string Call(Object& object, std::string_view componentType, std::string_view methodName,
                          const Platform::MethodArg& argument, bool affectChildren = false);
};

}  // namespace PX
