#include "px/scripting/actions/ActionSpeech.h"

#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

ActionSpeech::ActionSpeech() {
  DescribeKind("ActionSpeech");
}

std::unique_ptr<ActionSpeech> ActionSpeech::CreateNew(Char* character, std::string text, int lineID,
                                                      bool waitUntilFinish) {
  auto action = std::make_unique<ActionSpeech>();
  action->speaker = character;
  action->messageText = std::move(text);
  action->lineID = lineID;
  action->isBackground = !waitUntilFinish;
  return action;
}

void ActionSpeech::AssignValues(Parameters parameters) {
  runtimeMessageText_ = messageText;
  if (CheckParameterType(parameters, messageParameterID, {ParameterType::String}, "messageText"))
    runtimeMessageText_ = ParameterBinding::AssignString(parameters, messageParameterID, messageText);

  if (isPlayer) {
    runtimeSpeaker_ = KickStarter::player();
    return;
  }
  runtimeSpeaker_ = speaker;
  if (CheckParameterType(parameters, parameterID, {ParameterType::SceneObject}, "speaker"))
    runtimeSpeaker_ = ParameterBinding::AssignFile<Char>(parameters, parameterID, constantID, speaker.Get());
}

void ActionSpeech::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, isPlayer, speaker, constantID, parameterID, messageText, messageParameterID, lineID,
            multiLineIDs, isBackground, noAnimation, waitTimeOffset);
}

}  // namespace PX
