#pragma once
// "Save: Set Option": changes one of the player's options: the text or voice language, subtitles, or a
// volume (volumes are stored; sounds take them up once there is audio output).

#include "px/scripting/Action.h"

namespace PX {

enum class OptionSetMethod {
  Language = 0,
  Subtitles = 1,
  SFXVolume = 2,
  SpeechVolume = 3,
  MusicVolume = 4,
  VoiceLanguage = 5
};
PX_ENUM_NAMES(OptionSetMethod, Language, Subtitles, SFXVolume, SpeechVolume, MusicVolume, VoiceLanguage)

class ActionOptionSet : public Action {
  PX_ACTION(ActionOptionSet, Action)

  OptionSetMethod method = OptionSetMethod::Language;
  int indexValue = 0;    // the language index; subtitles: 0 off, 1 on
  float volume = 1.f;    // 0 to 1
  int parameterID = -1;  // an Integer (or, for volumes, Float) parameter that gives the value

  ActionOptionSet() { DescribeKind("ActionOptionSet"); }

  void AssignValues(Parameters parameters) override;
  float Run() override;

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, method, indexValue, volume, parameterID);
  }

 private:
  int runtimeIndex_ = 0;
  float runtimeVolume_ = 1.f;
};

}  // namespace PX
