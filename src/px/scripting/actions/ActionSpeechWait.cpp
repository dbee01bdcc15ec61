/*
 * Polls the dialog through Run until the speaker that AssignValues resolved falls silent, so
 * AssignValues has to come first.
 */
#include "px/scripting/actions/ActionSpeechWait.h"

#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/scripting/ParameterBinding.h"
#include "px/speech/Dialog.h"

namespace PX {

void ActionSpeechWait::AssignValues(Parameters parameters) {
  if (isPlayer) {
    runtimeSpeaker_ = KickStarter::player();
    waitsForNarrator_ = false;
    return;
  }
  runtimeSpeaker_ = speaker;
  if (CheckParameterType(parameters, parameterID, {ParameterType::SceneObject}, "speaker"))
    runtimeSpeaker_ = ParameterBinding::AssignFile<Char>(parameters, parameterID, constantID, speaker.Get());
  // Settled while the speaker is resolved: a character that is gone by a later Run then ends the
  // wait in IsTalking, where testing for null there would turn it into a wait for the narrator.
  waitsForNarrator_ = !runtimeSpeaker_.Get();
}

bool ActionSpeechWait::IsTalking() const {
  const Dialog* dialog = KickStarter::dialog();
  if (!dialog) return false;
  if (waitsForNarrator_) return dialog->CharacterIsSpeaking(nullptr);
  const Char* character = runtimeSpeaker_.Get();
  return character && dialog->CharacterIsSpeaking(character);
}

float ActionSpeechWait::Run() {
  if (IsTalking()) {
    isRunning = true;
    return defaultPauseTime;
  }
  isRunning = false;
  return 0.f;
}

}  // namespace PX
