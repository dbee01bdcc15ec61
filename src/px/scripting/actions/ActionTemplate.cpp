#include "px/scripting/actions/ActionTemplate.h"

namespace PX {

ActionTemplate::ActionTemplate() {
  DescribeKind("ActionTemplate");
}

std::unique_ptr<ActionTemplate> ActionTemplate::CreateNew(std::string text, float secondsToWait) {
  auto action = std::make_unique<ActionTemplate>();
  action->message = std::move(text);
  action->waitTime = secondsToWait;
  action->willWait = secondsToWait > 0.f;
  return action;
}

float ActionTemplate::Run() {
  // Called again after the wait: the work is done, so finish.
  if (isRunning) {
    isRunning = false;
    return 0.f;
  }
  DoInstantPart();
  if (willWait && waitTime > 0.f) {
    isRunning = true;
    return waitTime;
  }
  return 0.f;
}

// A skipped cutscene still gets the action's effect, only without the wait.
void ActionTemplate::Skip() {
  isRunning = false;
  DoInstantPart();
}

void ActionTemplate::DoInstantPart() const {
  if (!message.empty()) Log(message);
}

void ActionTemplate::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, message, waitTime);
}

}  // namespace PX
