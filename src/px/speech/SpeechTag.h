#pragma once
// A label designers attach to speech lines (the line's tagID), numbered like other records.

#include <string>

#include "px/core/Framework.h"

namespace PX {

struct SpeechTag {
  int ID = 0;
  std::string label;

  SpeechTag() = default;
  explicit SpeechTag(std::string newLabel, int newID = 0) : ID(newID), label(std::move(newLabel)) {}

  void VisitFields(FieldVisitor& v) { PX_FIELDS(v, ID, label); }
};

}  // namespace PX
