/*
 * Keeps the run's options record and gives the rest of the game static access to it. Setters go
 * through Current(), which makes a default record on first use, so they work even before OnStart;
 * getters go through CurrentOrDefaults(), which makes nothing. The language setters test a new
 * index against NumLanguages(), while OnStart repairs an index already in the record. Setters
 * store before they raise their event, so a listener that reads the record finds the new value.
 */
#include "px/persistence/Options.h"

#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/events/EventManager.h"
#include "px/speech/RuntimeLanguages.h"
#include "px/speech/SpeechManager.h"

namespace PX {

namespace {

const OptionsData kDefaults;

bool SeparateVoiceLanguage() {
  const SpeechManager* speech = KickStarter::speechManager();
  return speech && speech->separateVoiceAndTextLanguages;
}

// The reference leads into the live record or to kDefaults, so it is for reading at once, not for
// keeping: the live record can be changed or replaced later.
const OptionsData& CurrentOrDefaults() {
  Options* options = KickStarter::options();
  return options && options->optionsData ? *options->optionsData : kDefaults;
}

}  // namespace

// Null only without the options component. The pointer leads into the optional, so it must not
// outlive a reset of optionsData.
OptionsData* Options::Current() {
  Options* options = KickStarter::options();
  if (!options) return nullptr;
  if (!options->optionsData) options->optionsData.emplace(0);
  return &*options->optionsData;
}

void Options::OnStart() {
  if (!optionsData) optionsData.emplace(0);
  // The indices are put right first, because GetVoiceLanguage() below reads them back to choose
  // the bundle.
  CheckLanguageIndices(*optionsData);
  if (RuntimeLanguages* languages = KickStarter::runtimeLanguages())
    languages->LoadAssetBundle(GetVoiceLanguage());
}

int Options::NumLanguages() {
  // An empty run-time list counts as none, and the speech manager's list decides instead.
  if (const RuntimeLanguages* languages = KickStarter::runtimeLanguages())
    if (!languages->languages.empty()) return static_cast<int>(languages->languages.size());
  const SpeechManager* speech = KickStarter::speechManager();
  return speech ? static_cast<int>(speech->languages.size()) : 0;
}

// With 3 languages, an index of 3 or -1 becomes 0. With no languages every index fails the range
// test, so it becomes 0 without a warning.
void Options::CheckLanguageIndices(OptionsData& data) {
  int count = NumLanguages();
  if (data.language < 0 || data.language >= count) {
    if (count > 0) PXDebug::LogWarning("Language set to an invalid index - reverting to original language.");
    data.language = 0;
  }
  if (SeparateVoiceLanguage() && (data.voiceLanguage < 0 || data.voiceLanguage >= count)) {
    if (count > 0)
      PXDebug::LogWarning("Voice language set to an invalid index - reverting to original language.");
    data.voiceLanguage = 0;
  }
  const SpeechManager* speech = KickStarter::speechManager();
  // Comes after the range checks so that it also catches an index they have just reset: with 3
  // languages and ignoreOriginalText set, 7 becomes 0 and then 1. Index 1 exists only from two
  // languages up, hence the count test.
  if (speech && speech->ignoreOriginalText && count >= 2) {
    if (data.language == 0) data.language = 1;
    if (SeparateVoiceLanguage() && data.voiceLanguage == 0) data.voiceLanguage = 1;
  }
}

void Options::SetLanguage(int language) {
  OptionsData* data = Current();
  if (!data) return PXDebug::LogWarning("Could not find Options data!");
  int count = NumLanguages();
  // With 3 languages, 0 to 2 pass. While no languages are known the upper bound is not tested, and
  // an index from 0 up is stored as given.
  if (language < 0 || (count > 0 && language >= count)) {
    PXDebug::LogWarning("Cannot set the language to " + Platform::FormatInt(language) + ": the game has " +
                        Platform::FormatInt(count) + " languages.");
    return;
  }
  data->language = language;
  EventManager::Events().OnChangeLanguage.Raise(language);
}

void Options::SetVoiceLanguage(int language) {
  OptionsData* data = Current();
  if (!data) return PXDebug::LogWarning("Could not find Options data!");
  int count = NumLanguages();
  if (language < 0 || (count > 0 && language >= count)) {
    PXDebug::LogWarning("Cannot set the voice language to " + Platform::FormatInt(language) +
                        ": the game has " + Platform::FormatInt(count) + " languages.");
    return;
  }
  // Stored even while voice and text languages are not separate, though GetVoiceLanguage() then
  // goes on returning the text language.
  data->voiceLanguage = language;
  EventManager::Events().OnChangeVoiceLanguage.Raise(language);
}

void Options::SetSubtitles(bool showSubtitles) {
  OptionsData* data = Current();
  if (!data) return PXDebug::LogWarning("Could not find Options data!");
  data->showSubtitles = showSubtitles;
  EventManager::Events().OnChangeSubtitles.Raise(showSubtitles);
}

void Options::SetVolume(SoundType soundType, float volume) {
  if (volume < 0.f) return;
  OptionsData* data = Current();
  if (!data) return PXDebug::LogWarning("Could not find Options data!");
  // A volume of 1.4 is stored, and sent with the event, as 1.
  if (volume > 1.f) volume = 1.f;
  switch (soundType) {
    case SoundType::SFX:
      data->sfxVolume = volume;
      break;
    case SoundType::Music:
      data->musicVolume = volume;
      break;
    case SoundType::Speech:
      data->speechVolume = volume;
      break;
    // No field holds a volume for this type, yet the event below is still raised.
    case SoundType::Other:
      break;
  }
  EventManager::Events().OnChangeVolume.Raise(soundType, volume);
}

int Options::GetLanguage() {
  return CurrentOrDefaults().language;
}

int Options::GetVoiceLanguage() {
  const OptionsData& data = CurrentOrDefaults();
  return SeparateVoiceLanguage() ? data.voiceLanguage : data.language;
}

std::string Options::GetLanguageName() {
  int language = GetLanguage();
  const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
  // Names come from the run-time list alone, so an index counted from the speech manager's list
  // can give an empty name.
  if (!languages || language < 0 || static_cast<std::size_t>(language) >= languages->languages.size())
    return {};
  return languages->languages[static_cast<std::size_t>(language)];
}

std::string Options::GetVoiceLanguageName() {
  int language = GetVoiceLanguage();
  const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
  if (language <= 0 || !languages || static_cast<std::size_t>(language) >= languages->languages.size())
    return {};
  return languages->languages[static_cast<std::size_t>(language)];
}

bool Options::AreSubtitlesOn() {
  return CurrentOrDefaults().showSubtitles;
}

float Options::GetSFXVolume() {
  return CurrentOrDefaults().sfxVolume;
}

float Options::GetMusicVolume() {
  return CurrentOrDefaults().musicVolume;
}

float Options::GetSpeechVolume() {
  return CurrentOrDefaults().speechVolume;
}

}  // namespace PX
