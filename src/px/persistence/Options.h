#pragma once
// The player's options: text and voice language, subtitles, volumes. Kept in memory for the run; the
// profiles that store them between runs build on this record.

#include <optional>
#include <string>

#include "px/audio/SoundType.h"
#include "px/core/Framework.h"
#include "px/persistence/OptionsData.h"

namespace PX {

class Options : public Component {
  PX_TYPE(Options, Component)

  // The current record; none before start-up.
  std::optional<OptionsData> optionsData;

  // Run start-up, called by the state handler: takes the defaults when no record is current, and puts a
  // language index the game does not have back to the original language.
  virtual void OnStart();

  // Each setter stores the value and raises its event (OnChangeLanguage, OnChangeVoiceLanguage,
  // OnChangeSubtitles, OnChangeVolume). Without the options component they warn and do nothing.
  static void SetLanguage(int language);
  static void SetVoiceLanguage(int language);
  static void SetSubtitles(bool showSubtitles);
  static void SetSFXVolume(float volume) { SetVolume(SoundType::SFX, volume); }
  static void SetMusicVolume(float volume) { SetVolume(SoundType::Music, volume); }
  static void SetSpeechVolume(float volume) { SetVolume(SoundType::Speech, volume); }
  // A negative volume only re-applies the stored one.
  static void SetVolume(SoundType soundType, float volume);

  // The getters give the defaults when there is no current record.
  static int GetLanguage();
  // The text language when voice and text languages are not separate.
  static int GetVoiceLanguage();
  static std::string GetLanguageName();
  // Empty for language 0 (the voice files of the designers' language sit in the speech folder itself).
  static std::string GetVoiceLanguageName();
  static bool AreSubtitlesOn();
  static float GetSFXVolume();
  static float GetMusicVolume();
  static float GetSpeechVolume();

  // The number of languages of the game: the run-time languages', else the speech manager's.
  static int NumLanguages();

 private:
  static OptionsData* Current();
  static void CheckLanguageIndices(OptionsData& data);
};

}  // namespace PX
