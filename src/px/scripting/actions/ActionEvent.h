#pragma once
// "Object: Call event": makes the calls designers listed, in order: each a method by name on a scene
// object's components, through the method tables of the type registry only. A call that cannot be made
// (no object, a name its components do not offer, a wrong argument) is reported and the others still run.

#include <memory>
#include <vector>

#include "px/scripting/Action.h"
#include "px/scripting/EventCall.h"

namespace PX {

class ActionEvent : public Action {
  PX_ACTION(ActionEvent, Action)

  std::vector<EventCall> calls;
  bool ignoreWhenSkipping = false;  // a skipped cutscene does not make the calls

  ActionEvent();
  static std::unique_ptr<ActionEvent> CreateNew(std::vector<EventCall> eventCalls);

  float Run() override;
  void Skip() override;

  void VisitFields(FieldVisitor& v) override;

 private:
  void Make(const EventCall& call) const;
};

}  // namespace PX
