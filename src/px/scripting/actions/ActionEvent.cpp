/*
 * Makes the listed calls in order, each by method name on an object found at that moment. Make
 * reports its own failures and returns normally, so one bad call does not stop those after it.
 */
#include "px/scripting/actions/ActionEvent.h"

#include "px/scripting/MethodCaller.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

ActionEvent::ActionEvent() {
  DescribeKind("ActionEvent");
}

std::unique_ptr<ActionEvent> ActionEvent::CreateNew(std::vector<EventCall> eventCalls) {
  auto action = std::make_unique<ActionEvent>();
  action->calls = std::move(eventCalls);
  return action;
}

float ActionEvent::Run() {
  for (const EventCall& call : calls) Make(call);
  return 0.f;
}

void ActionEvent::Skip() {
  // Unless told to ignore skipping, a skipped list makes the same calls as a normal run.
  if (!ignoreWhenSkipping) Run();
}

void ActionEvent::Make(const EventCall& call) const {
  // With no parameters and an ID of -1, the target can come only from the call's constant ID or
  // its direct object reference.
  Object* target = ParameterBinding::AssignFile({}, -1, call.constantID, call.object.Get());
  if (!target) {
    LogWarning("Cannot call '" + call.methodName + "' - no object to call it on.");
    return;
  }
  const std::string error =
      MethodCaller::Call(*target, call.componentType, call.methodName, call.argument.Resolve());
  if (!error.empty()) LogError(error);
}

void ActionEvent::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, calls, ignoreWhenSkipping);
}

}  // namespace PX
