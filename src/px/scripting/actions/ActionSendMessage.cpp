/*
 * Turns a preset or custom message into a method name and hands it, with the argument, to
 * MethodCaller for the receiver. AssignValues has to come first, because Run reads the resolved
 * receiver and not linkedOb. Problems are logged and Run still returns 0, so the action does not
 * make its list wait.
 */
#include "px/scripting/actions/ActionSendMessage.h"

#include "px/scripting/MethodCaller.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

ActionSendMessage::ActionSendMessage() {
  DescribeKind("ActionSendMessage");
}

std::unique_ptr<ActionSendMessage> ActionSendMessage::CreateNew(Object* receivingObject,
                                                                MessageToSend message, bool affectChildren) {
  auto action = std::make_unique<ActionSendMessage>();
  action->linkedOb = receivingObject;
  action->messageToSend = message;
  action->affectChildren = affectChildren;
  return action;
}

std::unique_ptr<ActionSendMessage> ActionSendMessage::CreateNew(Object* receivingObject,
                                                                const std::string& methodName,
                                                                CallArgument argument, bool affectChildren) {
  // Custom is what makes MethodName return customMessage, so the name set below takes effect.
  auto action = CreateNew(receivingObject, MessageToSend::Custom, affectChildren);
  action->customMessage = methodName;
  action->argument = std::move(argument);
  return action;
}

void ActionSendMessage::AssignValues(Parameters parameters) {
  runtimeLinkedOb_ = ParameterBinding::AssignFile(parameters, parameterID, constantID, linkedOb.Get());
}

std::string ActionSendMessage::MethodName() const {
  switch (messageToSend) {
    case MessageToSend::TurnOn:
      return "TurnOn";
    case MessageToSend::TurnOff:
      return "TurnOff";
    case MessageToSend::Interact:
      return "Interact";
    case MessageToSend::Kill:
      return "Kill";
    // Leaves the switch for the return of customMessage, which may be empty; Run checks for that.
    case MessageToSend::Custom:
      break;
  }
  return customMessage;
}

float ActionSendMessage::Run() {
  Object* receiver = runtimeLinkedOb_.Get();
  const std::string method = MethodName();
  if (!receiver) {
    LogWarning("Cannot send message '" + method + "' - no object to receive it.");
    return 0.f;
  }
  // The presets have fixed names, so it is an empty customMessage that leads here.
  if (method.empty()) {
    LogWarning("Cannot send a message to '" + receiver->Name() + "' - no message name is set.");
    return 0.f;
  }
  const std::string error = MethodCaller::Call(*receiver, {}, method, argument.Resolve(), affectChildren);
  // An empty string from the call means that there is nothing to report.
  if (!error.empty()) LogError(error);
  return 0.f;
}

void ActionSendMessage::Skip() {
  // Skipping sends the message just as Run does, with the same checks and logging.
  if (!ignoreWhenSkipping) Run();
}

void ActionSendMessage::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, linkedOb, constantID, parameterID, messageToSend, customMessage);
  argument.VisitFields(v);
  PX_FIELDS(v, affectChildren, ignoreWhenSkipping);
}

}  // namespace PX
