#pragma once
// A set of choice labels that several pop-up variables share, kept in the variables manager.

#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/core/RecordKinds.h"

namespace PX {

struct PopUpLabelData {
  int id = 0;
  std::vector<std::string> labels;
  int lineID = -1;  // translation line of the joined labels; -1 for none
  bool canTranslate = true;

  int Length() const { return static_cast<int>(labels.size()); }
  // The label at that index; empty text when it is out of range.
  std::string GetValue(int index) const;
  // The labels joined with "]", the form in which they are translated.
  std::string GetPopUpsString() const;

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, id, labels);
    v.RecordID("lineID", lineID, RecordKinds::kSpeechLine);
    PX_FIELDS(v, canTranslate);
  }
};

}  // namespace PX
