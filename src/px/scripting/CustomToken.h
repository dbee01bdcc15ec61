#pragma once
// A text that game code or actions set at run time, shown wherever "[token:ID]" is written.

#include <string>

#include "px/core/Framework.h"

namespace PX {

struct CustomToken {
  int ID = 0;
  std::string replacementText;

  void VisitFields(FieldVisitor& v) { PX_FIELDS(v, ID, replacementText); }
};

}  // namespace PX
