#pragma once
// "Wait": holds its branch for a number of seconds of game time; a negative time waits until the end of
// the frame, and 0 goes on at once.

#include <memory>

#include "px/scripting/Action.h"

namespace PX {

class ActionPause : public Action {
  PX_ACTION(ActionPause, Action)

  float timeToPause = 0.f;
  int parameterID = -1;  // a Float parameter that gives the time instead

  ActionPause();
  static std::unique_ptr<ActionPause> CreateNew(float waitTime);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void Skip() override {}

  void VisitFields(FieldVisitor& v) override;

 private:
  float runtimeTimeToPause_ = 0.f;
};

}  // namespace PX
