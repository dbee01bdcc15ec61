#pragma once
// The argument designers give a call by name: its type and the value of that type. A scene object is
// named by reference, or by constant ID where the call belongs to an asset.

#include <string>

#include "platform/world/TypeRegistry.h"
#include "px/core/Framework.h"
#include "px/scripting/CallArgumentType.h"

namespace PX {

struct CallArgument {
  CallArgumentType argumentType = CallArgumentType::None;
  int intArgument = 0;
  float floatArgument = 0.f;
  std::string stringArgument;
  Ref<Object> objectArgument;
  int objectArgumentConstantID = 0;

  // The value as the method table takes it (the object found by constant ID first, when one is given).
  Platform::MethodArg Resolve() const;

  // Its fields sit among those of the action or call that holds it.
  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, argumentType, intArgument, floatArgument, stringArgument, objectArgument,
              objectArgumentConstantID);
  }
};

}  // namespace PX
