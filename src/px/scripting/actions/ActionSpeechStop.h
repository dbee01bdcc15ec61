#pragma once
// "Dialogue: Stop speech": ends the live lines that meet its conditions (blocking or background, the
// narrator, characters, named characters), as the dialog's KillDialog does.

#include <string>

#include "px/scripting/Action.h"
#include "px/speech/SpeechMenuLimit.h"

namespace PX {

class ActionSpeechStop : public Action {
  PX_ACTION(ActionSpeechStop, Action)

  bool forceMenus = false;  // the subtitle menus close at once
  SpeechMenuLimit speechMenuLimit = SpeechMenuLimit::All;
  SpeechMenuType limitToCharacters = SpeechMenuType::All;
  std::string limitToCharacterNames;  // names separated by ";" (";Player;" is the player)

  ActionSpeechStop() { DescribeKind("ActionSpeechStop"); }

  float Run() override;

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, forceMenus, speechMenuLimit, limitToCharacters, limitToCharacterNames);
  }
};

}  // namespace PX
