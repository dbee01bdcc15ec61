#pragma once
// "Run in parallel": follows all of its endings at once, so that several branches of the list run side by
// side. The first ending carries on in the branch that reached the action.

#include <memory>
#include <vector>

#include "px/scripting/Action.h"

namespace PX {

class ActionParallel : public Action {
  PX_ACTION(ActionParallel, Action)

  std::vector<ActionEnd> endings;  // one per branch

  ActionParallel();
  static std::unique_ptr<ActionParallel> CreateNew(std::vector<ActionEnd> branches);

  int NumSockets() const override { return static_cast<int>(endings.size()); }
  int NumEndings() const override { return static_cast<int>(endings.size()); }
  ActionEnd DesignedEnding(int i) const override {
    return i >= 0 && i < NumEndings() ? endings[static_cast<std::size_t>(i)] : GenerateStopActionEnd();
  }
  // Every ending, a Skip's target settled.
  std::vector<ActionEnd> Ends(const Actions& actions, bool doSkip) const;
  ActionEnd EndingFor(int i) const;

  void CollectSkipSlots(std::vector<SkipSlot>& slots) override;
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
