#pragma once
// One call of "Call event": a method by name on a scene object's components (of one type, or any that
// offers it), with its argument.

#include <string>

#include "px/core/Framework.h"
#include "px/scripting/CallArgument.h"

namespace PX {

struct EventCall {
  Ref<Object> object;
  int constantID = 0;         // finds the object where the call belongs to an asset
  std::string componentType;  // empty: every component of the object that offers the method
  std::string methodName;
  CallArgument argument;

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, object, constantID, componentType, methodName);
    argument.VisitFields(v);
  }
};

}  // namespace PX
