#pragma once
// Base of the choices among several endings, one per outcome; the kind picks an outcome by number.

#include <vector>

#include "px/scripting/Action.h"

namespace PX {

class ActionCheckMultiple : public Action {
  PX_TYPE(ActionCheckMultiple, Action)

  std::vector<ActionEnd> endings;

  // A choice that picks no outcome stops its branch; each kind picks in an End of its own.
  ActionEnd End(const Actions& /*actions*/) override { return GenerateStopActionEnd(); }

  int NumSockets() const override { return static_cast<int>(endings.size()); }
  int NumEndings() const override { return static_cast<int>(endings.size()); }
  ActionEnd DesignedEnding(int i) const override {
    return i >= 0 && i < NumEndings() ? endings[static_cast<std::size_t>(i)] : GenerateStopActionEnd();
  }

  // Ending number i with a Skip's target settled; a stop for a number that has no ending.
  ActionEnd ProcessResult(int i, const Actions& actions) const;
  void SetOutputs(std::vector<ActionEnd> newEndings) { endings = std::move(newEndings); }

  void CollectSkipSlots(std::vector<SkipSlot>& slots) override;
  void VisitFields(FieldVisitor& v) override;

 protected:
  ActionCheckMultiple() {
    numSockets = 2;
    endings.resize(2);
  }
};

}  // namespace PX
