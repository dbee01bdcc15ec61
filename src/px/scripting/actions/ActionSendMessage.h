#pragma once
// "Object: Send message": calls a method by name on every component of a scene object (and of its
// children, with affectChildren) that offers it for calling by name, optionally with one argument. The
// name is one of the presets (TurnOn, TurnOff, Interact, Kill) or customMessage. Only methods that the
// components' types registered can be called; any other name is reported and does nothing.

#include <memory>
#include <string>

#include "px/scripting/Action.h"
#include "px/scripting/CallArgument.h"
#include "px/scripting/MessageToSend.h"

namespace PX {

class ActionSendMessage : public Action {
  PX_ACTION(ActionSendMessage, Action)

  Ref<Object> linkedOb;
  int constantID = 0;
  int parameterID = -1;  // a SceneObject parameter that names the object instead
  MessageToSend messageToSend = MessageToSend::TurnOn;
  std::string customMessage;  // the method's name, with Custom
  CallArgument argument;
  bool affectChildren = false;
  bool ignoreWhenSkipping = false;  // a skipped cutscene does not send it

  ActionSendMessage();
  static std::unique_ptr<ActionSendMessage> CreateNew(Object* receivingObject, MessageToSend message,
                                                      bool affectChildren = false);
  static std::unique_ptr<ActionSendMessage> CreateNew(Object* receivingObject, const std::string& methodName,
                                                      CallArgument argument = {},
                                                      bool affectChildren = false);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void Skip() override;

  // The method name the message stands for.
  std::string MethodName() const;

  void VisitFields(FieldVisitor& v) override;

 private:
  Ref<Object> runtimeLinkedOb_;
};

}  // namespace PX
