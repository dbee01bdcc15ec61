#pragma once
// "Dialogue: Wait for speech": waits while a character, the player or the narrator is speaking.

#include "px/characters/Char.h"
#include "px/scripting/Action.h"

namespace PX {

class ActionSpeechWait : public Action {
  PX_ACTION(ActionSpeechWait, Action)

  bool isPlayer = false;  // wait for the current player
  Ref<Char> speaker;      // none (and not the player): wait for the narrator
  int constantID = 0;
  int parameterID = -1;  // a SceneObject parameter naming the speaker

  ActionSpeechWait() { DescribeKind("ActionSpeechWait"); }

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void Skip() override {}

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, isPlayer, speaker, constantID, parameterID);
  }

 private:
  bool IsTalking() const;
  Ref<Char> runtimeSpeaker_;
  bool waitsForNarrator_ = false;
};

}  // namespace PX
