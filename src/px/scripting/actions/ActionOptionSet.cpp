/*
 * Sets one player option, chosen by method, through Options. AssignValues fills either the runtime
 * index or the runtime volume from the single parameter, and Run reads the one that the method
 * needs.
 */
#include "px/scripting/actions/ActionOptionSet.h"

#include <algorithm>

#include "px/persistence/Options.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

void ActionOptionSet::AssignValues(Parameters parameters) {
  runtimeIndex_ = indexValue;
  runtimeVolume_ = volume;
  bool isVolume = method == OptionSetMethod::SFXVolume || method == OptionSetMethod::SpeechVolume ||
                  method == OptionSetMethod::MusicVolume;
  // One parameterID serves both types: volumes accept only a Float, the other methods only an
  // Integer.
  if (isVolume) {
    if (CheckParameterType(parameters, parameterID, {ParameterType::Float}, "volume"))
      runtimeVolume_ = ParameterBinding::AssignFloat(parameters, parameterID, volume);
  } else if (CheckParameterType(parameters, parameterID, {ParameterType::Integer}, "indexValue")) {
    runtimeIndex_ = ParameterBinding::AssignInteger(parameters, parameterID, indexValue);
  }
}

float ActionOptionSet::Run() {
  // A parameter can hold a number outside the range: 1.5 is stored as 1 and -0.2 as 0.
  float clamped = std::clamp(runtimeVolume_, 0.f, 1.f);
  switch (method) {
    case OptionSetMethod::Language:
      Options::SetLanguage(runtimeIndex_);
      break;
    case OptionSetMethod::VoiceLanguage:
      Options::SetVoiceLanguage(runtimeIndex_);
      break;
    case OptionSetMethod::Subtitles:
      // Any index other than 1 turns subtitles off.
      Options::SetSubtitles(runtimeIndex_ == 1);
      break;
    case OptionSetMethod::SFXVolume:
      Options::SetSFXVolume(clamped);
      break;
    case OptionSetMethod::SpeechVolume:
      Options::SetSpeechVolume(clamped);
      break;
    case OptionSetMethod::MusicVolume:
      Options::SetMusicVolume(clamped);
      break;
  }
  return 0.f;
}

}  // namespace PX
