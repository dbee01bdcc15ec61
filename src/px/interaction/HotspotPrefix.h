#pragma once
// A translatable word or two that goes before a hotspot's name in its label ("Use", "on", "Walk to").

#include <string>

#include "px/core/Framework.h"
#include "px/core/RecordKinds.h"

namespace PX {

struct HotspotPrefix {
  std::string label;
  int lineID = -1;  // the translation line; -1 when made from text

  HotspotPrefix() = default;
  explicit HotspotPrefix(std::string text) : label(std::move(text)) {}

  // The label in that language (0: the designers' own).
  std::string GetLabel(int language) const;

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, label);
    v.RecordID("lineID", lineID, RecordKinds::kSpeechLine);
  }
};

}  // namespace PX
