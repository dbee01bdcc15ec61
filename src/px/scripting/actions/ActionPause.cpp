/*
 * Waits by being run twice: the first Run returns the time to wait, and the next one returns 0 to
 * finish. AssignValues has to come before Run, because Run reads only the runtime copy of the
 * time.
 */
#include "px/scripting/actions/ActionPause.h"

#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

ActionPause::ActionPause() {
  DescribeKind("ActionPause");
}

std::unique_ptr<ActionPause> ActionPause::CreateNew(float waitTime) {
  auto action = std::make_unique<ActionPause>();
  action->timeToPause = waitTime;
  return action;
}

void ActionPause::AssignValues(Parameters parameters) {
  // The typed time is copied first, so a value from an earlier run's parameter does not linger.
  runtimeTimeToPause_ = timeToPause;
  if (CheckParameterType(parameters, parameterID, {ParameterType::Float}, "timeToPause"))
    runtimeTimeToPause_ = ParameterBinding::AssignFloat(parameters, parameterID, timeToPause);
}

float ActionPause::Run() {
  if (isRunning) {
    isRunning = false;
    return 0.f;
  }
  isRunning = true;
  // With 2.5 the wait is 2.5 seconds; with -1 it is defaultPauseTime.
  return runtimeTimeToPause_ < 0.f ? defaultPauseTime : runtimeTimeToPause_;
}

void ActionPause::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, timeToPause, parameterID);
}

}  // namespace PX
